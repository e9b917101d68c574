/*
 * Turns JSON text into an InvDatabase, and single attribute values to and from JSON. Loading runs
 * in passes: categories and currencies are created and then linked to their parents, items follow,
 * then the recipes that use them, and last comes a check of names held in attributes. A bad entry
 * is logged and skipped while the rest goes on loading, and the caller gets a database, possibly
 * an empty one, even when the text is unusable. ConvertValue serves both whole-file loading and
 * ParseAttributeValue, so a kind has the same JSON form in both.
 */
#include "platform/inventory/InvDatabaseLoader.h"

#include <algorithm>
#include <charconv>
#include <limits>
#include <nlohmann/json.hpp>
#include <optional>

#include "platform/engine/Concat.h"
#include "platform/engine/Content.h"
#include "platform/engine/Log.h"
#include "platform/inventory/InvItem.h"
#include "platform/serialization/json/JsonValue.h"

namespace engine {

namespace {

using Json = nlohmann::json;

// An entry that cannot be used; the message says why.
struct EntryError {
    std::string message;
};

// Accepts whole numbers only: 3.0 is a floating-point value to the parser and gives nullopt, as
// does anything outside the int32 range.
std::optional<int32_t> AsInt32(const Json& v) {
    if (v.is_number_integer()) {
        const auto i = v.get<int64_t>();
        // A value above the int64 maximum wraps in i: 18446744073709551615 becomes -1 there and
        // would pass the range test below, so unsigned values are compared unsigned first.
        if (v.is_number_unsigned() && v.get<uint64_t>() > static_cast<uint64_t>(std::numeric_limits<int32_t>::max()))
            return std::nullopt;
        if (i < std::numeric_limits<int32_t>::min() || i > std::numeric_limits<int32_t>::max()) return std::nullopt;
        return static_cast<int32_t>(i);
    }
    return std::nullopt;
}

// Needs exactly two whole numbers: [3, 4] is read, while [3] and [3, 4.5] give nullopt.
std::optional<Vector2Int> AsIntPair(const Json& v) {
    if (!v.is_array() || v.size() != 2) return std::nullopt;
    auto x = AsInt32(v[0]), y = AsInt32(v[1]);
    if (!x || !y) return std::nullopt;
    return Vector2Int{*x, *y};
}

std::optional<Vector2> AsVector2(const Json& v) {
    if (!v.is_array() || v.size() != 2 || !v[0].is_number() || !v[1].is_number()) return std::nullopt;
    return Vector2{v[0].get<float>(), v[1].get<float>()};
}

// All or nothing: a single element that the converter refuses makes the whole result nullopt, so a
// list is not silently shortened. An empty array is valid and gives an empty list.
template <class T, class F>
std::optional<std::vector<T>> AsList(const Json& v, F&& element) {
    if (!v.is_array()) return std::nullopt;
    std::vector<T> out;
    out.reserve(v.size());
    for (const auto& e : v) {
        std::optional<T> converted = element(e);
        if (!converted) return std::nullopt;
        out.push_back(std::move(*converted));
    }
    return out;
}

std::optional<std::string> AsText(const Json& v) {
    if (!v.is_string()) return std::nullopt;
    return v.get<std::string>();
}

// nameKey picks the member that holds the name. With "item", {"item": "Rope", "amount": 2} becomes
// name "Rope", amount 2 and itemID 0, the value for an absent ID. Neither the sign of the amount
// nor the existence of the name is checked here; Amounts does both for recipes.
std::optional<std::vector<InvNamedAmount>> AsAmounts(const Json& v, const char* nameKey) {
    return AsList<InvNamedAmount>(v, [nameKey](const Json& e) -> std::optional<InvNamedAmount> {
        if (!e.is_object() || !e.contains(nameKey) || !e[nameKey].is_string() || !e.contains("amount"))
            return std::nullopt;
        auto amount = AsInt32(e["amount"]);
        if (!amount) return std::nullopt;
        uint32_t itemID = 0;
        if (e.contains("itemID")) {
            if (!e["itemID"].is_number_unsigned()) return std::nullopt;
            itemID = e["itemID"].get<uint32_t>();
        }
        return InvNamedAmount{e[nameKey].get<std::string>(), *amount, itemID};
    });
}

// Fixes which C++ type is stored for each kind. CheckReferences and AttributeValueToJson rely on
// this pairing when they read a value back, so a change here has to be matched there. nullopt
// means that the JSON does not have the form the kind needs.
std::optional<InvAttributeValue::Data> ConvertValue(InvAttributeType type, const Json& v) {
    using T = InvAttributeType;
    // Moves a typed optional into an optional of the variant, keeping a failed conversion empty.
    auto wrap = [](auto optional) -> std::optional<InvAttributeValue::Data> {
        if (!optional) return std::nullopt;
        return InvAttributeValue::Data(std::move(*optional));
    };
    switch (type) {
        case T::Bool:
            if (!v.is_boolean()) return std::nullopt;
            return InvAttributeValue::Data(v.get<bool>());
        case T::Int:
            return wrap(AsInt32(v));
        case T::Float:
            if (!v.is_number()) return std::nullopt;
            return InvAttributeValue::Data(v.get<float>());
        case T::Text:
        case T::Sprite:
        case T::Template:
        case T::ItemDefinition:
        case T::Asset:
            return wrap(AsText(v));
        case T::Enum:
            // An enum is written as a number or a text but kept as text either way: 3 becomes "3".
            // A number that AsInt32 refuses, such as 1.5, fails AsText too.
            if (auto i = AsInt32(v)) return InvAttributeValue::Data(std::to_string(*i));
            return wrap(AsText(v));
        case T::IntPair:
            return wrap(AsIntPair(v));
        case T::IntPairList:
            return wrap(AsList<Vector2Int>(v, AsIntPair));
        case T::IntList:
            return wrap(AsList<int32_t>(v, AsInt32));
        case T::Vector2:
            return wrap(AsVector2(v));
        case T::Vector2List:
            return wrap(AsList<Vector2>(v, AsVector2));
        case T::SpriteList:
        case T::TemplateList:
        case T::CategoryList:
            return wrap(AsList<std::string>(v, AsText));
        case T::ItemAmounts:
            return wrap(AsAmounts(v, "item"));
        case T::CurrencyAmounts:
            return wrap(AsAmounts(v, "currency"));
        case T::Record:
            if (!v.is_object()) return std::nullopt;
            // Kept as serialized text, which AttributeValueToJson later returns as it stands.
            return InvAttributeValue::Data(v.dump());
    }
    return std::nullopt;
}

// Here nullopt means success. Each attribute is an object whose single key is the kind and whose
// value is the data. On an error, out may already hold the attributes read before the bad one, so
// callers pass a local collection and drop it. An entry without "attributes" is valid and leaves
// out untouched.
std::optional<EntryError> ReadAttributes(const Json& entry, InvAttributeCollection& out) {
    if (!entry.contains("attributes")) return std::nullopt;
    const Json& attributes = entry["attributes"];
    if (!attributes.is_object()) return EntryError{"\"attributes\" is not an object"};
    for (const auto& [name, wrapped] : attributes.items()) {
        // Exactly one member, so begin() below has something to point at and no second kind goes
        // unnoticed.
        if (!wrapped.is_object() || wrapped.size() != 1)
            return EntryError{"attribute '" + name + "' is not an object with one member (its kind)"};
        const auto kind = wrapped.begin();
        InvAttributeType type{};
        if (!InvAttributeTypeFromName(kind.key(), type))
            return EntryError{"attribute '" + name + "' has the unknown kind '" + kind.key() + "'"};
        auto data = ConvertValue(type, kind.value());
        if (!data) return EntryError{"attribute '" + name + "' is not a valid " + kind.key()};
        out.Set(name, InvAttributeValue(type, std::move(*data)));
    }
    return std::nullopt;
}

// The two members every entry must carry. 0 and the empty name mean not read yet; neither is a
// valid value.
struct Identity {
    uint32_t id = 0;
    std::string name;
};

std::optional<EntryError> ReadIdentity(const Json& entry, Identity& out) {
    if (!entry.is_object()) return EntryError{"not an object"};
    // The name is stored before the ID is examined, so ForEach can still put it in the message
    // when the ID is bad.
    if (entry.contains("name") && entry["name"].is_string()) out.name = entry["name"].get<std::string>();
    if (out.name.empty()) return EntryError{"no \"name\""};
    // The type is confirmed before the number is read. The comparison is made in 64 bits because
    // 4294967296 cut down to 32 bits would be 0; the valid range is 1 to 4294967295.
    if (!entry.contains("id") || !entry["id"].is_number_unsigned() || entry["id"].get<uint64_t>() == 0 ||
        entry["id"].get<uint64_t>() > std::numeric_limits<uint32_t>::max())
        return EntryError{"no positive 32-bit \"id\""};
    out.id = static_cast<uint32_t>(entry["id"].get<uint64_t>());
    return std::nullopt;
}

// Does the work of one load. The database and the source name are borrowed, so both must outlive
// Run; the source name appears only in log messages.
class Loader {
public:
    Loader(InvDatabase& db, std::string_view source) : db_(db), source_(source) {}

    void Run(const Json& root) {
        ForEach(root, "categories", [this](const Json& e, const Identity& id) { Category(e, id); });
        ForEach(root, "currencies", [this](const Json& e, const Identity& id) { Currency(e, id); });
        // Parents are linked in a second walk over the same JSON, once every usable category and
        // currency exists, so an entry may name a parent that is listed after it.
        LinkCategories(root);
        LinkCurrencies(root);
        ForEach(root, "items", [this](const Json& e, const Identity& id) { Item(e, id); });
        // Recipes look up definitions by name and take their default items, so the items must be
        // complete by now.
        ForEach(root, "recipes", [this](const Json& e, const Identity& id) { Recipe(e, id); });
        // Comes last because a category's attribute may name an item that was not there yet when
        // the category was read.
        CheckReferences();
    }

private:
    // Returns void so that the readers, void themselves, can log and leave in one return
    // statement.
    void Fail(std::string_view kind, const std::string& label, const std::string& why) {
        Log::Error("Inventory " + std::string(source_) + ": " + std::string(kind) + " " + label + " skipped: " + why);
    }

    template <class F>
    void ForEach(const Json& root, const char* key, F&& read) {
        // A missing list counts as an empty one and is not reported.
        if (!root.contains(key)) return;
        if (!root[key].is_array()) {
            Log::Error("Inventory " + std::string(source_) + ": \"" + key + "\" is not a list");
            return;
        }
        size_t index = 0;
        for (const Json& entry : root[key]) {
            Identity identity;
            // Counts from 0 and includes refused entries, so "#2" in the log is the third element
            // of the JSON array.
            const std::string label = Concat("#", index++);
            if (auto error = ReadIdentity(entry, identity)) {
                Fail(key, label + (identity.name.empty() ? "" : " '" + identity.name + "'"), error->message);
                continue;
            }
            read(entry, identity);
        }
    }

    void Category(const Json& e, const Identity& id) {
        InvAttributeCollection attributes;
        // Attributes are read before AddCategory, so a bad one leaves no half-built category
        // behind.
        if (auto error = ReadAttributes(e, attributes)) return Fail("category", "'" + id.name + "'", error->message);
        InvItemCategory* category = db_.AddCategory(id.id, id.name);
        if (!category) return Fail("category", "'" + id.name + "'", "its ID or name is taken");
        category->OwnAttributes() = std::move(attributes);
    }

    void Currency(const Json& e, const Identity& id) {
        // Refuses 0, negative and fractional rates before the currency is added. The rate is not
        // stored here; LinkCurrencies sets it together with the parent.
        if (e.contains("rate") && !(e["rate"].is_number_unsigned() && e["rate"].get<uint64_t>() > 0))
            return Fail("currency", "'" + id.name + "'", "\"rate\" is not a positive whole number");
        if (!db_.AddCurrency(id.id, id.name)) Fail("currency", "'" + id.name + "'", "its ID or name is taken");
    }

    void LinkCategories(const Json& root) {
        if (!root.contains("categories") || !root["categories"].is_array()) return;
        for (const Json& e : root["categories"]) {
            // This walks the raw JSON again, so entries without a usable name, already reported by
            // ForEach, come by a second time and are passed over quietly.
            if (!e.is_object() || !e.contains("name") || !e["name"].is_string() || !e.contains("parents")) continue;
            InvItemCategory* child = db_.MutableCategory(e["name"].get<std::string>());
            if (!child) continue;
            if (!e["parents"].is_array()) {
                Log::Error("Inventory " + std::string(source_) + ": category '" + child->name() +
                           "': \"parents\" is not a list");
                continue;
            }
            // A bad parent costs only that one link; the others in the list are still added.
            for (const Json& p : e["parents"]) {
                InvItemCategory* parent = p.is_string() ? db_.MutableCategory(p.get<std::string>()) : nullptr;
                if (!parent) {
                    Log::Error("Inventory " + std::string(source_) + ": category '" + child->name() +
                               "': unknown parent " + p.dump());
                } else if (parent->IsOrDescendsFrom(*child)) {
                    // The parent is the child itself or already lies below it, so the link would
                    // close a loop. Links made earlier in this pass count: if A names B and B then
                    // names A, the first link stays and the second is refused.
                    Log::Error("Inventory " + std::string(source_) + ": category '" + child->name() + "': parent '" +
                               parent->name() + "' would make a cycle");
                } else {
                    child->AddParent(*parent);
                }
            }
        }
    }

    void LinkCurrencies(const Json& root) {
        if (!root.contains("currencies") || !root["currencies"].is_array()) return;
        for (const Json& e : root["currencies"]) {
            if (!e.is_object() || !e.contains("name") || !e["name"].is_string() || !e.contains("parent")) continue;
            const InvCurrency* found = db_.FindCurrency(e["name"].get<std::string>());
            if (!found) continue;
            // The database has no mutable lookup for currencies; the object itself was created
            // non-const by AddCurrency.
            auto* child = const_cast<InvCurrency*>(found);
            const InvCurrency* parent =
                e["parent"].is_string() ? db_.FindCurrency(e["parent"].get<std::string>()) : nullptr;
            bool cycle = false;
            // Climbs from the proposed parent to the top of its chain; meeting the child on the
            // way, or at once when a currency names itself, means a loop. The climb ends because
            // each earlier link passed this same test.
            for (const InvCurrency* c = parent; c; c = c->Parent()) cycle = cycle || c == child;
            if (!parent || cycle) {
                Log::Error("Inventory " + std::string(source_) + ": currency '" + child->name() + "': parent " +
                           e["parent"].dump() + (cycle ? " would make a cycle" : " is unknown"));
                continue;
            }
            // A currency with a parent but no "rate" is linked at rate 1.
            const uint64_t rate = e.contains("rate") && e["rate"].is_number_unsigned() ? e["rate"].get<uint64_t>() : 1;
            child->SetParent(parent, rate);
        }
    }

    void Item(const Json& e, const Identity& id) {
        const std::string label = "'" + id.name + "'";
        const InvItemCategory* category = nullptr;
        if (e.contains("category")) {
            if (!e["category"].is_string()) return Fail("item", label, "\"category\" is not a text");
            category = db_.FindCategory(e["category"].get<std::string>());
            if (!category) return Fail("item", label, "unknown category '" + e["category"].get<std::string>() + "'");
        }
        // Limit for an item that gives no "stack".
        int32_t stack = 99;
        if (e.contains("stack")) {
            auto s = AsInt32(e["stack"]);
            if (!s || *s < 1) return Fail("item", label, "\"stack\" is not a whole number of at least 1");
            stack = *s;
        }
        if (e.contains("mutable") && !e["mutable"].is_boolean())
            return Fail("item", label, "\"mutable\" is not true or false");
        InvAttributeCollection attributes;
        if (auto error = ReadAttributes(e, attributes)) return Fail("item", label, error->message);
        // The other checks of the entry come before this call, so a refused item leaves no
        // definition in the database.
        InvItemDefinition* definition = db_.AddDefinition(id.id, id.name, category);
        if (!definition) return Fail("item", label, "its ID or name is taken");
        definition->SetStackSizeLimit(stack);
        definition->SetMutable(e.value("mutable", false));
        definition->OwnAttributes() = std::move(attributes);
        // Built after the limit, the mutable flag and the attributes are set, so the InvItem
        // constructor is given a finished definition. Amounts later fetches the default item for
        // recipes.
        definition->SetDefaultItem(std::make_shared<InvItem>(definition->ID(), *definition));
    }

    // A missing key gives an empty list, so a recipe may leave out either side. nullopt is kept
    // for bad data, with the reason in why; one unknown item or one amount below 1 refuses the
    // whole list.
    std::optional<InvItemAmounts> Amounts(const Json& e, const char* key, std::string& why) {
        InvItemAmounts out;
        if (!e.contains(key)) return out;
        auto named = AsAmounts(e[key], "item");
        if (!named) {
            why = std::string("\"") + key + "\" is not a list of {\"item\", \"amount\"}";
            return std::nullopt;
        }
        for (const auto& n : *named) {
            const InvItemDefinition* definition = db_.FindDefinition(n.name);
            if (!definition) {
                why = "unknown item '" + n.name + "' in \"" + key + "\"";
                return std::nullopt;
            }
            if (n.amount <= 0) {
                why = "amount of '" + n.name + "' in \"" + key + "\" is not positive";
                return std::nullopt;
            }
            out.Add({definition->DefaultItem(), n.amount});
        }
        return out;
    }

    void Recipe(const Json& e, const Identity& id) {
        std::string why;
        auto ingredients = Amounts(e, "ingredients", why);
        // The output is read only when the ingredients were good, so why still holds the first
        // problem when Fail prints it.
        auto output = ingredients ? Amounts(e, "output", why) : std::nullopt;
        if (!ingredients || !output) return Fail("recipe", "'" + id.name + "'", why);
        InvCraftingRecipe* recipe = db_.AddRecipe(id.id, id.name);
        if (!recipe) return Fail("recipe", "'" + id.name + "'", "its ID or name is taken");
        recipe->SetIngredients(std::move(*ingredients));
        recipe->SetDefaultOutput(std::move(*output));
    }

    // Names inside attribute values resolve when read; a typo is reported now, at load.
    void CheckReferences() {
        // Only reports: the attribute and its owner stay in the database with the unresolved name.
        auto check = [this](const std::string& owner, const InvAttributeCollection& attributes) {
            for (const auto& entry : attributes.values()) {
                const std::string& name = entry.first;
                const auto& value = entry.second;
                auto unknown = [&](std::string_view what, const std::string& target) {
                    Log::Error("Inventory " + std::string(source_) + ": " + owner + " attribute '" + name +
                               "' refers to the unknown " + std::string(what) + " '" + target + "'");
                };
                // The results of As are dereferenced without a null test. That holds because
                // ReadAttributes stores what ConvertValue made for the same kind, so kind and C++
                // type agree.
                switch (value.type()) {
                    case InvAttributeType::ItemDefinition:
                        if (!db_.FindDefinition(*value.As<std::string>())) unknown("item", *value.As<std::string>());
                        break;
                    case InvAttributeType::CategoryList:
                        for (const auto& n : *value.As<std::vector<std::string>>())
                            if (!db_.FindCategory(n)) unknown("category", n);
                        break;
                    case InvAttributeType::ItemAmounts:
                        for (const auto& a : *value.As<std::vector<InvNamedAmount>>())
                            if (!db_.FindDefinition(a.name)) unknown("item", a.name);
                        break;
                    case InvAttributeType::CurrencyAmounts:
                        for (const auto& a : *value.As<std::vector<InvNamedAmount>>())
                            if (!db_.FindCurrency(a.name)) unknown("currency", a.name);
                        break;
                    default:
                        break;
                }
            }
        };
        // Recipes are not walked, since Amounts has already resolved their item names.
        for (const auto& c : db_.Categories()) check("category '" + c->name() + "'", c->OwnAttributes());
        for (const auto& d : db_.Definitions()) check("item '" + d->name() + "'", d->OwnAttributes());
    }

    InvDatabase& db_;
    std::string_view source_;
};

}  // namespace

// The result is not null even on failure: unreadable text gives an empty database and a log line.
std::shared_ptr<InvDatabase> InvDatabaseLoader::LoadFromText(std::string_view jsonText, std::string_view sourceName) {
    auto db = std::make_shared<InvDatabase>();
    // The engine's parser bounds nesting; only text it accepts reaches the tree reader.
    engine::json::JsonValue probe;
    std::string error;
    if (!engine::json::ParseJson(jsonText, probe, error)) {
        Log::Error("Inventory " + std::string(sourceName) + " is not valid JSON: " + error);
        return db;
    }
    // The false turns off exceptions, so a failed parse comes back as a discarded value, which the
    // next line tests.
    const nlohmann::json root = nlohmann::json::parse(jsonText, nullptr, false);
    if (root.is_discarded() || !root.is_object()) {
        Log::Error("Inventory " + std::string(sourceName) + " is not a JSON object");
        return db;
    }
    Loader(*db, sourceName).Run(root);
    return db;
}

// Reads one value whose kind is given separately. out is written only when the result is true.
bool InvDatabaseLoader::ParseAttributeValue(std::string_view kind, std::string_view valueJson, InvAttributeValue& out,
                                            std::string& error) {
    InvAttributeType type{};
    if (!InvAttributeTypeFromName(kind, type)) {
        error = "unknown kind '" + std::string(kind) + "'";
        return false;
    }
    // The commonest saved values, a whole number and a plain ASCII text, read without a parser.
    // JSON has no leading zeros ("007") nor a plus sign; those go to the parser.
    const std::string_view digits = !valueJson.empty() && valueJson[0] == '-' ? valueJson.substr(1) : valueJson;
    // "-12" leaves the digits "12" and passes, while a lone "-" leaves none and goes on to the
    // parser. The size test lets a single "0" through.
    if (type == InvAttributeType::Int && !digits.empty() && digits[0] >= '0' && digits[0] <= '9' &&
        (digits[0] != '0' || digits.size() == 1)) {
        int32_t number = 0;
        const char* end = valueJson.data() + valueJson.size();
        const auto [ptr, ec] = std::from_chars(valueJson.data(), end, number);
        // ptr stops short of end for "1.5", and ec reports a number beyond int32. Neither is
        // refused here; the parser and ConvertValue below decide.
        if (ec == std::errc() && ptr == end) {
            out = InvAttributeValue::FromInt(number);
            return true;
        }
    }
    // The length test matters because a single quote character would be both front and back.
    if (type == InvAttributeType::Text && valueJson.size() >= 2 && valueJson.front() == '"' &&
        valueJson.back() == '"') {
        const std::string_view inner = valueJson.substr(1, valueJson.size() - 2);
        // Without quotes, backslashes or control characters inside, the JSON form equals the
        // content, so cutting off the outer quotes is enough. Escapes and non-ASCII bytes go to
        // the parser.
        if (std::all_of(inner.begin(), inner.end(),
                        [](char c) { return c >= 0x20 && c < 0x7F && c != '"' && c != '\\'; })) {
            out = InvAttributeValue::FromText(std::string(inner));
            return true;
        }
    }
    engine::json::JsonValue probe;
    // A syntax error is returned with the parser's own message; the one below is for valid JSON
    // that does not fit the kind.
    if (!engine::json::ParseJson(valueJson, probe, error)) return false;
    const Json value = Json::parse(valueJson, nullptr, false);
    auto data = value.is_discarded() ? std::nullopt : ConvertValue(type, value);
    if (!data) {
        error = "not a valid " + std::string(kind);
        return false;
    }
    out = InvAttributeValue(type, std::move(*data));
    return true;
}

// Writes the bare value in the form ConvertValue reads. The kind is not included, so whoever
// stores the text must keep the kind too in order to read it back with ParseAttributeValue.
std::string InvDatabaseLoader::AttributeValueToJson(const InvAttributeValue& value) {
    // A record is already JSON text; the visit below would wrap it in quotes and escape it.
    if (value.type() == InvAttributeType::Record) {
        const auto* text = value.As<std::string>();
        return text ? *text : "{}";
    }
    Json out;
    std::visit(
        [&](const auto& v) {
            using V = std::decay_t<decltype(v)>;
            // Vectors and named amounts are spelled out member by member; the remaining types go
            // to the last branch, where the JSON library converts them itself.
            if constexpr (std::is_same_v<V, Vector2Int>) {
                out = Json::array({v.x, v.y});
            } else if constexpr (std::is_same_v<V, Vector2>) {
                out = Json::array({v.x, v.y});
            } else if constexpr (std::is_same_v<V, std::vector<Vector2Int>> ||
                                 std::is_same_v<V, std::vector<Vector2>>) {
                out = Json::array();
                for (const auto& e : v) out.push_back(Json::array({e.x, e.y}));
            } else if constexpr (std::is_same_v<V, std::vector<InvNamedAmount>>) {
                // Both amount kinds share one C++ type, so only the kind tells which member name
                // to write.
                const char* key = value.type() == InvAttributeType::CurrencyAmounts ? "currency" : "item";
                out = Json::array();
                for (const auto& e : v) {
                    Json entry{{key, e.name}, {"amount", e.amount}};
                    // Left out when 0, the value AsAmounts gives for an absent itemID, so writing
                    // and reading back agree.
                    if (e.itemID != 0) entry["itemID"] = e.itemID;
                    out.push_back(std::move(entry));
                }
            } else {
                out = v;
            }
        },
        value.data());
    return out.dump();
}

// The path doubles as the source name in later log messages. A missing resource gives an empty
// database, not null.
std::shared_ptr<InvDatabase> InvDatabaseLoader::LoadResource(const std::string& path) {
    const std::optional<std::string> text = Content::LoadText(path);
    if (!text) {
        Log::Error("Inventory: the item database \"" + path + "\" could not be found");
        return std::make_shared<InvDatabase>();
    }
    return LoadFromText(*text, path);
}

}  // namespace engine
