/*
 * Turns animation clip events, which arrive by function name, into the events AttackStart,
 * AttackStop and CustomEventCode. It also numbers the attack events: the count grows while the
 * animator stays in one state, and a stop or a change of state sets it back to 0.
 */
#include "dungeon/enemies/EnemyAnimationEvents.h"

#include "platform/animation/AnimationClip.h"
#include "platform/animation/Animator.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/ConfigNode.h"
#include "platform/engine/GameObject.h"

namespace BrindleMark::NPC::Enemies {

void EnemyAnimationEvents::Configure(const engine::ConfigNode& fields) {
    fields.Reference("animator", animator);
}

void EnemyAnimationEvents::Awake() {
    if (!animator) animator = GetComponent<engine::Animator>();
}

void EnemyAnimationEvents::AttackAnimationStart(Direction dir) {
    // Listeners get the count as it stood before this call. After a reset the first call raises 0
    // and records the state's hash in place of -1, the second raises 0 and steps to 1, the third
    // raises 1. Without an animator the hash is a constant 0 and the counting is the same.
    AttackStart.Raise(dir, frame);
    const int hash = animator ? animator->GetCurrentAnimatorStateInfo(0).shortNameHash : 0;
    frame = hash == lastAnimatorStateHash ? frame + 1 : 0;
    lastAnimatorStateHash = hash;
}

void EnemyAnimationEvents::AttackAnimationStop() {
    AttackStop.Raise();
    frame = 0;
    lastAnimatorStateHash = -1;
}

void EnemyAnimationEvents::CustomCode(int32_t value) {
    CustomEventCode.Raise(value);
}

bool EnemyAnimationEvents::OnAnimationEvent(const engine::AnimationEvent& animationEvent) {
    if (animationEvent.functionName == "AttackAnimationStart") {
        AttackAnimationStart(static_cast<Direction>(animationEvent.intParameter));
        return true;
    }
    if (animationEvent.functionName == "AttackAnimationStop") {
        AttackAnimationStop();
        return true;
    }
    if (animationEvent.functionName == "CustomCode") {
        CustomCode(animationEvent.intParameter);
        return true;
    }
    return false;
}

HOLLOWMERE_REGISTER_COMPONENT(EnemyAnimationEvents)

}  // namespace BrindleMark::NPC::Enemies
