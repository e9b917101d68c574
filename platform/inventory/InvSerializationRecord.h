#pragma once

#include <cstdint>
#include <cstring>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/inventory/InvTypeNames.h"
#include "platform/serialization/Record.h"
#include "platform/serialization/json/JsonRecord.h"

// The inventory framework's serialization record: a plain record packed as hashed entries,
// stored by savers as its compact JSON text. Entry hashes come from the declared field type's
// full name and the field name, so a record that gains a field still reads old payloads.
namespace engine {

struct InvSerializationRecord {
    std::string m_ObjectType;
    std::vector<int32_t> m_ValueHashes;
    std::vector<int32_t> m_ValuePositions;
    std::vector<uint8_t> m_Values;
    std::vector<int32_t> m_VelumObjects;
    std::string m_Version = "3.1";

    template <class V>
    void Visit(V& v) {
        v("m_ObjectType", m_ObjectType);
        v("m_ValueHashes", m_ValueHashes);
        v("m_ValuePositions", m_ValuePositions);
        v("m_Values", m_Values);
        v("m_VelumObjects", m_VelumObjects);
        v("m_Version", m_Version);
    }

    // The same text json::ToJson gives, written without its per-value cost.
    std::string ToJson() const;
};

// A record that cannot be packed so that it reads back (two of its entries would share a
// hash); the text is never written.
class InvPayloadError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

namespace inv {

// 0 for the empty text; otherwise 23, then h * 31 + c over the UTF-16 code units, wrapping.
int32_t StringHash(std::string_view utf8);
int32_t EntryHash(const std::string& fullTypeName, std::string_view fieldName, int32_t prefix);
int32_t EntryHash(int32_t typeHash, std::string_view fieldName, int32_t prefix);
// The hash of a field type's full name, computed once per type.
template <class T>
int32_t TypeHash() {
    static const int32_t hash = StringHash(FullTypeName<T>());
    return hash;
}
// Reads the JSON text of a payload; false with a reason when it is not one.
bool ReadPayloadJson(std::string_view text, InvSerializationRecord& payload, std::string& error);
// Dotted version comparison, as "3.1" against the payload's text.
int CompareVersions(std::string_view a, std::string_view b);

namespace detail {

class EntryWriter {
public:
    explicit EntryWriter(InvSerializationRecord& record) : record_(record) {}
    void Begin(int32_t hash) {
        record_.m_ValueHashes.push_back(hash);
        record_.m_ValuePositions.push_back(static_cast<int32_t>(record_.m_Values.size()));
    }
    void Bytes(const void* data, size_t n) {
        if (n == 0) return;
        const size_t at = record_.m_Values.size();
        record_.m_Values.resize(at + n);
        std::memcpy(record_.m_Values.data() + at, data, n);
    }
    template <class N>
    void Number(N n) {
        Bytes(&n, sizeof(N));  // the platforms we build for are little-endian
    }

private:
    InvSerializationRecord& record_;
};

template <class T>
void Encode(EntryWriter& out, const T& value, int32_t prefix, std::string_view name);

template <class T>
struct FieldEncoder {
    EntryWriter& out;
    int32_t prefix;
    template <class F>
    void operator()(std::string_view name, const F& field) {
        Encode(out, field, prefix, name);
    }
};

template <class T>
void EncodeAbsent(EntryWriter& out, int32_t hash) {
    out.Begin(hash);
    if constexpr (IsStdVector<T>) out.Number<int32_t>(0);
}

template <class T>
void Encode(EntryWriter& out, const T& value, int32_t prefix, std::string_view name) {
    if constexpr (IsStdOptional<T>) {
        using Inner = typename T::value_type;
        if (value) {
            Encode<Inner>(out, *value, prefix, name);
        } else {
            EncodeAbsent<Inner>(out, EntryHash(TypeHash<Inner>(), name, prefix));
        }
        return;
    } else {
        const int32_t h = EntryHash(TypeHash<T>(), name, prefix);
        if constexpr (IsStdVector<T>) {
            using E = typename T::value_type;
            out.Begin(h);
            out.Number<int32_t>(static_cast<int32_t>(value.size()));
            for (size_t i = 0; i < value.size(); ++i) {
                const int32_t elementPrefix =
                    static_cast<int32_t>(static_cast<uint32_t>(h) + static_cast<uint32_t>(i) + 1u);
                if constexpr (IsStdOptional<E>) {
                    if (!value[i]) {
                        out.Begin(elementPrefix);
                        out.Number<int32_t>(-1);
                        continue;
                    }
                    Encode<typename E::value_type>(out, *value[i], elementPrefix, name);
                } else {
                    Encode<E>(out, value[i], elementPrefix, name);
                }
            }
        } else if constexpr (std::is_same_v<T, bool>) {
            out.Begin(h);
            const uint8_t b = value ? 1 : 0;
            out.Bytes(&b, 1);
        } else if constexpr (std::is_same_v<T, uint8_t>) {
            out.Begin(h);
            out.Bytes(&value, 1);
        } else if constexpr (std::is_same_v<T, int8_t> || std::is_same_v<T, int16_t> || std::is_same_v<T, uint16_t>) {
            // small integers are not written
        } else if constexpr (std::is_same_v<T, int32_t> || std::is_same_v<T, uint32_t> || std::is_same_v<T, int64_t> ||
                             std::is_same_v<T, uint64_t> || std::is_same_v<T, float> || std::is_same_v<T, double>) {
            out.Begin(h);
            out.Number(value);
        } else if constexpr (std::is_same_v<T, std::string>) {
            out.Begin(h);
            out.Bytes(value.data(), value.size());
        } else if constexpr (std::is_same_v<T, Vector2Int>) {
            out.Begin(h);
            out.Number<int32_t>(value.x);
            out.Number<int32_t>(value.y);
        } else if constexpr (std::is_same_v<T, Vector3Int>) {
            out.Begin(h);
            out.Number<int32_t>(value.x);
            out.Number<int32_t>(value.y);
            out.Number<int32_t>(value.z);
        } else if constexpr (std::is_same_v<T, Vector2>) {
            out.Begin(h);
            out.Number(value.x);
            out.Number(value.y);
        } else if constexpr (std::is_same_v<T, Vector3>) {
            out.Begin(h);
            out.Number(value.x);
            out.Number(value.y);
            out.Number(value.z);
        } else if constexpr (std::is_same_v<T, Color>) {
            out.Begin(h);
            out.Number(value.r);
            out.Number(value.g);
            out.Number(value.b);
            out.Number(value.a);
        } else if constexpr (std::is_enum_v<T>) {
            out.Begin(h);
            Encode<std::underlying_type_t<T>>(out, static_cast<std::underlying_type_t<T>>(value), h, name);
        } else if constexpr (HasVisit<T>) {
            out.Begin(h);
            FieldEncoder<T> fields{out, h};
            VisitFields(value, fields);
        } else {
            static_assert(inv::detail::kNoTypeName<T>, "this field type cannot be serialized");
        }
    }
}

// The bytes of one entry, inside the payload's m_Values.
struct EntryBytes {
    const uint8_t* data = nullptr;
    size_t size = 0;
};

// Entries of a payload by hash; refers to the payload, which must outlive it.
class EntryTable {
public:
    bool Build(const InvSerializationRecord& record, std::string& error);
    // Null when no entry has the hash. A reader asks for the entries mostly in the order they
    // were written, so the one after the last found is tried first.
    const EntryBytes* Find(int32_t hash) const;
    size_t size() const { return entries_.size(); }

private:
    struct Entry {
        int32_t hash;
        uint32_t position;  // in the payload's order
        EntryBytes bytes;
    };
    std::vector<Entry> entries_;      // by hash
    std::vector<int32_t> written_;    // the hashes in the payload's order
    std::vector<uint32_t> sortedAt_;  // per payload position, the entry's index in entries_
    mutable size_t next_ = 0;
};

class Decoder {
public:
    // Every element of every list has an entry of its own, so all the lists of one payload
    // together hold no more elements than it has entries.
    explicit Decoder(const EntryTable& table) : table_(table), elementBudget_(table.size()) {}
    bool Failed() const { return !error_.empty(); }
    const std::string& Error() const { return error_; }

    // Returns whether an entry for the value was found.
    template <class T>
    bool Decode(T& value, int32_t prefix, std::string_view name);
    template <class T>
    void DecodeFields(T& record, int32_t prefix) {
        FieldDecoder<T> fields{*this, prefix};
        VisitFields(record, fields);
    }

private:
    template <class N>
    bool ReadNumber(const EntryBytes& bytes, N& out, std::string_view name) {
        if (bytes.size != sizeof(N)) {
            Fail(name, "expected " + std::to_string(sizeof(N)) + " bytes, found " + std::to_string(bytes.size));
            return false;
        }
        std::memcpy(&out, bytes.data, sizeof(N));
        return true;
    }
    template <class N>
    bool ReadNumbers(const EntryBytes& bytes, N* out, size_t count, std::string_view name) {
        if (bytes.size != sizeof(N) * count) {
            Fail(name, "expected " + std::to_string(sizeof(N) * count) + " bytes, found " + std::to_string(bytes.size));
            return false;
        }
        std::memcpy(out, bytes.data, sizeof(N) * count);
        return true;
    }
    void Fail(std::string_view name, const std::string& problem) {
        if (error_.empty()) error_ = "field '" + std::string(name) + "': " + problem;
    }

    template <class T>
    struct FieldDecoder {
        Decoder& decoder;
        int32_t prefix;
        int found = 0;
        template <class F>
        void operator()(std::string_view name, F& field) {
            if (!decoder.Failed() && decoder.Decode(field, prefix, name)) ++found;
        }
    };

    const EntryTable& table_;
    size_t elementBudget_;
    std::string error_;
};

template <class T>
bool Decoder::Decode(T& value, int32_t prefix, std::string_view name) {
    if constexpr (IsStdOptional<T>) {
        using Inner = typename T::value_type;
        Inner inner = value ? *value : Inner{};
        if constexpr (HasVisit<Inner>) {
            // A present record and an absent one both leave an empty entry; fields tell them apart.
            const int32_t h = EntryHash(TypeHash<Inner>(), name, prefix);
            if (!table_.Find(h)) return false;
            FieldDecoder<Inner> fields{*this, h};
            VisitFields(inner, fields);
            if (fields.found == 0) return true;
            value = std::move(inner);
            return true;
        } else {
            if (!Decode(inner, prefix, name)) return false;
            value = std::move(inner);
            return true;
        }
    } else {
        const int32_t h = EntryHash(TypeHash<T>(), name, prefix);
        const EntryBytes* bytes = table_.Find(h);
        if constexpr (std::is_same_v<T, int8_t> || std::is_same_v<T, int16_t> || std::is_same_v<T, uint16_t>) {
            return false;
        } else {
            if (!bytes) return false;
            if constexpr (IsStdVector<T>) {
                using E = typename T::value_type;
                int32_t count = 0;
                if (!ReadNumber(*bytes, count, name)) return true;
                // Charged before any element is read, so nested lists cannot claim the whole payload each.
                if (count < 0 || static_cast<size_t>(count) > elementBudget_) {
                    Fail(name, "element count " + std::to_string(count) + " is out of range");
                    return true;
                }
                elementBudget_ -= static_cast<size_t>(count);
                T result;
                result.reserve(static_cast<size_t>(count));
                for (int32_t i = 0; i < count && !Failed(); ++i) {
                    const int32_t elementPrefix =
                        static_cast<int32_t>(static_cast<uint32_t>(h) + static_cast<uint32_t>(i) + 1u);
                    const EntryBytes* marker = table_.Find(elementPrefix);
                    const bool absent = marker && marker->size == 4 && marker->data[0] == 0xFF &&
                                        marker->data[1] == 0xFF && marker->data[2] == 0xFF && marker->data[3] == 0xFF;
                    E element{};
                    if (absent) {
                        result.push_back(std::move(element));
                        continue;
                    }
                    if constexpr (IsStdOptional<E>) {
                        typename E::value_type inner{};
                        Decode(inner, elementPrefix, name);
                        element = std::move(inner);
                    } else {
                        Decode(element, elementPrefix, name);
                    }
                    result.push_back(std::move(element));
                }
                if (!Failed()) value = std::move(result);
            } else if constexpr (std::is_same_v<T, bool>) {
                uint8_t b = 0;
                if (ReadNumber(*bytes, b, name)) value = b != 0;
            } else if constexpr (std::is_same_v<T, uint8_t> || std::is_same_v<T, int32_t> ||
                                 std::is_same_v<T, uint32_t> || std::is_same_v<T, int64_t> ||
                                 std::is_same_v<T, uint64_t> || std::is_same_v<T, float> || std::is_same_v<T, double>) {
                ReadNumber(*bytes, value, name);
            } else if constexpr (std::is_same_v<T, std::string>) {
                value.assign(reinterpret_cast<const char*>(bytes->data), bytes->size);
            } else if constexpr (std::is_same_v<T, Vector2Int>) {
                int32_t v[2];
                if (ReadNumbers(*bytes, v, 2, name)) value = {v[0], v[1]};
            } else if constexpr (std::is_same_v<T, Vector3Int>) {
                int32_t v[3];
                if (ReadNumbers(*bytes, v, 3, name)) value = {v[0], v[1], v[2]};
            } else if constexpr (std::is_same_v<T, Vector2>) {
                float v[2];
                if (ReadNumbers(*bytes, v, 2, name)) value = {v[0], v[1]};
            } else if constexpr (std::is_same_v<T, Vector3>) {
                float v[3];
                if (ReadNumbers(*bytes, v, 3, name)) value = {v[0], v[1], v[2]};
            } else if constexpr (std::is_same_v<T, Color>) {
                float v[4];
                if (ReadNumbers(*bytes, v, 4, name)) value = {v[0], v[1], v[2], v[3]};
            } else if constexpr (std::is_enum_v<T>) {
                std::underlying_type_t<T> raw{};
                if (Decode(raw, h, name)) value = static_cast<T>(raw);
            } else if constexpr (HasVisit<T>) {
                FieldDecoder<T> fields{*this, h};
                VisitFields(value, fields);
            }
            return true;
        }
    }
}

}  // namespace detail

namespace detail {
// Throws InvPayloadError when two entries share a hash: the reader refuses such a payload.
void CheckHashesDistinct(const InvSerializationRecord& record);
}  // namespace detail

// Packs a record; m_ObjectType is its full type name. Throws InvPayloadError for a record that
// would not read back.
template <HasVisit T>
InvSerializationRecord Wrap(const T& record) {
    InvSerializationRecord out;
    out.m_ObjectType = FullTypeName<T>();
    detail::EntryWriter writer(out);
    detail::FieldEncoder<T> fields{writer, 0};
    VisitFields(record, fields);
    detail::CheckHashesDistinct(out);
    return out;
}

template <HasVisit T>
std::string WrapToJson(const T& record) {
    return Wrap(record).ToJson();
}

struct UnwrapResult {
    enum class Status { Ok, WrongType, Malformed } status = Status::Ok;
    std::string error;
    explicit operator bool() const { return status == Status::Ok; }
};

// Reads a payload back into a record of the expected type. The payload names its type; any
// other name than the record's own gives WrongType (the caller treats it as no record), so
// text from a file never chooses what is created. Fields without an entry keep their values.
template <HasVisit T>
UnwrapResult Unwrap(const InvSerializationRecord& payload, T& record) {
    if (payload.m_ObjectType != FullTypeName<T>())
        return {UnwrapResult::Status::WrongType,
                "payload holds '" + payload.m_ObjectType + "', not '" + FullTypeName<T>() + "'"};
    if (CompareVersions(payload.m_Version, "3.1") < 0)
        return {UnwrapResult::Status::Malformed, "payload version '" + payload.m_Version + "' is older than 3.1"};
    detail::EntryTable table;
    std::string error;
    if (!table.Build(payload, error)) return {UnwrapResult::Status::Malformed, error};
    T decoded = record;
    detail::Decoder decoder(table);
    decoder.DecodeFields(decoded, 0);
    if (decoder.Failed()) return {UnwrapResult::Status::Malformed, decoder.Error()};
    record = std::move(decoded);
    return {};
}

template <HasVisit T>
UnwrapResult UnwrapFromJson(std::string_view text, T& record) {
    InvSerializationRecord payload;
    std::string error;
    if (!ReadPayloadJson(text, payload, error))
        return {UnwrapResult::Status::Malformed, "not a serialization record: " + error};
    return Unwrap(payload, record);
}

}  // namespace inv
}  // namespace engine
