#include "core/save/GameSave.h"

#include <string_view>

std::function<std::string(const std::string& payload)> GameSave::describeItemSaverRecord;
std::function<std::vector<std::pair<std::string, std::string>>(const GridPropertyDetailsMap&)>
    GameSave::describeGridCells;

namespace {

constexpr std::string_view ITEM_SAVER_KEY = "InventorySystemManagerItemSaver";

bool IsBlank(std::string_view text) {
    return text.find_first_not_of(" \t\n\v\f\r") == std::string_view::npos;
}

void Line(std::string& out, std::string_view text) {
    out += text;
    out += '\n';
}

void ListStrings(std::string& out, const SceneSave::StringMap& map) {
    map.ForEach([&](const std::string& key, const std::string& value) {
        Line(out, "      stringDictionary: " + key + " " + value);
        if (key.find(ITEM_SAVER_KEY) != std::string::npos && !IsBlank(value) && GameSave::describeItemSaverRecord) {
            out += GameSave::describeItemSaverRecord(value);
        }
    });
    Line(out, "");
}

void ListBools(std::string& out, const SceneSave::BoolMap& map) {
    map.ForEach([&](const std::string& key, bool value) {
        Line(out, "      boolDictionary: " + key + (value ? " True" : " False"));
    });
    Line(out, "");
}

void ListInts(std::string& out, const SceneSave::IntMap& map) {
    map.ForEach([&](const std::string& key, int32_t value) {
        Line(out, "      intDictionary: " + key + " " + std::to_string(value));
    });
    Line(out, "");
}

void ListIntArrays(std::string& out, const SceneSave::IntArrayMap& map) {
    map.ForEach([&](const std::string& key, const std::vector<int32_t>& values) {
        Line(out, "      intArrayDictionary: " + key + " System.Int32[]");
        for (size_t i = 0; i < values.size(); ++i) {
            Line(out, "         int[" + std::to_string(i) + "] " + std::to_string(values[i]));
        }
    });
    Line(out, "");
}

void ListGridCells(std::string& out, const GridPropertyDetailsMap& cells) {
    if (GameSave::describeGridCells) {
        for (const auto& [cell, record] : GameSave::describeGridCells(cells)) {
            Line(out, "      gridPropertyDetailsDictionary: " + cell + " " + record);
        }
    }
    Line(out, "");
}

void ListScene(std::string& out, const std::string& key, const SceneSave& scene) {
    Line(out, "   sceneData: " + key + "SceneSave");
    if (scene.stringDictionary) ListStrings(out, *scene.stringDictionary);
    if (scene.boolDictionary) ListBools(out, *scene.boolDictionary);
    if (scene.intDictionary) ListInts(out, *scene.intDictionary);
    if (scene.intArrayDictionary) ListIntArrays(out, *scene.intArrayDictionary);
    if (scene.gridPropertyDetailsDictionary) ListGridCells(out, *scene.gridPropertyDetailsDictionary);
    Line(out, "      currencyOwnerSaveData: " + std::string(CurrencyOwnerSaveData::TypeName));
    Line(out, "");
}

}  // namespace

std::string GameSave::ToString() const {
    std::string out;
    out.reserve(4096);
    gameObjectData.ForEach([&](const std::string& id, const std::shared_ptr<GameObjectSave>& record) {
        const std::string guidLine = "***********************GUID: " + id + " ***********************";
        Line(out, guidLine);
        // A saver with nothing to save has a null record: it lists no scenes.
        if (record) {
            record->sceneData.ForEach(
                [&](const std::string& key, const SceneSave& scene) { ListScene(out, key, scene); });
        }
        Line(out, guidLine);
        Line(out, "");
    });
    return out;
}
