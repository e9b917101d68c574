/*
 * Stores named attribute values in their authored form and converts them when they are read. Most
 * Read overloads go through ReadExact, which checks the stored kind and copies the raw data; those
 * for sprites, items, currencies and categories then look the stored names up in Sprites or
 * InvRegistry, so these must be filled before the read. A failed read logs the reason and leaves
 * the caller's output as it was. FromItemAmounts goes the other way, from live items to stored
 * entries.
 */
#include "platform/inventory/InvAttribute.h"

#include <array>
#include <charconv>
#include <utility>

#include "platform/engine/Log.h"
#include "platform/inventory/InvCurrency.h"
#include "platform/inventory/InvItemAmount.h"
#include "platform/inventory/InvRegistry.h"

namespace engine {

namespace {

// Serves both directions of the name lookup, so a new kind needs a row here and a larger count. A
// count above the number of rows would leave blank entries of kind Bool, and an empty name would
// then be accepted as Bool.
constexpr std::array<std::pair<InvAttributeType, std::string_view>, 20> kTypeNames{{
    {InvAttributeType::Bool, "Bool"},
    {InvAttributeType::Int, "Int"},
    {InvAttributeType::Float, "Float"},
    {InvAttributeType::Text, "Text"},
    {InvAttributeType::IntPair, "IntPair"},
    {InvAttributeType::IntPairList, "IntPairList"},
    {InvAttributeType::IntList, "IntList"},
    {InvAttributeType::Vector2, "Vector2"},
    {InvAttributeType::Vector2List, "Vector2List"},
    {InvAttributeType::Sprite, "Sprite"},
    {InvAttributeType::SpriteList, "SpriteList"},
    {InvAttributeType::Template, "Template"},
    {InvAttributeType::TemplateList, "TemplateList"},
    {InvAttributeType::ItemDefinition, "ItemDefinition"},
    {InvAttributeType::ItemAmounts, "ItemAmounts"},
    {InvAttributeType::CurrencyAmounts, "CurrencyAmounts"},
    {InvAttributeType::CategoryList, "CategoryList"},
    {InvAttributeType::Enum, "Enum"},
    {InvAttributeType::Record, "Record"},
    {InvAttributeType::Asset, "Asset"},
}};

// Returns false so that a reader can log and fail in one statement.
bool Mismatch(const InvAttributeValue& v, std::string_view name, std::string_view wanted) {
    Log::Error("Inventory attribute '" + std::string(name) + "' holds " + std::string(InvAttributeTypeName(v.type())) +
               ", not " + std::string(wanted));
    return false;
}

// Both the kind and the stored type must match. The type alone is not enough: Text, Sprite,
// Template and Enum values are all held as std::string, so a sprite path would otherwise read as
// plain text.
template <class T>
bool ReadExact(const InvAttributeValue& v, std::string_view name, InvAttributeType type, T& out) {
    const T* stored = v.As<T>();
    if (v.type() != type || !stored) return Mismatch(v, name, InvAttributeTypeName(type));
    out = *stored;
    return true;
}

}  // namespace

std::string_view InvAttributeTypeName(InvAttributeType type) {
    for (const auto& [t, n] : kTypeNames)
        if (t == type) return n;
    return "?";
}

// The match is exact, including case; out is untouched when no name fits.
bool InvAttributeTypeFromName(std::string_view name, InvAttributeType& out) {
    for (const auto& [t, n] : kTypeNames) {
        if (n == name) {
            out = t;
            return true;
        }
    }
    return false;
}

// The pointer refers into the map: it stays valid while other names are added or removed, until
// this name is removed. Setting the same name again changes the value behind it.
const InvAttributeValue* InvAttributeCollection::Find(std::string_view name) const {
    auto it = values_.find(name);
    return it == values_.end() ? nullptr : &it->second;
}

void InvAttributeCollection::Set(std::string name, InvAttributeValue value) {
    values_.insert_or_assign(std::move(name), std::move(value));
}

bool InvAttributeCollection::Remove(std::string_view name) {
    auto it = values_.find(name);
    if (it == values_.end()) return false;
    values_.erase(it);
    return true;
}

namespace inv {

bool Read(const InvAttributeValue& v, std::string_view name, bool& out) {
    return ReadExact(v, name, InvAttributeType::Bool, out);
}

// There is no conversion from Float: a stored 2.0 read as an int is a mismatch.
bool Read(const InvAttributeValue& v, std::string_view name, int32_t& out) {
    return ReadExact(v, name, InvAttributeType::Int, out);
}

bool Read(const InvAttributeValue& v, std::string_view name, float& out) {
    // A whole number authored as an int still reads as a float.
    if (v.type() == InvAttributeType::Int) {
        // Whole numbers above 2^24 may round: 16777217 becomes 16777216.
        out = static_cast<float>(*v.As<int32_t>());
        return true;
    }
    return ReadExact(v, name, InvAttributeType::Float, out);
}

bool Read(const InvAttributeValue& v, std::string_view name, std::string& out) {
    return ReadExact(v, name, InvAttributeType::Text, out);
}

bool Read(const InvAttributeValue& v, std::string_view name, Vector2Int& out) {
    return ReadExact(v, name, InvAttributeType::IntPair, out);
}

bool Read(const InvAttributeValue& v, std::string_view name, std::vector<Vector2Int>& out) {
    return ReadExact(v, name, InvAttributeType::IntPairList, out);
}

bool Read(const InvAttributeValue& v, std::string_view name, std::vector<int32_t>& out) {
    return ReadExact(v, name, InvAttributeType::IntList, out);
}

bool Read(const InvAttributeValue& v, std::string_view name, Vector2& out) {
    return ReadExact(v, name, InvAttributeType::Vector2, out);
}

bool Read(const InvAttributeValue& v, std::string_view name, std::vector<Vector2>& out) {
    return ReadExact(v, name, InvAttributeType::Vector2List, out);
}

// The result tells only whether the stored kind was right; what Sprites::Find gives for the path
// is passed on unchecked.
bool Read(const InvAttributeValue& v, std::string_view name, SpriteRef& out) {
    std::string path;
    if (!ReadExact(v, name, InvAttributeType::Sprite, path)) return false;
    out = Sprites::Find(path);
    return true;
}

bool Read(const InvAttributeValue& v, std::string_view name, std::vector<SpriteRef>& out) {
    std::vector<std::string> paths;
    if (!ReadExact(v, name, InvAttributeType::SpriteList, paths)) return false;
    std::vector<SpriteRef> sprites;
    sprites.reserve(paths.size());
    for (const auto& path : paths) sprites.push_back(Sprites::Find(path));
    out = std::move(sprites);
    return true;
}

// InvTemplateName is a type of its own so that overload choice can tell a template from plain
// text, though both are stored as strings.
bool Read(const InvAttributeValue& v, std::string_view name, InvTemplateName& out) {
    std::string text;
    if (!ReadExact(v, name, InvAttributeType::Template, text)) return false;
    out.name = std::move(text);
    return true;
}

bool Read(const InvAttributeValue& v, std::string_view name, std::vector<InvTemplateName>& out) {
    std::vector<std::string> names;
    if (!ReadExact(v, name, InvAttributeType::TemplateList, names)) return false;
    // Cleared only after the kind check, so a mismatch leaves the old list in place.
    out.clear();
    for (auto& n : names) out.push_back({std::move(n)});
    return true;
}

bool Read(const InvAttributeValue& v, std::string_view name, InvAssetName& out) {
    std::string text;
    if (!ReadExact(v, name, InvAttributeType::Asset, text)) return false;
    out.name = std::move(text);
    return true;
}

bool Read(const InvAttributeValue& v, std::string_view name, const InvItemDefinition*& out) {
    std::string text;
    if (!ReadExact(v, name, InvAttributeType::ItemDefinition, text)) return false;
    // A single unknown name fails the whole read, whereas the list readers below drop the unknown
    // entry and still succeed.
    const InvItemDefinition* definition = InvRegistry::GetItemDefinition(text);
    if (!definition) {
        Log::Error("Inventory attribute '" + std::string(name) + "' names the unknown item '" + text + "'");
        return false;
    }
    out = definition;
    return true;
}

bool Read(const InvAttributeValue& v, std::string_view name, InvItemAmounts& out) {
    std::vector<InvNamedAmount> entries;
    if (!ReadExact(v, name, InvAttributeType::ItemAmounts, entries)) return false;
    // Built aside and moved into out at the end; the result can be shorter than the stored list,
    // or empty, and still count as a success.
    InvItemAmounts result;
    for (const auto& entry : entries) {
        const InvItemDefinition* definition = InvRegistry::GetItemDefinition(entry.name);
        if (!definition) {
            Log::Error("Inventory attribute '" + std::string(name) + "' names the unknown item '" + entry.name + "'");
            continue;
        }
        std::shared_ptr<InvItem> item;
        if (entry.itemID != 0) {
            item = InvRegistry::GetItem(entry.itemID);
            // The ID counts only if it leads to an item of the named definition. An entry with ID
            // 7 whose item 7 is gone, or now has another definition, falls back to CreateItem, as
            // ID 0 does.
            if (item && &item->GetItemDefinition() != definition) item.reset();
        }
        result.Add({item ? std::move(item) : InvRegistry::CreateItem(*definition), entry.amount});
    }
    out = std::move(result);
    return true;
}

bool Read(const InvAttributeValue& v, std::string_view name, InvCurrencyAmounts& out) {
    std::vector<InvNamedAmount> entries;
    if (!ReadExact(v, name, InvAttributeType::CurrencyAmounts, entries)) return false;
    InvCurrencyAmounts result;
    for (const auto& entry : entries) {
        const InvCurrency* currency = InvRegistry::GetCurrency(entry.name);
        if (!currency) {
            Log::Error("Inventory attribute '" + std::string(name) + "' names the unknown currency '" + entry.name +
                       "'");
            continue;
        }
        // Stored order is kept, and a currency listed twice gives two entries.
        result.amounts.push_back({currency, entry.amount});
    }
    out = std::move(result);
    return true;
}

bool Read(const InvAttributeValue& v, std::string_view name, std::vector<const InvItemCategory*>& out) {
    std::vector<std::string> names;
    if (!ReadExact(v, name, InvAttributeType::CategoryList, names)) return false;
    std::vector<const InvItemCategory*> result;
    for (const auto& n : names) {
        if (const InvItemCategory* category = InvRegistry::GetItemCategory(n)) {
            result.push_back(category);
        } else {
            Log::Error("Inventory attribute '" + std::string(name) + "' names the unknown category '" + n + "'");
        }
    }
    out = std::move(result);
    return true;
}

// Accepts a plain Int as well as an Enum value. When isNumber comes back true the caller uses
// number, otherwise text holds a member name for it to look up.
bool ReadEnumText(const InvAttributeValue& v, std::string_view name, std::string& text, bool& isNumber,
                  int64_t& number) {
    if (v.type() == InvAttributeType::Int) {
        isNumber = true;
        number = *v.As<int32_t>();
        return true;
    }
    if (v.type() != InvAttributeType::Enum || !v.As<std::string>()) return Mismatch(v, name, "Enum");
    text = *v.As<std::string>();
    int64_t parsed = 0;
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, parsed);
    // The whole text must be a number: "12" gives 12, while "12a" stops before the end and is
    // treated as a name. Empty text and values too large for int64_t are names too.
    isNumber = !text.empty() && ec == std::errc() && ptr == end;
    if (isNumber) number = parsed;
    return true;
}

// Checks only the kind; the JSON itself is decoded by ReadAny, which knows the record type.
bool ReadRecordText(const InvAttributeValue& v, std::string_view name, std::string& json) {
    return ReadExact(v, name, InvAttributeType::Record, json);
}

void LogRecordDecodeError(std::string_view name, const std::string& error) {
    Log::Error("Inventory attribute '" + std::string(name) + "' does not decode: " + error);
}

void LogEnumNameError(std::string_view name, const std::string& text) {
    Log::Error("Inventory attribute '" + std::string(name) + "' holds the unknown member '" + text + "'");
}

}  // namespace inv
InvAttributeValue InvAttributeValue::FromItemAmounts(const InvItemAmounts& amounts) {
    std::vector<InvNamedAmount> entries;
    entries.reserve(amounts.size());
    // Amounts without an item are left out. The ID is stored beside the definition name, so a
    // later read can find the same object, or fall back to the definition if the registry no
    // longer has it.
    for (const InvItemAmount& a : amounts)
        if (a.item) entries.push_back({a.item->GetItemDefinition().name(), a.amount, a.item->ID()});
    return {InvAttributeType::ItemAmounts, std::move(entries)};
}

}  // namespace engine
