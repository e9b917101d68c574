#include "core/save/SaveFileFormat.h"

#include <new>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <unordered_set>
#include <utility>

#include "core/save/SaveFileDirectReader.h"
#include "core/save/SaveFileTypes.h"
#include "platform/serialization/nrbf/Libraries.h"
#include "platform/serialization/nrbf/NrbfReader.h"
#include "platform/serialization/nrbf/NrbfWriter.h"
#include "platform/serialization/nrbf/StringDictionary.h"
#include "platform/serialization/nrbf/Utf8.h"

namespace {

using namespace engine::nrbf;
using namespace savefile;

// ---- writing ----

class EncodeError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The graph only lives while the save it was built from does, so texts are referred to in place.
Value TextOf(const std::string& text) {
    return Value::SharedString(std::shared_ptr<const std::string>(std::shared_ptr<const std::string>(), &text));
}

// The writer replaces invalid UTF-8 as .NET would decode it; two keys must not become one.
void CheckKeysStayDistinct(const std::vector<DictionaryEntry>& entries, std::string_view mapName) {
    std::unordered_set<std::string> keys;
    for (const DictionaryEntry& entry : entries) {
        if (!keys.insert(SanitizeUtf8(entry.key)).second) {
            throw EncodeError("two keys of " + std::string(mapName) +
                              " are the same text once their invalid UTF-8 is replaced");
        }
    }
}

template <class V, class F>
InstancePtr MapOf(const engine::Dictionary<std::string, V>& map, const TypeSpec& valueType, std::string_view mapName,
                  F&& valueOf) {
    std::vector<DictionaryEntry> entries;
    entries.reserve(map.size());
    bool cleanKeys = true;
    map.ForEach([&](const std::string& key, const V& value) {
        cleanKeys = cleanKeys && IsValidUtf8(key);
        entries.push_back({key, valueOf(value)});
    });
    if (!cleanKeys) CheckKeysStayDistinct(entries, mapName);
    return MakeStringDictionary(valueType, std::move(entries), map.everHeldEntries());
}

template <class V, class F>
Value OptionalMapOf(const std::optional<engine::Dictionary<std::string, V>>& map, const TypeSpec& valueType,
                    std::string_view mapName, F&& valueOf) {
    if (!map) return Value();
    return Value(MapOf(*map, valueType, mapName, std::forward<F>(valueOf)));
}

Value MoneyGraph(const CurrencyOwnerSaveData& money) {
    const SaveTypes& t = Types();
    Value amounts;
    if (money.CurrencyAmounts) {
        std::vector<Value> records;
        records.reserve(money.CurrencyAmounts->size());
        for (const engine::InvIdAmountRecord& record : *money.CurrencyAmounts) {
            records.emplace_back(MakeInstance(
                t.idAmountLayout, {Value::UInt32(record.ID), Value::Int32(record.Amount), TextOf(record.name)}, true));
        }
        amounts = Value(MakeArray(t.idAmount, std::move(records)));
    }
    return Value(MakeInstance(t.moneyLayout, {std::move(amounts)}, true));
}

Value SceneGraph(const SceneSave& scene) {
    const SaveTypes& t = Types();
    std::vector<Value> members;
    members.reserve(5);
    members.push_back(
        OptionalMapOf(scene.boolDictionary, t.boolean, "a boolDictionary", [](bool v) { return Value::Boolean(v); }));
    members.push_back(OptionalMapOf(scene.stringDictionary, t.text, "a stringDictionary",
                                    [](const std::string& v) { return TextOf(v); }));
    members.push_back(
        OptionalMapOf(scene.intDictionary, t.int32, "an intDictionary", [](int32_t v) { return Value::Int32(v); }));
    members.push_back(OptionalMapOf(scene.intArrayDictionary, t.intArray, "an intArrayDictionary",
                                    [](const std::vector<int32_t>& v) { return Value(MakeInt32Array(v)); }));
    // The grid's live cells stay in memory: the class has no member for them.
    members.push_back(MoneyGraph(scene.currencyOwnerSaveData));
    return Value(MakeInstance(t.sceneLayout, std::move(members)));
}

Value GameObjectGraph(const std::shared_ptr<GameObjectSave>& record) {
    if (!record) return Value();
    const SaveTypes& t = Types();
    return Value(
        MakeInstance(t.gameObjectLayout, {Value(MapOf(record->sceneData, t.scene, "a sceneData", SceneGraph))}));
}

// About the file's size, so the writer takes its room once: every text and key with a record's
// worth of framing each.
size_t EstimatedBytes(const GameSave& save) {
    constexpr size_t FRAMING = 32;
    size_t total = 4096;
    save.gameObjectData.ForEach([&](const std::string& id, const std::shared_ptr<GameObjectSave>& record) {
        total += id.size() + FRAMING;
        if (!record) return;
        record->sceneData.ForEach([&](const std::string& name, const SceneSave& scene) {
            total += name.size() + 8 * FRAMING;
            if (scene.boolDictionary)
                scene.boolDictionary->ForEach([&](const std::string& k, bool) { total += k.size() + FRAMING; });
            if (scene.stringDictionary)
                scene.stringDictionary->ForEach(
                    [&](const std::string& k, const std::string& v) { total += k.size() + v.size() + FRAMING; });
            if (scene.intDictionary)
                scene.intDictionary->ForEach([&](const std::string& k, int32_t) { total += k.size() + FRAMING; });
            if (scene.intArrayDictionary)
                scene.intArrayDictionary->ForEach([&](const std::string& k, const std::vector<int32_t>& v) {
                    total += k.size() + 4 * v.size() + FRAMING;
                });
        });
    });
    return total;
}

Value SaveGraph(const GameSave& save) {
    const SaveTypes& t = Types();
    return Value(MakeInstance(t.gameSaveLayout,
                              {Value(MapOf(save.gameObjectData, t.gameObject, "gameObjectData", GameObjectGraph))}));
}

// ---- reading ----

class ShapeError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Where a value sits in the tree; spelled out only for an error text.
struct Where {
    const Where* parent = nullptr;
    std::string_view member;
    const std::string* key = nullptr;  // a map's key, or an array's index when `index` is set
    bool index = false;

    Where Member(std::string_view name) const { return {this, name, nullptr, false}; }
    Where Key(const std::string& k) const { return {this, {}, &k, false}; }
    Where Index(const std::string& i) const { return {this, {}, &i, true}; }

    std::string Text() const {
        std::string out = parent ? parent->Text() : std::string();
        if (!member.empty()) {
            if (!out.empty()) out += '.';
            out += member;
        }
        if (key) out += index ? "[" + *key + "]" : "['" + *key + "']";
        return out;
    }
};

std::string Describe(const Value& value) {
    switch (value.GetKind()) {
        case Value::Kind::Null:
            return "null";
        case Value::Kind::Primitive:
            return std::string("a ") + PrimitiveTypeName(value.GetPrimitiveType());
        case Value::Kind::String:
            return "a string";
        case Value::Kind::Array:
            return "an array";
        case Value::Kind::Instance:
            return "a '" + value.AsInstance()->ClassName() + "'";
    }
    return "something else";
}

[[noreturn]] void Mismatch(const Where& where, const Value& value, std::string_view expected) {
    throw ShapeError(where.Text() + " is " + Describe(value) + ", not " + std::string(expected));
}

const ClassInstance& InstanceOf(const Value& value, std::string_view className, const Where& where) {
    const ClassInstance* instance = value.AsInstance();
    if (!instance || instance->ClassName() != className) Mismatch(where, value, "a '" + std::string(className) + "'");
    return *instance;
}

const Value& MemberOf(const ClassInstance& instance, std::string_view name, const Where& where) {
    const Value* value = instance.Get(name);
    if (!value)
        throw ShapeError(where.Text() + ": class '" + instance.ClassName() + "' has no member '" + std::string(name) +
                         "'");
    return *value;
}

struct MapEntries {
    std::vector<DictionaryEntry> entries;
    bool allocated = false;
};

// Null for an absent map.
std::optional<MapEntries> EntriesOf(const Value& value, const std::string& className, const Where& where) {
    if (value.IsNull()) return std::nullopt;
    const ClassInstance& dictionary = InstanceOf(value, className, where);
    auto entries = ReadStringDictionary(value);
    if (!entries) throw ShapeError(where.Text() + ": " + entries.Error());
    const Value* pairs = dictionary.Get("KeyValuePairs");
    return MapEntries{std::move(entries.Get()), pairs && !pairs->IsNull()};
}

// A map that held entries keeps its storage once they are gone; the file tells the two apart.
template <class V>
void MarkAllocated(engine::Dictionary<std::string, V>& map) {
    map.Add(std::string(), V{});
    map.Remove(std::string());
}

template <class V, class F>
void Fill(engine::Dictionary<std::string, V>& map, MapEntries& read, const Where& where, F&& convert) {
    for (DictionaryEntry& entry : read.entries) {
        map.Add(entry.key, convert(entry.value, where.Key(entry.key)));
    }
    if (read.allocated && read.entries.empty()) MarkAllocated(map);
}

template <class V, class F>
void ReadOptionalMap(std::optional<engine::Dictionary<std::string, V>>& map, const ClassInstance& holder,
                     std::string_view member, const std::string& className, const Where& where, F&& convert) {
    const Where at = where.Member(member);
    std::optional<MapEntries> read = EntriesOf(MemberOf(holder, member, where), className, at);
    if (!read) return;
    Fill(map.emplace(), *read, at, std::forward<F>(convert));
}

bool BoolOf(const Value& value, const Where& where) {
    const bool* v = value.Get<bool>();
    if (!v) Mismatch(where, value, "a bool");
    return *v;
}

int32_t IntOf(const Value& value, const Where& where) {
    const int32_t* v = value.Get<int32_t>();
    if (!v) Mismatch(where, value, "an int32");
    return *v;
}

std::string StringOf(const Value& value, const Where& where) {
    if (value.IsNull()) return {};
    const std::string* v = value.AsString();
    if (!v) Mismatch(where, value, "a string");
    return *v;
}

const ArrayValue* ListOf(const Value& value, const Where& where) {
    if (value.IsNull()) return nullptr;
    const ArrayValue* array = value.AsArray();
    if (!array || array->shape != BinaryArrayType::Single || array->lengths.size() != 1) {
        Mismatch(where, value, "a one-dimensional array");
    }
    return array;
}

std::vector<int32_t> IntListOf(const Value& value, const Where& where) {
    std::vector<int32_t> out;
    const ArrayValue* array = ListOf(value, where);
    if (!array) return out;
    if (array->elementType != TypeSpec::Primitive(PrimitiveType::Int32)) Mismatch(where, value, "an int32 array");
    out.reserve(array->elements.size());
    for (const Value& element : array->elements) out.push_back(IntOf(element, where));
    return out;
}

engine::InvIdAmountRecord IdAmountOf(const Value& value, const Where& where) {
    const ClassInstance& record = InstanceOf(value, ID_AMOUNT, where);
    engine::InvIdAmountRecord out;
    const Value& id = MemberOf(record, "ID", where);
    if (!id.Get<uint32_t>()) Mismatch(where.Member("ID"), id, "a uint32");
    out.ID = *id.Get<uint32_t>();
    out.Amount = IntOf(MemberOf(record, "Amount", where), where.Member("Amount"));
    out.name = StringOf(MemberOf(record, "name", where), where.Member("name"));
    return out;
}

CurrencyOwnerSaveData MoneyOf(const Value& value, const Where& where) {
    CurrencyOwnerSaveData out;
    if (value.IsNull()) return out;
    const ClassInstance& money = InstanceOf(value, MONEY, where);
    const Where at = where.Member("CurrencyAmounts");
    const ArrayValue* amounts = ListOf(MemberOf(money, "CurrencyAmounts", where), at);
    if (!amounts) return out;
    out.CurrencyAmounts.emplace().reserve(amounts->elements.size());
    for (size_t i = 0; i < amounts->elements.size(); ++i) {
        const std::string index = std::to_string(i);
        out.CurrencyAmounts->push_back(IdAmountOf(amounts->elements[i], at.Index(index)));
    }
    return out;
}

SceneSave SceneOf(const Value& value, const Where& where) {
    const SaveTypes& t = Types();
    SceneSave out;
    if (value.IsNull()) return out;
    const ClassInstance& scene = InstanceOf(value, SCENE_SAVE, where);
    ReadOptionalMap(out.boolDictionary, scene, "boolDictionary", t.boolMap, where, BoolOf);
    ReadOptionalMap(out.stringDictionary, scene, "stringDictionary", t.textMap, where,
                    [](const Value& v, const Where& w) { return StringOf(v, w); });
    ReadOptionalMap(out.intDictionary, scene, "intDictionary", t.intMap, where, IntOf);
    ReadOptionalMap(out.intArrayDictionary, scene, "intArrayDictionary", t.intArrayMap, where, IntListOf);
    out.currencyOwnerSaveData =
        MoneyOf(MemberOf(scene, "currencyOwnerSaveData", where), where.Member("currencyOwnerSaveData"));
    return out;
}

std::shared_ptr<GameObjectSave> GameObjectOf(const Value& value, const Where& where) {
    if (value.IsNull()) return nullptr;
    const ClassInstance& record = InstanceOf(value, GAME_OBJECT_SAVE, where);
    auto out = std::make_shared<GameObjectSave>();
    const Where at = where.Member("sceneData");
    std::optional<MapEntries> scenes = EntriesOf(MemberOf(record, "sceneData", where), Types().sceneMap, at);
    if (scenes) Fill(out->sceneData, *scenes, at, SceneOf);
    return out;
}

std::unique_ptr<GameSave> SaveOf(const Value& root) {
    const Where where{nullptr, GAME_SAVE, nullptr, false};
    if (!root.AsInstance() || root.AsInstance()->ClassName() != GAME_SAVE) {
        throw ShapeError("the root is " + Describe(root) + ", not a 'GameSave'");
    }
    const ClassInstance& save = *root.AsInstance();
    auto out = std::make_unique<GameSave>();
    const Where at = where.Member("gameObjectData");
    std::optional<MapEntries> records = EntriesOf(MemberOf(save, "gameObjectData", where), Types().gameObjectMap, at);
    if (records) Fill(out->gameObjectData, *records, at, GameObjectOf);
    return out;
}

}  // namespace

SaveFileFormat::Result<std::vector<uint8_t>> SaveFileFormat::Write(const GameSave& save) {
    using R = Result<std::vector<uint8_t>>;
    try {
        const Value graph = SaveGraph(save);
        // Built above as a tree about a dozen objects deep; only the comparer, which holds
        // nothing, is shared.
        auto bytes =
            NrbfWriter(WriteOptions{.expectedBytes = EstimatedBytes(save), .graphKnownSound = true}).Write(graph);
        if (!bytes) return R::Fail("the save cannot be written: " + bytes.Error());
        return R::Ok(std::move(bytes.Get()));
    } catch (const EncodeError& e) {
        return R::Fail(std::string("the save cannot be written: ") + e.what());
    } catch (const std::bad_alloc&) {
        return R::Fail("the save cannot be written: out of memory");
    }
}

namespace {

const ReadOptions& SaveReadOptions() {
    static const ReadOptions options{.acceptClass = Types().Whitelist()};
    return options;
}

}  // namespace

SaveFileFormat::Result<std::unique_ptr<GameSave>> SaveFileFormat::Read(std::span<const uint8_t> bytes) {
    if (auto save = ReadSaveDirectly(bytes, SaveReadOptions()))
        return Result<std::unique_ptr<GameSave>>::Ok(std::move(save));
    return ReadThroughGraph(bytes);
}

SaveFileFormat::Result<std::unique_ptr<GameSave>> SaveFileFormat::ReadThroughGraph(std::span<const uint8_t> bytes) {
    using R = Result<std::unique_ptr<GameSave>>;
    static const NrbfReader reader(SaveReadOptions());
    auto graph = reader.Read(bytes);
    if (!graph) return R::Fail("the save file is unreadable: " + graph.Error());
    try {
        return R::Ok(SaveOf(graph.Get()));
    } catch (const ShapeError& e) {
        return R::Fail(std::string("the save file does not hold a valid save: ") + e.what());
    } catch (const std::bad_alloc&) {
        return R::Fail("the save file cannot be read: out of memory");
    }
}
