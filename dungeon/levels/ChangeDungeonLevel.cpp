/*
 * Moves the dungeon one level up or down when the player steps into the trigger. Configure sets
 * the way, entering fires the change, and the entered flag blocks further changes until the
 * player's exit clears it.
 */
#include "dungeon/levels/ChangeDungeonLevel.h"

#include <string>

#include "dungeon/levels/DungeonManager.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/ConfigNode.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/physics/Collider2D.h"
#include "player/Player.h"

namespace BrindleMark::Dungeon {

HOLLOWMERE_REGISTER_COMPONENT(ChangeDungeonLevel)

namespace {

// Looks only at the collider's own object, so a collider on a child object without the Player
// component does not count.
bool IsThePlayer(const engine::Collider2D& collider) {
    return collider.gameObject().GetComponent<::Player>() != nullptr;
}

}  // namespace

void ChangeDungeonLevel::Configure(const engine::ConfigNode& fields) {
    // A missing "goTo" means down; an unknown one is logged and leaves goTo as it was.
    const std::string way = fields.String("goTo", "GoLower");
    if (way == "GoLower" || way == "0")
        goTo = ChangeLevel::GoLower;
    else if (way == "GoHigher" || way == "1")
        goTo = ChangeLevel::GoHigher;
    else
        engine::Log::Error("ChangeDungeonLevel on " + gameObject().name() + ": no way \"" + way +
                           "\"; the stairs lead down");
}

void ChangeDungeonLevel::OnTriggerEnter2D(engine::Collider2D& other) {
    if (entered || !IsThePlayer(other)) return;
    entered = true;
    DungeonManager* dungeon = DungeonManager::Instance();
    if (!dungeon) return;
    // Deeper levels have higher numbers: from level 3, GoLower asks for 4 and GoHigher for 2.
    const int32_t level = dungeon->DungeonLevel();
    switch (goTo) {
        case ChangeLevel::GoHigher:
            dungeon->ChangeDungeonLevel(level - 1);
            break;
        case ChangeLevel::GoLower:
            dungeon->ChangeDungeonLevel(level + 1);
            break;
    }
}

void ChangeDungeonLevel::OnTriggerExit2D(engine::Collider2D& other) {
    if (IsThePlayer(other)) entered = false;
}

}  // namespace BrindleMark::Dungeon
