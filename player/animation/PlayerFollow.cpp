/*
 * Places its object at the player's pivot plus the configured offset on every update; while there
 * is no player, the object is left where it is.
 */
#include "player/animation/PlayerFollow.h"

#include "platform/engine/Content.h"
#include "platform/engine/Transform.h"
#include "player/Player.h"

namespace BrindleMark::PlayerScripts {

HOLLOWMERE_REGISTER_COMPONENT(PlayerFollow)

void PlayerFollow::Configure(const engine::ConfigNode& fields) {
    offset = fields.Vec3("offset");
}

void PlayerFollow::Update() {
    if (const Player* player = Player::Instance())
        transform().SetPosition(player->GetCharacterPivotPosition() + offset);
}

}  // namespace BrindleMark::PlayerScripts
