/*
 * Feeds one animator from the movement events. While enabled, it listens for published records and
 * writes each into the animator's parameters: plain states are overwritten every time, while
 * triggers are set only when their flag is on. Because a record never takes a trigger back, the
 * failed-fishing trigger has its own resets, run by two further events. Footstep sounds arrive by
 * a separate path, as events of the clips.
 */
#include "player/animation/MovementAnimationParameterControl.h"

#include "core/audio/AudioManager.h"
#include "core/constants/Constants.h"
#include "core/events/EventHandler.h"
#include "platform/animation/AnimationClip.h"
#include "platform/animation/Animator.h"
#include "platform/engine/Content.h"
#include "player/movement/MovementInfo.h"

HOLLOWMERE_REGISTER_COMPONENT(MovementAnimationParameterControl)

using BrindleMark::Constants;

void MovementAnimationParameterControl::Awake() {
    // Looks for the animator beside this component; where there is none, records and resets do
    // nothing.
    animator = GetComponent<engine::Animator>();
}

void MovementAnimationParameterControl::OnEnable() {
    subscriptions_.Add(EventHandler::MovementEvent, this, &MovementAnimationParameterControl::SetAnimationParameters);
    subscriptions_.Add(EventHandler::OnGameModeChanged, this,
                       &MovementAnimationParameterControl::FixTriggerFishingFailFromPreviousFishiing);
    // A second occasion to drop the failure trigger, besides the change into fishing mode.
    subscriptions_.Add(EventHandler::FishingRodDoBeforeToolAnimationEnded, this,
                       &MovementAnimationParameterControl::ResetFishingFailTrigger);
}

void MovementAnimationParameterControl::OnDisable() {
    // Drops all three subscriptions, so that enabling again does not add a second set and records
    // do not reach a disabled component.
    subscriptions_.Clear();
}

void MovementAnimationParameterControl::SetAnimationParameters(const MovementInfo& m) {
    engine::Animator* a = animator.get();
    if (!a) return;
    // These values are written even when false or zero, so a state ends with the first record that
    // no longer carries it.
    a->SetInteger(Constants::directionInput, static_cast<int>(m.direction));
    a->SetInteger(Constants::actionIndex, m.actionIndex);
    a->SetBool(Constants::isWalking, m.isWalking);
    a->SetBool(Constants::isRunning, m.isRunning);
    a->SetBool(Constants::isDashing, m.dash);
    a->SetBool(Constants::isEating, m.isEating);
    a->SetBool(Constants::holding, m.holding);

    // Pairs each one-shot flag with the parameter it fires; a new trigger in the record needs a
    // line here to reach the graph.
    const std::pair<bool, int> triggers[] = {
        {m.useSword, Constants::sword},
        {m.isUsingToolRight, Constants::isUsingToolRight},
        {m.isUsingToolLeft, Constants::isUsingToolLeft},
        {m.isUsingToolUp, Constants::isUsingToolUp},
        {m.isUsingToolDown, Constants::isUsingToolDown},
        {m.isLiftingToolRight, Constants::isLiftingToolRight},
        {m.isLiftingToolLeft, Constants::isLiftingToolLeft},
        {m.isLiftingToolUp, Constants::isLiftingToolUp},
        {m.isLiftingToolDown, Constants::isLiftingToolDown},
        {m.isSwingingToolRight, Constants::isSwingingToolRight},
        {m.isSwingingToolLeft, Constants::isSwingingToolLeft},
        {m.isSwingingToolUp, Constants::isSwingingToolUp},
        {m.isSwingingToolDown, Constants::isSwingingToolDown},
        {m.idleRight, Constants::idleRight},
        {m.idleLeft, Constants::idleLeft},
        {m.idleUp, Constants::idleUp},
        {m.idleDown, Constants::idleDown},
        {m.sow, Constants::sow},
        {m.pullUp, Constants::pullUp},
        {m.fishingRod, Constants::fishingRod},
        {m.fishingStop, Constants::fishingStop},
        {m.fishingFail, Constants::fishingFail},
    };
    // A false flag is skipped and not turned into a reset, so a trigger set by an earlier record
    // stays pending until the graph uses it. With just useSword on, the loop makes one call, for
    // the sword trigger.
    for (const auto& [set, trigger] : triggers)
        if (set) a->SetTrigger(trigger);

    // Reeling and sitting last over many records, so they are written as states and not as
    // triggers.
    a->SetBool(Constants::reel, m.reel);
    a->SetBool(Constants::sitOnChair, m.sitOnChair);
}

void MovementAnimationParameterControl::FixTriggerFishingFailFromPreviousFishiing(GameMode gameMode) {
    // Changes to other modes leave the trigger alone.
    if (gameMode == GameMode::Fishing) ResetFishingFailTrigger();
}

void MovementAnimationParameterControl::ResetFishingFailTrigger() {
    // Publishing a record with fishingFail off would not do this, since false flags are skipped.
    if (animator) animator->ResetTrigger(Constants::fishingFail);
}

void MovementAnimationParameterControl::AnimationEventPlayFootstepSound() {
    // Without an audio manager the step is simply silent.
    if (AudioManager* audio = AudioManager::Instance()) audio->PlaySound(SoundName::EffectFootstepSoftGround);
}

bool MovementAnimationParameterControl::OnAnimationEvent(const engine::AnimationEvent& animationEvent) {
    // The text must match the function name stored in the clip's event; other events are answered
    // with false and have no effect here.
    if (animationEvent.functionName != "AnimationEventPlayFootstepSound") return false;
    AnimationEventPlayFootstepSound();
    return true;
}
