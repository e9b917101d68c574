#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/engine/Dictionary.h"
#include "platform/inventory/InvIdAmountRecord.h"

// The live cell records of one scene's grid; defined by the grid.
class GridPropertyDetailsMap;

// The money record that rides in every scene record.
struct CurrencyOwnerSaveData {
    static constexpr std::string_view TypeName = "CurrencyOwnerSaver+CurrencyOwnerSaveData";
    std::optional<std::vector<engine::InvIdAmountRecord>> CurrencyAmounts;
    template <class V>
    void Visit(V& v) {
        v("CurrencyAmounts", CurrencyAmounts);
    }
};

// One scene's data of one saveable. Every map starts absent; writers create it on first use.
class SceneSave {
public:
    using BoolMap = engine::Dictionary<std::string, bool>;
    using StringMap = engine::Dictionary<std::string, std::string>;
    using IntMap = engine::Dictionary<std::string, int32_t>;
    using IntArrayMap = engine::Dictionary<std::string, std::vector<int32_t>>;

    std::optional<BoolMap> boolDictionary;
    std::optional<StringMap> stringDictionary;
    std::optional<IntMap> intDictionary;
    std::optional<IntArrayMap> intArrayDictionary;
    // The grid's live cells; kept in memory only, never written to the file.
    std::shared_ptr<GridPropertyDetailsMap> gridPropertyDetailsDictionary;
    CurrencyOwnerSaveData currencyOwnerSaveData;

    BoolMap& Bools() { return boolDictionary ? *boolDictionary : boolDictionary.emplace(); }
    StringMap& Strings() { return stringDictionary ? *stringDictionary : stringDictionary.emplace(); }
    IntMap& Ints() { return intDictionary ? *intDictionary : intDictionary.emplace(); }
    IntArrayMap& IntArrays() { return intArrayDictionary ? *intArrayDictionary : intArrayDictionary.emplace(); }
};

// One saveable's data: a scene record per scene key.
class GameObjectSave {
public:
    GameObjectSave() = default;
    explicit GameObjectSave(engine::Dictionary<std::string, SceneSave> data) : sceneData(std::move(data)) {}
    engine::Dictionary<std::string, SceneSave> sceneData;
};

// The root of the save file: every saveable's record by unique ID (a record may be null).
class GameSave {
public:
    engine::Dictionary<std::string, std::shared_ptr<GameObjectSave>> gameObjectData;

    // Diagnostic listing of the whole tree; nothing in the game depends on it.
    std::string ToString() const;

    // Set by the subsystems that own these records, so that the listing can show them.
    // The item saver's payload (a non-blank text) -> its decoded block, every line ending in "\n".
    static std::function<std::string(const std::string& payload)> describeItemSaverRecord;
    // A scene's live cells -> (cell text, record text) per cell, in the map's order.
    static std::function<std::vector<std::pair<std::string, std::string>>(const GridPropertyDetailsMap&)>
        describeGridCells;
};
