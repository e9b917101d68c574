#include "platform/serialization/nrbf/NrbfWriter.h"

#include <bit>
#include <cstring>
#include <deque>
#include <limits>
#include <new>
#include <stdexcept>
#include <string>
#include <string_view>
#include <unordered_map>

#include "platform/serialization/nrbf/ByteSink.h"
#include "platform/serialization/nrbf/GraphCheck.h"
#include "platform/serialization/nrbf/Utf8.h"

namespace engine::nrbf {
namespace {

class WriteError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

constexpr size_t MAX_TEXT_BYTES = static_cast<size_t>(std::numeric_limits<int32_t>::max());

// Where a value sits, for error texts; built only when something is wrong.
struct Place {
    const ClassLayout* layout;
    size_t index;
};

std::string Describe(const Place& place) {
    if (!place.layout) return "an array element";
    return "member '" + place.layout->members[place.index].name + "' of class '" + place.layout->className + "'";
}

// What .NET's decimal parser takes back: an optional minus, digits, an optional fraction.
bool IsDecimalText(std::string_view text) {
    size_t i = text.starts_with('-') ? 1 : 0;
    size_t digits = 0, fraction = 0;
    bool point = false;
    for (; i < text.size(); ++i) {
        const char c = text[i];
        if (c >= '0' && c <= '9') {
            (point ? fraction : digits) += 1;
        } else if (c == '.' && !point) {
            point = true;
        } else {
            return false;
        }
    }
    return digits > 0 && (!point || fraction > 0);
}

// Each distinct text is written once, so every text is hashed: long ones (a grid's cells) in
// four independent lanes, which is several times faster than the library's byte hash.
struct TextHash {
    size_t operator()(std::string_view text) const {
        if (text.size() < 64) return std::hash<std::string_view>()(text);
        constexpr uint64_t K = 0x9E3779B97F4A7C15ull;
        uint64_t lane[4] = {text.size(), K, ~K, K ^ text.size()};
        size_t at = 0;
        for (; at + 32 <= text.size(); at += 32) {
            uint64_t word[4];
            std::memcpy(word, text.data() + at, 32);
            for (int i = 0; i < 4; ++i) lane[i] = std::rotl((lane[i] ^ word[i]) * K, 29);
        }
        uint64_t tail[4] = {};
        std::memcpy(tail, text.data() + at, text.size() - at);
        for (int i = 0; i < 4; ++i) lane[i] = std::rotl((lane[i] ^ tail[i]) * K, 29);
        uint64_t h = lane[0] ^ std::rotl(lane[1], 17) ^ std::rotl(lane[2], 31) ^ std::rotl(lane[3], 47);
        h ^= h >> 33;
        h *= 0xFF51AFD7ED558CCDull;
        return static_cast<size_t>(h ^ (h >> 33));
    }
};

class WriteSession {
public:
    explicit WriteSession(size_t expectedBytes) { out_.Reserve(expectedBytes); }
    std::vector<uint8_t> Run(const Value& root);

private:
    int32_t NextId();
    int32_t LibraryId(const std::string& library);
    void WriteName(std::string_view name);
    void WriteText(const std::string& text);
    void WriteQueued(const Value& node, int32_t id);
    void WriteInstance(const ClassInstance& instance, int32_t id);
    void WriteMetadata(const ClassInstance& instance, int32_t id);
    void WriteArray(const ArrayValue& array, int32_t id);
    void WriteElements(const ArrayValue& array);
    void WriteNullRun(size_t count);
    void WriteTypeInfo(const TypeSpec& type);
    void CheckType(const TypeSpec& type) const;
    void WriteSlot(const TypeSpec& type, const Value& value, const Place& place);
    void WriteRecord(const Value& value, const Place& place);
    void WriteString(const std::string& text);
    int32_t Reference(const Value& value);
    void WritePrimitive(PrimitiveType type, const Value& value, const Place& place);

    struct Metadata {
        int32_t id;
        LayoutPtr layout;
    };

    ByteSink out_;
    int32_t nextId_ = 1;
    std::unordered_map<const void*, int32_t> objectIds_;
    std::unordered_map<std::string_view, int32_t, TextHash> stringIds_;
    std::unordered_map<std::string, int32_t> libraryIds_;
    std::unordered_map<std::string, Metadata> metadata_;
    // The metadata entry (of metadata_, whose entries never move) each layout object was last
    // written or referred under, so instances sharing a layout skip building its key.
    std::unordered_map<const ClassLayout*, Metadata*> metadataOfLayout_;
    std::deque<std::pair<Value, int32_t>> queue_;
};

std::vector<uint8_t> WriteSession::Run(const Value& root) {
    out_.U8(static_cast<uint8_t>(RecordType::SerializedStreamHeader));
    out_.I32(1);
    out_.I32(NO_HEADERS_ID);
    out_.I32(MAJOR_VERSION);
    out_.I32(MINOR_VERSION);
    if (const std::string* text = root.AsString()) {
        WriteString(*text);
    } else {
        Reference(root);
    }
    while (!queue_.empty()) {
        const auto [node, id] = queue_.front();
        queue_.pop_front();
        WriteQueued(node, id);
    }
    out_.U8(static_cast<uint8_t>(RecordType::MessageEnd));
    return out_.Take();
}

int32_t WriteSession::NextId() {
    if (nextId_ == std::numeric_limits<int32_t>::max()) throw WriteError("too many objects for one stream");
    return nextId_++;
}

int32_t WriteSession::LibraryId(const std::string& library) {
    const auto found = libraryIds_.find(library);
    if (found != libraryIds_.end()) return found->second;
    const int32_t id = NextId();
    out_.U8(static_cast<uint8_t>(RecordType::BinaryLibrary));
    out_.I32(id);
    WriteName(library);
    libraryIds_.emplace(library, id);
    return id;
}

void WriteSession::WriteName(std::string_view name) {
    if (name.size() > MAX_TEXT_BYTES) throw WriteError("a name is too long for the format");
    out_.LengthPrefixedString(name);
}

void WriteSession::WriteText(const std::string& text) {
    if (text.size() > MAX_TEXT_BYTES) throw WriteError("a string is too long for the format");
    if (IsValidUtf8(text)) {
        out_.LengthPrefixedString(text);
    } else {
        // .NET holds such bytes as U+FFFD once decoded; write what it would hold.
        const std::string clean = SanitizeUtf8(text);
        if (clean.size() > MAX_TEXT_BYTES) throw WriteError("a string is too long for the format");
        out_.LengthPrefixedString(clean);
    }
}

void WriteSession::WriteQueued(const Value& node, int32_t id) {
    if (const ClassInstance* instance = node.AsInstance()) {
        WriteInstance(*instance, id);
    } else {
        WriteArray(*node.AsArray(), id);
    }
}

void WriteSession::WriteInstance(const ClassInstance& instance, int32_t id) {
    if (!instance.layout) throw WriteError("an instance has no class layout");
    const ClassLayout& layout = *instance.layout;
    if (instance.values.size() != layout.members.size()) {
        throw WriteError("class '" + layout.className + "' has " + std::to_string(layout.members.size()) +
                         " members but " + std::to_string(instance.values.size()) + " values");
    }
    WriteMetadata(instance, id);
    for (size_t i = 0; i < layout.members.size(); ++i) {
        WriteSlot(layout.members[i].type, instance.values[i], {&layout, i});
    }
}

void WriteSession::WriteMetadata(const ClassInstance& instance, int32_t id) {
    const ClassLayout& layout = *instance.layout;
    if (const auto known = metadataOfLayout_.find(&layout);
        known != metadataOfLayout_.end() && known->second->layout == instance.layout) {
        out_.U8(static_cast<uint8_t>(RecordType::ClassWithId));
        out_.I32(id);
        out_.I32(known->second->id);
        return;
    }
    std::string key = layout.library;
    key.push_back('\0');
    key += layout.className;
    const auto found = metadata_.find(key);
    if (found != metadata_.end() && (found->second.layout == instance.layout || *found->second.layout == layout)) {
        out_.U8(static_cast<uint8_t>(RecordType::ClassWithId));
        out_.I32(id);
        out_.I32(found->second.id);
        if (found->second.layout == instance.layout) metadataOfLayout_[&layout] = &found->second;
        return;
    }
    if (layout.className.empty()) throw WriteError("an instance has no class name");
    // Library records come before the first record that names them.
    const int32_t libraryId = layout.library.empty() ? 0 : LibraryId(layout.library);
    for (const MemberInfo& member : layout.members) {
        CheckType(member.type);
        if (member.type.kind == BinaryType::Class) LibraryId(member.type.library);
    }
    out_.U8(static_cast<uint8_t>(layout.library.empty() ? RecordType::SystemClassWithMembersAndTypes
                                                        : RecordType::ClassWithMembersAndTypes));
    out_.I32(id);
    WriteName(layout.className);
    out_.I32(static_cast<int32_t>(layout.members.size()));
    for (const MemberInfo& member : layout.members) WriteName(member.name);
    for (const MemberInfo& member : layout.members) out_.U8(static_cast<uint8_t>(member.type.kind));
    for (const MemberInfo& member : layout.members) WriteTypeInfo(member.type);
    if (!layout.library.empty()) out_.I32(libraryId);
    // A class seen again with other members (an empty and a filled dictionary) gets full
    // metadata again, and later instances refer to the newest.
    Metadata& written = metadata_[key];
    written = {id, instance.layout};
    metadataOfLayout_[&layout] = &written;
}

void WriteSession::CheckType(const TypeSpec& type) const {
    switch (type.kind) {
        case BinaryType::Primitive:
        case BinaryType::PrimitiveArray:
            if (!IsValuePrimitive(static_cast<uint8_t>(type.primitive))) throw WriteError("invalid primitive type");
            break;
        case BinaryType::SystemClass:
            if (type.className.empty()) throw WriteError("a class type has no name");
            break;
        case BinaryType::Class:
            if (type.className.empty() || type.library.empty()) throw WriteError("a class type has no name or library");
            break;
        case BinaryType::String:
        case BinaryType::Object:
        case BinaryType::ObjectArray:
        case BinaryType::StringArray:
            break;
        default:
            throw WriteError("invalid member type");
    }
}

void WriteSession::WriteTypeInfo(const TypeSpec& type) {
    switch (type.kind) {
        case BinaryType::Primitive:
        case BinaryType::PrimitiveArray:
            out_.U8(static_cast<uint8_t>(type.primitive));
            break;
        case BinaryType::SystemClass:
            WriteName(type.className);
            break;
        case BinaryType::Class:
            WriteName(type.className);
            out_.I32(libraryIds_.at(type.library));
            break;
        default:
            break;
    }
}

void WriteSession::WriteArray(const ArrayValue& array, int32_t id) {
    CheckType(array.elementType);
    const size_t rank = array.lengths.size();
    const bool rectangular =
        array.shape == BinaryArrayType::Rectangular || array.shape == BinaryArrayType::RectangularOffset;
    if (static_cast<uint8_t>(array.shape) > static_cast<uint8_t>(BinaryArrayType::RectangularOffset)) {
        throw WriteError("invalid array shape");
    }
    if (rank == 0 || rank > 32 || (!rectangular && rank != 1)) throw WriteError("invalid array rank");
    if (array.lowerBounds.size() != (HasLowerBounds(array.shape) ? rank : 0)) {
        throw WriteError("an array's lower bounds do not match its shape");
    }
    int64_t count = 1;
    for (const int32_t length : array.lengths) {
        if (length < 0) throw WriteError("an array has a negative length");
        count *= length;
        if (count > std::numeric_limits<int32_t>::max()) throw WriteError("an array is too large for the format");
    }
    if (static_cast<size_t>(count) != array.elements.size()) {
        throw WriteError("an array's lengths do not match its element count");
    }

    const int32_t length = array.lengths[0];
    const BinaryType kind = array.elementType.kind;
    if (array.shape == BinaryArrayType::Single && kind == BinaryType::Primitive) {
        out_.U8(static_cast<uint8_t>(RecordType::ArraySinglePrimitive));
        out_.I32(id);
        out_.I32(length);
        out_.U8(static_cast<uint8_t>(array.elementType.primitive));
    } else if (array.shape == BinaryArrayType::Single && (kind == BinaryType::String || kind == BinaryType::Object)) {
        out_.U8(static_cast<uint8_t>(kind == BinaryType::String ? RecordType::ArraySingleString
                                                                : RecordType::ArraySingleObject));
        out_.I32(id);
        out_.I32(length);
    } else {
        if (kind == BinaryType::Class) LibraryId(array.elementType.library);
        out_.U8(static_cast<uint8_t>(RecordType::BinaryArray));
        out_.I32(id);
        out_.U8(static_cast<uint8_t>(array.shape));
        out_.I32(static_cast<int32_t>(rank));
        for (const int32_t l : array.lengths) out_.I32(l);
        for (const int32_t b : array.lowerBounds) out_.I32(b);
        out_.U8(static_cast<uint8_t>(kind));
        WriteTypeInfo(array.elementType);
    }
    WriteElements(array);
}

void WriteSession::WriteElements(const ArrayValue& array) {
    const TypeSpec& type = array.elementType;
    const Place place{nullptr, 0};
    if (type.kind == BinaryType::Primitive) {
        for (const Value& element : array.elements) WriteSlot(type, element, place);
        return;
    }
    size_t nulls = 0;
    for (const Value& element : array.elements) {
        if (element.IsNull()) {
            ++nulls;
            continue;
        }
        WriteNullRun(nulls);
        nulls = 0;
        WriteSlot(type, element, place);
    }
    WriteNullRun(nulls);
}

void WriteSession::WriteNullRun(size_t count) {
    if (count == 0) return;
    if (count == 1) {
        out_.U8(static_cast<uint8_t>(RecordType::ObjectNull));
    } else if (count < 256) {
        out_.U8(static_cast<uint8_t>(RecordType::ObjectNullMultiple256));
        out_.U8(static_cast<uint8_t>(count));
    } else {
        out_.U8(static_cast<uint8_t>(RecordType::ObjectNullMultiple));
        out_.I32(static_cast<int32_t>(count));
    }
}

void WriteSession::WriteSlot(const TypeSpec& type, const Value& value, const Place& place) {
    if (!FitsType(type, value)) throw WriteError(Describe(place) + " holds a value of another type than declared");
    if (type.kind == BinaryType::Primitive) {
        WritePrimitive(type.primitive, value, place);
    } else {
        WriteRecord(value, place);
    }
}

void WriteSession::WriteRecord(const Value& value, const Place& place) {
    switch (value.GetKind()) {
        case Value::Kind::Null:
            out_.U8(static_cast<uint8_t>(RecordType::ObjectNull));
            break;
        case Value::Kind::Primitive:
            out_.U8(static_cast<uint8_t>(RecordType::MemberPrimitiveTyped));
            out_.U8(static_cast<uint8_t>(value.GetPrimitiveType()));
            WritePrimitive(value.GetPrimitiveType(), value, place);
            break;
        case Value::Kind::String:
            WriteString(*value.AsString());
            break;
        case Value::Kind::Instance:
            if (value.AsInstance()->isValueType) {
                WriteInstance(*value.AsInstance(), -NextId());
                break;
            }
            [[fallthrough]];
        case Value::Kind::Array:
            out_.U8(static_cast<uint8_t>(RecordType::MemberReference));
            out_.I32(Reference(value));
            break;
    }
}

void WriteSession::WriteString(const std::string& text) {
    const auto [entry, added] = stringIds_.try_emplace(std::string_view(text), 0);
    if (!added) {
        out_.U8(static_cast<uint8_t>(RecordType::MemberReference));
        out_.I32(entry->second);
        return;
    }
    entry->second = NextId();
    out_.U8(static_cast<uint8_t>(RecordType::BinaryObjectString));
    out_.I32(entry->second);
    WriteText(text);
}

int32_t WriteSession::Reference(const Value& value) {
    const void* key =
        value.AsInstance() ? static_cast<const void*>(value.AsInstance()) : static_cast<const void*>(value.AsArray());
    const auto found = objectIds_.find(key);
    if (found != objectIds_.end()) return found->second;
    const int32_t id = NextId();
    objectIds_.emplace(key, id);
    queue_.emplace_back(value, id);
    return id;
}

void WriteSession::WritePrimitive(PrimitiveType type, const Value& value, const Place& place) {
    switch (type) {
        case PrimitiveType::Boolean:
            out_.U8(*value.Get<bool>() ? 1 : 0);
            break;
        case PrimitiveType::Byte:
            out_.U8(*value.Get<uint8_t>());
            break;
        case PrimitiveType::SByte:
            out_.U8(static_cast<uint8_t>(*value.Get<int8_t>()));
            break;
        case PrimitiveType::Char: {
            std::string utf8;
            if (!AppendUtf8(*value.Get<char16_t>(), utf8)) throw WriteError(Describe(place) + " is a lone surrogate");
            out_.Raw(utf8);
            break;
        }
        case PrimitiveType::Decimal: {
            const std::string& text = value.Get<DecimalValue>()->text;
            if (!IsDecimalText(text)) throw WriteError(Describe(place) + " is not a decimal number");
            out_.LengthPrefixedString(text);
            break;
        }
        case PrimitiveType::Double:
            out_.U64(std::bit_cast<uint64_t>(*value.Get<double>()));
            break;
        case PrimitiveType::Single:
            out_.U32(std::bit_cast<uint32_t>(*value.Get<float>()));
            break;
        case PrimitiveType::Int16:
            out_.U16(static_cast<uint16_t>(*value.Get<int16_t>()));
            break;
        case PrimitiveType::UInt16:
            out_.U16(*value.Get<uint16_t>());
            break;
        case PrimitiveType::Int32:
            out_.I32(*value.Get<int32_t>());
            break;
        case PrimitiveType::UInt32:
            out_.U32(*value.Get<uint32_t>());
            break;
        case PrimitiveType::Int64:
            out_.U64(static_cast<uint64_t>(*value.Get<int64_t>()));
            break;
        case PrimitiveType::UInt64:
            out_.U64(*value.Get<uint64_t>());
            break;
        case PrimitiveType::TimeSpan:
            out_.U64(static_cast<uint64_t>(value.Get<TimeSpanValue>()->ticks));
            break;
        case PrimitiveType::DateTime:
            out_.U64(value.Get<DateTimeValue>()->raw);
            break;
        case PrimitiveType::Null:
        case PrimitiveType::String:
            throw WriteError(Describe(place) + " has an invalid primitive type");
    }
}

}  // namespace

Result<std::vector<uint8_t>> NrbfWriter::Write(const Value& root) const {
    using R = Result<std::vector<uint8_t>>;
    const Value::Kind kind = root.GetKind();
    if (kind == Value::Kind::Null) return R::Fail("nothing to write: the root is null");
    if (kind == Value::Kind::Primitive) return R::Fail("the root must be an object, an array or a string");
    if (!options_.graphKnownSound) {
        const std::string graphError = CheckGraph({root}, options_.maxDepth);
        if (!graphError.empty()) return R::Fail("cannot write the graph: " + graphError);
    }
    try {
        WriteSession session(options_.expectedBytes);
        return R::Ok(session.Run(root));
    } catch (const WriteError& e) {
        return R::Fail(std::string("cannot write the graph: ") + e.what());
    } catch (const std::bad_alloc&) {
        return R::Fail("cannot write the graph: out of memory");
    } catch (const std::length_error&) {
        return R::Fail("cannot write the graph: out of memory");
    } catch (const std::exception& e) {
        return R::Fail(std::string("cannot write the graph: ") + e.what());
    }
}

}  // namespace engine::nrbf
