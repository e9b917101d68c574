#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "world/items/SceneItemInfo.h"

namespace BrindleMark::Dungeon {

// One cave level as it was left on one game day.
struct DungeonSaveData {
    static constexpr std::string_view TypeName = "BrindleMark.Dungeon.DungeonSaveData";
    // The level key the record was made under; it names the day.
    std::string dungeonKey;
    int32_t seed = 0;
    // The level's enemy lines.
    std::string dungeonData;
    // Elements are references in the saved form, so a record may hold an absent one.
    std::vector<std::optional<SceneItemInfo>> items;

    template <class V>
    void Visit(V& v) {
        v("dungeonKey", dungeonKey);
        v("seed", seed);
        v("dungeonData", dungeonData);
        v("items", items);
    }
};

}  // namespace BrindleMark::Dungeon
