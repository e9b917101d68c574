#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>
#include <vector>

#include "platform/engine/Math.h"
#include "platform/render/Sprite.h"
#include "platform/serialization/Record.h"

namespace engine {

class InvItemDefinition;
class InvItemCategory;
struct InvItemAmounts;
struct InvCurrencyAmounts;

// The value kinds an attribute can hold; a database value names its kind (see InvDatabaseLoader.h).
enum class InvAttributeType : uint8_t {
    Bool,
    Int,
    Float,
    Text,
    IntPair,      // Vector2Int
    IntPairList,  // std::vector<Vector2Int>
    IntList,      // std::vector<int32_t>
    Vector2,
    Vector2List,
    Sprite,  // "Sheet/Sprite", resolved when read
    SpriteList,
    Template,  // object template name
    TemplateList,
    ItemDefinition,   // definition name, resolved when read
    ItemAmounts,      // (definition name, amount) pairs
    CurrencyAmounts,  // (currency name, amount) pairs
    CategoryList,     // category names
    Enum,             // member name (or number) of a game enumeration
    Record,           // JSON object of a game record type, decoded when read
    Asset,            // name of an authored data asset the game resolves itself (e.g. a tool)
};

std::string_view InvAttributeTypeName(InvAttributeType type);
bool InvAttributeTypeFromName(std::string_view name, InvAttributeType& out);

// An object template named by an attribute (for engine::Instantiate).
struct InvTemplateName {
    std::string name;
    bool empty() const { return name.empty(); }
    bool operator==(const InvTemplateName&) const = default;
};

// An authored data asset named by an attribute; the game maps names to its own objects.
struct InvAssetName {
    std::string name;
    bool empty() const { return name.empty(); }
    bool operator==(const InvAssetName&) const = default;
};

struct InvNamedAmount {
    std::string name;
    int32_t amount = 0;
    // Item amounts only: the registered item object meant, 0 for the definition's own item.
    uint32_t itemID = 0;
    bool operator==(const InvNamedAmount&) const = default;
};

// One stored attribute value, kept in its authored form; typed reads convert on demand.
class InvAttributeValue {
public:
    using Data =
        std::variant<bool, int32_t, float, std::string, std::vector<std::string>, Vector2Int, std::vector<Vector2Int>,
                     std::vector<int32_t>, Vector2, std::vector<Vector2>, std::vector<InvNamedAmount>>;

    InvAttributeValue() = default;
    InvAttributeValue(InvAttributeType type, Data data) : type_(type), data_(std::move(data)) {}

    InvAttributeType type() const { return type_; }
    const Data& data() const { return data_; }
    template <class T>
    const T* As() const {
        return std::get_if<T>(&data_);
    }

    bool operator==(const InvAttributeValue& other) const = default;

    static InvAttributeValue FromBool(bool v) { return {InvAttributeType::Bool, v}; }
    static InvAttributeValue FromInt(int32_t v) { return {InvAttributeType::Int, v}; }
    static InvAttributeValue FromFloat(float v) { return {InvAttributeType::Float, v}; }
    static InvAttributeValue FromText(std::string v) { return {InvAttributeType::Text, std::move(v)}; }
    // Each entry names its item object by ID, so reading it back gives that very object.
    static InvAttributeValue FromItemAmounts(const InvItemAmounts& amounts);

private:
    InvAttributeType type_ = InvAttributeType::Int;
    Data data_ = int32_t{0};
};

// Named attributes in name order.
class InvAttributeCollection {
public:
    const InvAttributeValue* Find(std::string_view name) const;
    bool Has(std::string_view name) const { return Find(name) != nullptr; }
    void Set(std::string name, InvAttributeValue value);
    bool Remove(std::string_view name);
    size_t size() const { return values_.size(); }
    bool empty() const { return values_.empty(); }
    const std::map<std::string, InvAttributeValue, std::less<>>& values() const { return values_; }
    bool operator==(const InvAttributeCollection&) const = default;

private:
    std::map<std::string, InvAttributeValue, std::less<>> values_;
};

namespace inv {

// Game enumerations read by name provide, in their own namespace, a function found by lookup:
//     bool InvParseEnum(std::string_view text, MyEnum& out);
// Without one, only numeric values can be read.
template <class E>
concept EnumParsableByName = std::is_enum_v<E> && requires(std::string_view text, E& out) {
    { InvParseEnum(text, out) } -> std::same_as<bool>;
};

// Converters, one per readable type. Each returns false (and logs the attribute's name and the
// mismatch) when the stored kind does not convert.
bool Read(const InvAttributeValue& v, std::string_view name, bool& out);
bool Read(const InvAttributeValue& v, std::string_view name, int32_t& out);
bool Read(const InvAttributeValue& v, std::string_view name, float& out);
bool Read(const InvAttributeValue& v, std::string_view name, std::string& out);
bool Read(const InvAttributeValue& v, std::string_view name, Vector2Int& out);
bool Read(const InvAttributeValue& v, std::string_view name, std::vector<Vector2Int>& out);
bool Read(const InvAttributeValue& v, std::string_view name, std::vector<int32_t>& out);
bool Read(const InvAttributeValue& v, std::string_view name, Vector2& out);
bool Read(const InvAttributeValue& v, std::string_view name, std::vector<Vector2>& out);
bool Read(const InvAttributeValue& v, std::string_view name, SpriteRef& out);
bool Read(const InvAttributeValue& v, std::string_view name, std::vector<SpriteRef>& out);
bool Read(const InvAttributeValue& v, std::string_view name, InvTemplateName& out);
bool Read(const InvAttributeValue& v, std::string_view name, std::vector<InvTemplateName>& out);
bool Read(const InvAttributeValue& v, std::string_view name, InvAssetName& out);
bool Read(const InvAttributeValue& v, std::string_view name, const InvItemDefinition*& out);
bool Read(const InvAttributeValue& v, std::string_view name, InvItemAmounts& out);
bool Read(const InvAttributeValue& v, std::string_view name, InvCurrencyAmounts& out);
bool Read(const InvAttributeValue& v, std::string_view name, std::vector<const InvItemCategory*>& out);

// Enumerations: stored as a member name or a number.
bool ReadEnumText(const InvAttributeValue& v, std::string_view name, std::string& text, bool& isNumber,
                  int64_t& number);
// Game records: the stored JSON object text.
bool ReadRecordText(const InvAttributeValue& v, std::string_view name, std::string& json);
void LogRecordDecodeError(std::string_view name, const std::string& error);
void LogEnumNameError(std::string_view name, const std::string& text);

template <class T>
bool ReadAny(const InvAttributeValue& v, std::string_view name, T& out);

}  // namespace inv

// Anything that answers attributes by name, with its own inheritance (item -> definition ->
// category -> parent categories). "Has" is distinct from reading a default.
class InvAttributeHolder {
public:
    virtual ~InvAttributeHolder() = default;
    // The value that applies, after inheritance; null when no level defines it.
    virtual const InvAttributeValue* FindAttribute(std::string_view name) const = 0;
    bool HasAttribute(std::string_view name) const { return FindAttribute(name) != nullptr; }

    // False when absent or when the stored kind does not convert to T (logged); out unchanged then.
    template <class T>
    bool TryGetAttributeValue(std::string_view name, T& out) const;
    template <class T>
    T GetAttributeValue(std::string_view name, T fallback = T{}) const {
        TryGetAttributeValue(name, fallback);
        return fallback;
    }
};

}  // namespace engine

#include "platform/serialization/json/JsonRecord.h"

namespace engine::inv {

template <class T>
bool ReadAny(const InvAttributeValue& v, std::string_view name, T& out) {
    if constexpr (std::is_enum_v<T>) {
        std::string text;
        bool isNumber = false;
        int64_t number = 0;
        if (!ReadEnumText(v, name, text, isNumber, number)) return false;
        if (isNumber) {
            out = static_cast<T>(number);
            return true;
        }
        if constexpr (EnumParsableByName<T>) {
            T parsed{};
            if (InvParseEnum(std::string_view(text), parsed)) {
                out = parsed;
                return true;
            }
        }
        LogEnumNameError(name, text);
        return false;
    } else if constexpr (requires { Read(v, name, out); }) {
        return Read(v, name, out);
    } else if constexpr (HasVisit<T>) {
        std::string text;
        if (!ReadRecordText(v, name, text)) return false;
        T decoded{};
        const json::ReadResult result = json::FromJson(text, decoded);
        if (!result) {
            LogRecordDecodeError(name, result.error);
            return false;
        }
        out = std::move(decoded);
        return true;
    } else {
        static_assert(std::is_enum_v<T> || HasVisit<T>, "this type cannot be read from an attribute");
        return false;
    }
}

}  // namespace engine::inv

namespace engine {

template <class T>
bool InvAttributeHolder::TryGetAttributeValue(std::string_view name, T& out) const {
    const InvAttributeValue* value = FindAttribute(name);
    return value != nullptr && inv::ReadAny(*value, name, out);
}

}  // namespace engine
