/*
 * Ties a room's random prefab to one enemy kind, read in Configure, and has MayPlace refuse it
 * once DungeonManager reports the key for that kind in this dungeon.
 */
#include "dungeon/levels/RandomPrefabBossCheckDungeonKey.h"

#include "dungeon/levels/DungeonManager.h"
#include "platform/engine/Content.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"

namespace BrindleMark::Dungeon {

HOLLOWMERE_REGISTER_COMPONENT(RandomPrefabBossCheckDungeonKey)

void RandomPrefabBossCheckDungeonKey::Configure(const engine::ConfigNode& fields) {
    RandomPrefabProp::Configure(fields);
    const std::string text = fields.String("boss", "BossSlime");
    if (const auto kind = TryParseEnemyType(text))
        boss = *kind;
    else
        engine::Log::Error("RandomPrefabBossCheckDungeonKey on " + gameObject().name() + ": \"" + text +
                           "\" is no enemy kind; BossSlime is kept");
}

bool RandomPrefabBossCheckDungeonKey::MayPlace() const {
    DungeonManager* manager = DungeonManager::Instance();
    // Without a manager the answer is true, so a scene that has none can still get its boss.
    return !(manager && manager->HasKeyForBossInDungeon(boss));
}

}  // namespace BrindleMark::Dungeon
