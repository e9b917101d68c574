/*
 * Sends the dungeon to one configured level on touch, turning the serial number from the config
 * into a zero-based index, so level 1 asks for index 0.
 */
#include "dungeon/levels/ChangeDungeonLevelTo.h"

#include "dungeon/levels/DungeonManager.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/ConfigNode.h"

namespace BrindleMark::Dungeon {

HOLLOWMERE_REGISTER_COMPONENT(ChangeDungeonLevelTo)

void ChangeDungeonLevelTo::Configure(const engine::ConfigNode& fields) {
    level = fields.Int("level", level);
}

void ChangeDungeonLevelTo::OnTriggerEnter2D(engine::Collider2D&) {
    if (DungeonManager* dungeon = DungeonManager::Instance()) dungeon->ChangeDungeonLevel(levelIndex());
}

}  // namespace BrindleMark::Dungeon
