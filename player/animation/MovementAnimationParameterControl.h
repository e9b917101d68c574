#pragma once

#include "core/events/Subscriptions.h"
#include "core/types/GameMode.h"
#include "platform/animation/AnimationEventReceiver.h"
#include "platform/engine/Component.h"
#include "platform/engine/Object.h"

struct MovementInfo;
namespace engine {
class Animator;
}

// Copies the shared movement record into its part animator's parameters every time the record
// is published. Triggers are only ever set here: the animator consumes them.
class MovementAnimationParameterControl : public engine::Component, public engine::AnimationEventReceiver {
public:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    void SetAnimationParameters(const MovementInfo& movementInfo);
    // A failure left over from the last fishing must not fire when the next one starts.
    void FixTriggerFishingFailFromPreviousFishiing(GameMode gameMode);
    void ResetFishingFailTrigger();
    // Called by the walking and running clips.
    void AnimationEventPlayFootstepSound();

    bool OnAnimationEvent(const engine::AnimationEvent& animationEvent) override;

    engine::Ref<engine::Animator> animator;

private:
    Subscriptions subscriptions_;
};
