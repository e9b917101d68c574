#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "core/events/Event.h"
#include "platform/engine/Component.h"
#include "platform/engine/Object.h"

namespace BrindleMark::Story {

class StorySteps;

// The base of every step kind: it starts when the runner says so and reports once it is done.
class StoryStep : public engine::Component {
public:
    Event<> StepFinished;

    virtual void StartStep() = 0;
    void CallStepFinished();
    // Ends the whole story at once through the runner on this object or above it.
    void ForceToFinishStory();

    bool StepStarted() const { return stepStarted_; }

protected:
    friend class StorySteps;
    void OnDestroy() override;
    // Called when the story object goes away before the story's end, for a step that started:
    // a kind gives back what it took from the player or the clock.
    virtual void GiveBack() {}

private:
    bool stepStarted_ = false;
    bool storyEnded_ = false;
};

// The base of the waiting kinds: the condition is tested once a frame until it holds.
class StoryStepWaitUntil : public StoryStep {
public:
    void StartStep() override;
    virtual std::function<bool()> WaitUntilPredicate() = 0;

private:
    engine::Routine Wait();
};

// Plays its steps one after another, from its object's first frame; reports the story's end.
class StorySteps : public engine::Component {
public:
    // "stepIndex": the step to begin with (0 unless set).
    void Configure(const engine::ConfigNode& fields) override;
    void Start() override;
    void OnDestroy() override;

    void MakeStep(int32_t index);
    void StopPreviousStepAndStartNext();
    void ForceFinishStory();

    Event<> StoryStepsFinished;

    std::vector<engine::Ref<StoryStep>> storySteps;
    int32_t stepIndex = 0;

private:
    bool gathered_ = false;
    bool ended_ = false;
};

// Sets whether the rest of the story counts as in a story (and blocks saving).
class StoryStepInStory : public StoryStep {
public:
    // "inStory" (bool).
    void Configure(const engine::ConfigNode& fields) override;
    void StartStep() override;

    bool inStory = false;
};

}  // namespace BrindleMark::Story
