#pragma once

#include <cstdint>

#include "platform/engine/Component.h"

namespace BrindleMark::Dungeon {

enum class ChangeLevel : int32_t { GoLower = 0, GoHigher = 1 };

// Stairs: walking onto them takes the player one level deeper or one up, once per walk onto
// them; the player leaves the area before the same stairs fire again.
class ChangeDungeonLevel : public engine::Component {
public:
    // "goTo": "GoLower" or "GoHigher" (or the number).
    void Configure(const engine::ConfigNode& fields) override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;
    void OnTriggerExit2D(engine::Collider2D& other) override;

    ChangeLevel goTo = ChangeLevel::GoLower;
    bool entered = false;
};

}  // namespace BrindleMark::Dungeon
