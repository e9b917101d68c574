#pragma once

#include "platform/engine/Component.h"

namespace engine {
class InputMapperPlayer;
}

namespace BrindleMark::NPC {

// Base of a villager's shop and upgrade panel: what both do when they open a menu.
class NPCMenuOpener : public engine::Component {
public:
    // Rumbles the player's gamepad; nothing without a player.
    void SetVibration(float motorLevel, float duration);

protected:
    static constexpr float kVibrationLevel = 0.5f;
    static constexpr float kVibrationSeconds = 0.1f;
};

}  // namespace BrindleMark::NPC
