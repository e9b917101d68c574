/*
 * Copies the position of the RandomPrefabBossCheckDungeonKey object to the boss's transform;
 * rotation and scale are left alone, and when no such object is found the boss is not touched.
 */
#include "dungeon/bosses/BossRoomProp.h"

#include <string>

#include "dungeon/enemies/Enemy.h"
#include "dungeon/levels/RandomPrefabBossCheckDungeonKey.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/SceneManager.h"

namespace BrindleMark::NPC::Enemies {

bool MoveToBossRoomProp(Enemy& boss) {
    const auto* prop = engine::FindObjectOfType<Dungeon::RandomPrefabBossCheckDungeonKey>();
    if (!prop) {
        engine::Log::Warning("Boss " + boss.gameObject().name() +
                             ": the level has no boss room; the boss stays where it stands");
        return false;
    }
    boss.transform().SetPosition(prop->transform().position());
    return true;
}

}  // namespace BrindleMark::NPC::Enemies
