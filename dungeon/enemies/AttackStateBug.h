#pragma once

#include "dungeon/enemies/AttackStateBase.h"

namespace BrindleMark::NPC::Enemies {

// The bugs' attack: it strikes only from the player's row or column, closing the smaller of the
// two gaps first; every contact while it listens hurts.
class AttackStateBug : public AttackStateBase {
public:
    static constexpr float kAligned = 0.1f;

    AttackStateBug() : AttackStateBase(false) {}
    void FixedUpdate(float deltaTime, EnemyStateMachine& machine) override;

    bool AlignedHorizontallyOrVertically() const { return alignedHorizontallyOrVertically; }

private:
    bool alignedHorizontallyOrVertically = false;
};

}  // namespace BrindleMark::NPC::Enemies
