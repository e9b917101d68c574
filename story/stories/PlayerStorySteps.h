#pragma once

#include <span>
#include <string>

#include "core/types/Direction.h"
#include "platform/render/Material.h"
#include "story/stories/StorySteps.h"

class GameClock;

namespace BrindleMark::Story {

// Instant kinds that take the player's controls and the clock away and give them back.

class StoryStepDisableMovement : public StoryStep {
public:
    void StartStep() override;

protected:
    void GiveBack() override;
};

class StoryStepEnableMovement : public StoryStep {
public:
    void StartStep() override;
};

// Holds input off every frame until another step of the story finishes; leaves it off then.
class StoryStepDisableMovementUntilOtherStoryStepFinished : public StoryStep {
public:
    // "waitStoryStep": the path of the object whose step is watched.
    void Configure(const engine::ConfigNode& fields) override;
    void StartStep() override;
    void WaitStoryStep_StepFinished();

    engine::Ref<StoryStep> waitStoryStep;
    bool stopWaiting = false;

protected:
    void OnDestroy() override;
    void GiveBack() override;

private:
    engine::Routine Hold();
    bool subscribed_ = false;
};

// Dashes show no trail until another step of the story finishes.
class StoryStepHideDashEffect : public StoryStep {
public:
    // "waitStoryStep": the path of the object whose step is watched.
    void Configure(const engine::ConfigNode& fields) override;
    void StartStep() override;
    void WaitStoryStep_StepFinished();

    engine::Ref<StoryStep> waitStoryStep;
    std::string dashEffectSaved;

protected:
    void OnDestroy() override;
    void GiveBack() override;

private:
    void Unsubscribe();
    bool subscribed_ = false;
    bool taken_ = false;
};

class StoryStepSetLookDirection : public StoryStep {
public:
    // "direction": a direction name.
    void Configure(const engine::ConfigNode& fields) override;
    void StartStep() override;

    Direction direction = Direction::Down;
};

// Gives the body sprite (the nearest object named "Base" under the player) another material, a
// shadow's for one.
class StoryStepMakeChangeCharacterMaterial : public StoryStep {
public:
    // "newMaterial": an object of name: number, the values the body then draws with.
    void Configure(const engine::ConfigNode& fields) override;
    void StartStep() override;

    engine::Material newMaterial;
};

class StoryStepResetCustomization : public StoryStep {
public:
    void StartStep() override;
};

class StoryStepFreezeTime : public StoryStep {
public:
    void StartStep() override;

protected:
    // Lifts the story pause whenever the story object goes, unfreeze step or not.
    void OnDestroy() override;
};

class StoryStepUnfreezeTime : public StoryStep {
public:
    void StartStep() override;
};

class StoryStepFreezeTimeAndAdjustTimeUI : public StoryStep {
public:
    void StartStep() override;
    static void DisableClocks(std::span<GameClock* const> clocks);

protected:
    void GiveBack() override;
};

class StoryStepUnfreezeTimeAndAdjustTimeUI : public StoryStep {
public:
    void StartStep() override;
    static void EnableClocks(std::span<GameClock* const> clocks);
};

}  // namespace BrindleMark::Story
