/*
 * Passes a rumble request on to the player's input, and drops it when the player or that input is
 * absent.
 */
#include "world/interactables/ItemInteractable.h"

#include "platform/engine/Object.h"
#include "player/Player.h"
#include "player/input/PlayerInput.h"

void ItemInteractable::SetVibration(float motorLevel, float duration) {
    Player* player = Player::Instance();
    if (!engine::IsAlive(player) || !player->playerInput) return;
    player->playerInput->SetVibration(motorLevel, duration);
}
