#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/scenes/SceneName.h"
#include "world/grid/GridProperty.h"
#include "world/grid/GridPropertyDetailsMap.h"

// The authored grid of one scene (or of one kind of building interior).
//
// Stored as a JSON resource under "Data/Maps/":
//   {
//     "sceneName": "Scene1_Farm",                      // a SceneName member's name
//     "theSceneIsProceduralAndCanHaveMultipleInstances": false,
//     "gridWidth": 16, "gridHeight": 12, "originX": 0, "originY": 0,
//     "noTilesToSave": false, "noDiggableTiles": false, "noFurnitureTiles": false,
//     "gridPropertyList": [
//       {"x": 3, "y": 4, "gridBoolProperty": "Diggable", "gridBoolValue": true},
//       {"from": [0, 0], "to": [15, 11], "gridBoolProperty": "CanDropItem", "gridBoolValue": true}
//     ]
//   }
// Every key but "sceneName" may be left out (false, 0, empty). "gridBoolProperty" is a member
// name or its number. An area entry ("from"/"to", both corners included) stands for one entry
// per cell, x in the outer loop and y in the inner, as painted tiles are listed.
class SO_GridProperties {
public:
    static constexpr const char* RESOURCE_FOLDER = "Data/Maps/";
    // An area entry may cover at most this many cells, so a typo cannot make a huge list.
    static constexpr int64_t MAX_AREA_CELLS = 1 << 20;
    // The whole list may hold at most this many entries (areas counted cell by cell): a
    // 512 x 512 grid with four flags a cell, many times the largest scene.
    static constexpr int64_t MAX_ASSET_CELLS = 1 << 20;

    SceneName sceneName = SceneName::Scene1_Farm;
    int32_t gridWidth = 0;
    int32_t gridHeight = 0;
    int32_t originX = 0;
    int32_t originY = 0;
    bool noDiggableTiles = false;
    bool noFurnitureTiles = false;
    std::vector<GridProperty> gridPropertyList;

    bool TheSceneIsProceduralAndCanHaveMultipleInstances() const {
        return theSceneIsProceduralAndCanHaveMultipleInstances;
    }
    bool NoTilesToSave() const { return noTilesToSave; }
    bool NoDiggableTiles() const { return noDiggableTiles; }
    bool NoFurnitureTiles() const { return noFurnitureTiles; }
    void SetTheSceneIsProceduralAndCanHaveMultipleInstances(bool value) {
        theSceneIsProceduralAndCanHaveMultipleInstances = value;
    }
    void SetNoTilesToSave(bool value) { noTilesToSave = value; }

    // Becomes a copy of source under another scene; the procedural flag and noTilesToSave are
    // not copied and return to false.
    void Copy(SceneName scene, const SO_GridProperties& source);

    // Sets the current and authored value of the entry's flag on the record.
    static void InitProperty(const GridProperty& entry, GridPropertyDetails& record);
    // The authored cells, in the order each cell is first listed.
    static std::shared_ptr<GridPropertyDetailsMap> FillPropertiesDictionary(const SO_GridProperties& asset);

    // Parses one asset; null (and the reason logged, naming where) when the text is unusable.
    // A bad entry of the list is logged and left out, and so is every entry past
    // MAX_ASSET_CELLS.
    static std::shared_ptr<SO_GridProperties> FromJson(const std::string& text, const std::string& where);
    // Every readable asset under the folder, in resource path order.
    static std::vector<std::shared_ptr<SO_GridProperties>> LoadAll(const std::string& folder = RESOURCE_FOLDER);

private:
    bool theSceneIsProceduralAndCanHaveMultipleInstances = false;
    bool noTilesToSave = false;
};
