#pragma once

#include <string>

#include "core/types/EnemyType.h"
#include "platform/dungeongen/RandomPrefabProp.h"

namespace BrindleMark::Dungeon {

// A boss room's prop: places nothing once its boss has been defeated.
class RandomPrefabBossCheckDungeonKey : public engine::RandomPrefabProp {
public:
    // RandomPrefabProp's fields and "boss": an enemy kind's name.
    void Configure(const engine::ConfigNode& fields) override;

    // The first entry's template; empty for an empty table.
    std::string GetRandomPrefab() const { return props.FirstTemplate(); }

    EnemyType boss = EnemyType::BossSlime;

protected:
    bool MayPlace() const override;
};

}  // namespace BrindleMark::Dungeon
