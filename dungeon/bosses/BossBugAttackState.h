#pragma once

#include <cstdint>

#include "dungeon/enemies/AttackStateBase.h"
#include "platform/engine/Math.h"

namespace BrindleMark::NPC::Enemies {

// The bug boss fighting: it lines itself up with the player on a row or a column, walks
// straight in and strikes; a strike hurts on every contact until its cooldown has run out.
// After five strikes it rests in Idle.
class BossBugAttackState : public AttackStateBase {
public:
    static constexpr int32_t TIMES_ATTACK_UNTIL_CHANGE_TO_IDLE_STATE = 5;
    // The row it lines up on lies this far from the player's pivot.
    static constexpr engine::Vector3 OFFSET_Y_TARGET_POS{0, -0.4f, 0};
    // A strike downwards needs the player this much nearer than the reach.
    static constexpr float OFFSET_ATTACK_DOWN_DIRECTION = -1.5f;
    static constexpr float ALIGNED_TOLERANCE = 0.1f;
    // The shortest time between two turns onto the other axis while it lines up.
    static constexpr float DIRECTION_GUARD_SECONDS = 0.5f;

    BossBugAttackState() : AttackStateBase(false) {}

    void Enter(EnemyStateMachine& machine) override;
    void FixedUpdate(float deltaTime, EnemyStateMachine& machine) override;

    void Attack(EnemyStateMachine& machine);
    void ComingCloserStraightly(float deltaTime, EnemyStateMachine& machine);
    // Returns the point it walked to: onto the player's row when the player is farther sideways,
    // else onto the player's column.
    engine::Vector3 ComingCloserVerticallyOrHorizontaly(float deltaTime, EnemyStateMachine& machine,
                                                        const engine::Vector3& playerPosition,
                                                        const engine::Vector3& bossPosition);
    // The player lies in the downward quarter, its diagonals included (or on the boss).
    bool CheckDownDirection(EnemyStateMachine& machine) const;
    // Keeps it from swapping a horizontal facing for a vertical one (or back) more than once in
    // each guard stretch.
    void PreventCharacterFromChangingDirectionsEachFrame(EnemyStateMachine& machine, int32_t oldDirection,
                                                         bool walkedBefore);
    static int32_t GetCharacterDirection(const EnemyStateMachine& machine);

    bool AlignedHorizontallyOrVertically() const { return alignedHorizontallyOrVertically; }
    int32_t StrikesMade() const { return currentTimesAttackUntilChangeToIdleState; }

private:
    bool alignedHorizontallyOrVertically = false;
    int32_t currentTimesAttackUntilChangeToIdleState = 0;
    float lastTimeCharacterMovedCloserToPlayerAndWeNotChangedDirection = 0;
    bool drawingTogetherWasInPreviousUpdate = false;
};

}  // namespace BrindleMark::NPC::Enemies
