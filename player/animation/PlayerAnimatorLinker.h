#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"

class Player;

// Lets scripts, state behaviours and clip events on a part animator's object reach the player.
class PlayerAnimatorLinker : public engine::Component {
public:
    void Init(Player* owner) { player = owner; }
    // Null until the player gave itself, and once it is gone.
    Player* GetPlayer() const { return player.get(); }

    engine::Ref<Player> player;
};
