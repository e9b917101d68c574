#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/save/GameSave.h"
#include "world/grid/GridPropertyDetailsMap.h"
#include "world/grid/SO_GridProperties.h"

// The text form of a scene's cells inside its SceneSave: nine strings, one item per cell each,
// in the cell map's order.
class GridSaveStrings {
public:
    static constexpr std::string_view TRUE = "+";
    static constexpr std::string_view FALSE = "-";
    static constexpr std::string_view NEXT_VARIABLE = "|";
    static constexpr std::string_view NEXT_ENTRY = ",";
    static constexpr std::string_view EMPTY = "?";

    static constexpr std::string_view DICT_GRID_KEY = "gC";
    static constexpr std::string_view DICT_GRID_IS_NPC_OBSTACLE = "gobst";
    static constexpr std::string_view DICT_GRID_IS_PATH = "gpth";
    static constexpr std::string_view DICT_GRID_CAN_DROP_ITEM = "gdrp";
    static constexpr std::string_view DICT_GRID_CAN_PLACE_FURNITURE = "gfrn";
    static constexpr std::string_view DICT_GRID_DIGGABLE = "gdig";
    static constexpr std::string_view DICT_GRID_DAYS_SINCE_DUG = "gdd";
    static constexpr std::string_view DICT_GRID_DAYS_SINCE_WATERED = "gdw";
    static constexpr std::string_view DICT_GRID_PLANT = "gpd";

    static constexpr std::string_view IS_FIRST_TIME_SCENE_LOADED = "isFirstTimeSceneLoaded";

    // Replaces the record's strings with those of the cells. The asset (null when the scene has
    // none) decides what is left out; with noTilesToSave nothing changes.
    static void SaveGridPropertiesUsingStringDictionary(const SO_GridProperties* asset, SceneSave& record,
                                                        const GridPropertyDetailsMap& cells);
    // The same after calling beforeWriting on each cell (also when nothing is written).
    using CellVisitor = std::function<void(GridPropertyDetails&)>;
    static void SaveGridPropertiesUsingStringDictionary(const SO_GridProperties* asset, SceneSave& record,
                                                        const GridPropertyDetailsMap& cells,
                                                        const CellVisitor& beforeWriting);
    // The same with the night's change made to each cell the asset made diggable: its crop
    // grows, and it dries, or the rain waters it when dug. The change and the strings take one
    // walk over the cells.
    struct Night {
        float chanceToGrowOneMoreDay = 0;
        bool rain = false;
    };
    static void SaveGridPropertiesUsingStringDictionary(const SO_GridProperties* asset, SceneSave& record,
                                                        const GridPropertyDetailsMap& cells, const Night& night);

    // New cells rebuilt from the strings and the asset. Without strings, a fresh copy of the
    // authored cells (null when there are none or the asset is procedural). Damaged strings are
    // logged; the items they spoil keep their authored values and the rest loads.
    static std::shared_ptr<GridPropertyDetailsMap> LoadGridPropertiesUsingStringDictionary(
        const SO_GridProperties* asset, const SceneSave::StringMap* strings,
        const GridPropertyDetailsMap* authoredCells);

    // Applies every authored entry to its cell's record. Cells the map lacks are appended as new
    // records; returns how many were.
    static size_t SetInitialPropertiesWhenLoading(GridPropertyDetailsMap& cells, const SO_GridProperties& asset);

    // Reads "gobst", "gpth" and "gdrp" into the listed cells (null entries are skipped).
    static void LoadBoolsFromString(const SceneSave::StringMap& strings,
                                    const std::vector<std::shared_ptr<GridPropertyDetails>>& cells);
};
