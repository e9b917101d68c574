#pragma once

// The one table of the order in which saveables load a file and store their records. The
// order is part of the save contract: a saveable reads records that lower load priorities have
// already restored (buildables find their cells in the grid, loose items their item objects),
// so a new saveable takes its row here instead of a number of its own.
namespace SavePriorities {

// Lower loads first.
namespace Load {
inline constexpr int ITEM_OBJECTS = -20000;
inline constexpr int RECIPES_AND_FISHING_RECORDS = -10500;
inline constexpr int INVENTORIES = -10100;
inline constexpr int GRID_ORDER = -10090;
inline constexpr int HOTBAR = -10050;
inline constexpr int GRID = -10012;
inline constexpr int BUILDABLES = -10010;
inline constexpr int VILLAGERS = -10;
inline constexpr int DEFAULT = 0;
inline constexpr int LOOSE_ITEMS = 10;
inline constexpr int SCENE_TIMES = 50;
inline constexpr int CLOCK = 100;
inline constexpr int WEATHER = 150;
inline constexpr int ANIMALS = 200;
inline constexpr int SPAWNERS = 300;
inline constexpr int QUESTS = 1000;
inline constexpr int ACHIEVEMENTS = 2000;
inline constexpr int TUTORIALS = 3000;
}  // namespace Load

// Lower stores first.
namespace Save {
inline constexpr int DEFAULT = 0;
inline constexpr int LOOSE_ITEMS = 10;
inline constexpr int INVENTORIES = 10000;
inline constexpr int BUILDABLES = 10110;
inline constexpr int ANIMALS = 10110;
inline constexpr int ITEM_OBJECTS = 10150;
inline constexpr int GRID_ORDER = 10300;
inline constexpr int HOTBAR = 10400;
inline constexpr int RECIPES_AND_FISHING_RECORDS = 10500;
inline constexpr int ACHIEVEMENTS = 11100;
inline constexpr int TUTORIALS = 11200;
}  // namespace Save

}  // namespace SavePriorities
