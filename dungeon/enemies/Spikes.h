#pragma once

#include <cstdint>

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/engine/Routine.h"

namespace engine {
class Animator;
}

namespace BrindleMark::Dungeon {

// A floor trap: the player stepping into its trigger area while it is armed brings the spikes
// out, hears the clang and takes the trap's damage; two seconds of game time later it is armed
// again. A player who stays inside is not hurt again.
class Spikes : public engine::Component {
public:
    static constexpr float kSecondsToRearm = 2.0f;

    // "damage"; reference "animator", unnamed the one on this object or its children.
    void Configure(const engine::ConfigNode& fields) override;
    void Awake() override;

    void OnTriggerEnter2D(engine::Collider2D& other) override;

    bool IsBlocked() const { return spikesBlock; }

    engine::Ref<engine::Animator> animator;
    int32_t damage = 1;

private:
    engine::Routine Rearm();

    bool spikesBlock = false;
};

}  // namespace BrindleMark::Dungeon
