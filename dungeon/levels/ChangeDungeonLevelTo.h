#pragma once

#include <cstdint>

#include "platform/engine/Component.h"

namespace BrindleMark::Dungeon {

// A teleport to a fixed level. It fires for whatever touches it: the rooms' physics layers keep
// everything but the player off it. The dungeon manager hides it while its level is deeper than
// the deepest reached.
class ChangeDungeonLevelTo : public engine::Component {
public:
    // "level": the target's serial number, 1 for the first level.
    void Configure(const engine::ConfigNode& fields) override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;

    int32_t levelIndex() const { return level - 1; }

    int32_t level = 1;
};

}  // namespace BrindleMark::Dungeon
