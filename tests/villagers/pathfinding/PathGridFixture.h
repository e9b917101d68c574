#pragma once

#include <string>
#include <vector>

#include "platform/engine/Content.h"
#include "platform/engine/GameObject.h"
#include "tests/support/EngineFixture.h"
#include "world/grid/GridPropertiesManager.h"

namespace pathtest {

// A scene's grid asset drawn as text, one string a row, row index = y, column = x:
// '.' a plain cell, 'p' a path cell, '#' a villager obstacle, ' ' a cell without a record.
inline std::string GridAsset(const std::string& scene, const std::vector<std::string>& rows, int originX = 0,
                             int originY = 0) {
    const size_t width = rows.empty() ? 0 : rows.front().size();
    std::string cells;
    auto add = [&](size_t x, size_t y, const char* property) {
        if (!cells.empty()) cells += ",";
        cells += "{\"x\": " + std::to_string(static_cast<int>(x) + originX) +
                 ", \"y\": " + std::to_string(static_cast<int>(y) + originY) + ", \"gridBoolProperty\": \"" + property +
                 "\", \"gridBoolValue\": true}";
    };
    for (size_t y = 0; y < rows.size(); ++y)
        for (size_t x = 0; x < rows[y].size(); ++x) {
            const char c = rows[y][x];
            if (c == ' ') continue;
            add(x, y, "CanDropItem");
            if (c == 'p') add(x, y, "IsPath");
            if (c == '#') add(x, y, "IsNPCobstacle");
        }
    return "{\"sceneName\": \"" + scene + "\", \"gridWidth\": " + std::to_string(width) +
           ", \"gridHeight\": " + std::to_string(rows.size()) + ", \"originX\": " + std::to_string(originX) +
           ", \"originY\": " + std::to_string(originY) + ", \"gridPropertyList\": [" + cells + "]}";
}

// A fresh engine with a grid manager seeded from the assets registered before Start.
class PathGridTest : public testsupport::EngineTest {
protected:
    void AddScene(const std::string& scene, const std::vector<std::string>& rows, int originX = 0, int originY = 0) {
        engine::Content::RegisterResource("Data/Maps/" + scene + ".json", GridAsset(scene, rows, originX, originY));
    }

    GridPropertiesManager* StartGrid() {
        grid = engine::GameObject::Create("GridPropertiesManager")->AddComponent<GridPropertiesManager>();
        grid->SetISaveableUniqueID("grid-manager");
        grid->InitialiseGridProperties();
        return grid;
    }

    // The record's own cell, as placed objects change it.
    std::shared_ptr<GridPropertyDetails> RecordCell(const std::string& scene, int x, int y) {
        SceneSave* record = grid->GetSceneSave(scene);
        return record && record->gridPropertyDetailsDictionary ? record->gridPropertyDetailsDictionary->Get(x, y)
                                                               : nullptr;
    }

    GridPropertiesManager* grid = nullptr;
};

}  // namespace pathtest
