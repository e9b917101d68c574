#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/types/EnemyType.h"

namespace BrindleMark::Dungeon {

// What the cave keeps across days: entry 0 the deepest level index reached, as decimal text;
// every later entry a defeated boss's kind name, or that name + "_BossPeaceful" for a boss left in
// peace. Entries are read as kinds, so entry 0 can only match a kind numbered like the level.
struct DungeonCommonSaveData {
    static constexpr std::string_view TypeName = "BrindleMark.Dungeon.DungeonCommonSaveData";
    static constexpr int KEY_INDEX_CAVE_DEEPEST_LEVEL = 0;

    std::optional<std::vector<std::string>> commonDungeonKeys;

    template <class V>
    void Visit(V& v) {
        v("commonDungeonKeys", commonDungeonKeys);
    }

    // An absent list becomes {"0"}.
    void CheckInit();
    // 0 for an empty list or an entry 0 that reads as no number.
    int32_t GetCaveDeepestLevel();
    void SetCaveDeepestLevel(int32_t level);

    bool IsCaveBossDefeated(EnemyType type);
    // Once per kind: a second call changes nothing.
    void AddBossToDefeated(EnemyType type);
    void RemoveBossFromDefeated(EnemyType type);
    static std::string GetEnemyPeacefulKey(EnemyType type);
    bool IsCaveBossPeaceful(EnemyType type);
    void AddBossPeaceful(EnemyType type);
    void RemoveBossPeaceful(EnemyType type);
};

}  // namespace BrindleMark::Dungeon
