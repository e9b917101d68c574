#pragma once

#include <cstdint>

#include "core/events/Event.h"
#include "core/types/Direction.h"
#include "platform/animation/AnimationEventReceiver.h"
#include "platform/engine/Component.h"
#include "platform/engine/Object.h"

namespace engine {
class Animator;
}

namespace BrindleMark::NPC::Enemies {

// The relay between an enemy's animation clips and its attack controller: the clips call
// AttackAnimationStart, AttackAnimationStop and CustomCode by name. Within one animator state
// the attack events carry the frames 0, 0, 1, 2, ...
class EnemyAnimationEvents : public engine::Component, public engine::AnimationEventReceiver {
public:
    // Reference "animator"; unnamed, the one on this object.
    void Configure(const engine::ConfigNode& fields) override;
    void Awake() override;

    void AttackAnimationStart(Direction dir);
    void AttackAnimationStop();
    void CustomCode(int32_t value);

    // The clip events: the direction and the code ride in the event's integer.
    bool OnAnimationEvent(const engine::AnimationEvent& animationEvent) override;

    int32_t Frame() const { return frame; }

    engine::Ref<engine::Animator> animator;
    Event<Direction, int32_t> AttackStart;
    Event<> AttackStop;
    Event<int32_t> CustomEventCode;

private:
    int32_t frame = 0;
    int32_t lastAnimatorStateHash = -1;
};

}  // namespace BrindleMark::NPC::Enemies
