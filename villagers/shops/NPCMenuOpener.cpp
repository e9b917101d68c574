/*
 * Passes a rumble request on to the current player's input, and drops it when the player is
 * missing, destroyed or without input.
 */
#include "villagers/shops/NPCMenuOpener.h"

#include "platform/engine/Object.h"
#include "player/Player.h"
#include "player/input/PlayerInput.h"

namespace BrindleMark::NPC {

void NPCMenuOpener::SetVibration(float motorLevel, float duration) {
    Player* player = Player::Instance();
    if (!engine::IsAlive(player) || !player->playerInput) return;
    player->playerInput->SetVibration(motorLevel, duration);
}

}  // namespace BrindleMark::NPC
