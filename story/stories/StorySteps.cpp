/*
 * Runs a story's steps one after another and signals when the last is done. StorySteps gathers the
 * steps in Start, and MakeStep subscribes to one step and starts it; that step's StepFinished
 * leads through StopPreviousStepAndStartNext to the next index. An index outside the list ends the
 * story. The manager's inStory flag is raised in Start and lowered at the end or when the runner
 * is destroyed early.
 */
#include "story/stories/StorySteps.h"

#include "platform/engine/Content.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "story/stories/StoryManager.h"

namespace BrindleMark::Story {

namespace {
void SetInStory(bool value) {
    if (StoryManager* manager = StoryManager::Instance()) manager->inStory = value;
}
}  // namespace

void StoryStep::CallStepFinished() {
    if (StepFinished.SubscriberCount() > 0) StepFinished.Raise();
}

void StoryStep::ForceToFinishStory() {
    if (StorySteps* runner = GetComponentInParent<StorySteps>()) runner->ForceFinishStory();
}

void StoryStep::OnDestroy() {
    // Only a step that was started in a story cut short gives back what it took; after a regular
    // end its effects stay.
    if (stepStarted_ && !storyEnded_) GiveBack();
}

void StoryStepWaitUntil::StartStep() {
    StartRoutine(Wait());
}

engine::Routine StoryStepWaitUntil::Wait() {
    // The predicate is fetched once but tested every frame, first before any waiting, so a
    // condition that already holds finishes the step without a frame's delay.
    const std::function<bool()> condition = WaitUntilPredicate();
    while (!condition()) co_await engine::NextFrame{};
    CallStepFinished();
}

void StorySteps::Configure(const engine::ConfigNode& fields) {
    stepIndex = fields.Int("stepIndex", stepIndex);
}

void StorySteps::Start() {
    SetInStory(true);
    for (StoryStep* step : gameObject().GetComponentsInChildren<StoryStep>(false))
        if (step->isActiveAndEnabled()) storySteps.emplace_back(step);
    gathered_ = true;
    MakeStep(stepIndex);
}

void StorySteps::MakeStep(int32_t index) {
    if (index >= 0 && index < static_cast<int32_t>(storySteps.size())) {
        StoryStep* step = storySteps[static_cast<size_t>(index)].get();
        if (!step) {
            // Its object went first; the story goes on without it.
            stepIndex = index + 1;
            MakeStep(stepIndex);
            return;
        }
        engine::Log::Info("Story step " + std::to_string(index + 1) + " of " + std::to_string(storySteps.size()) +
                          ": " + step->gameObject().name());
        step->StepFinished.Subscribe(this, &StorySteps::StopPreviousStepAndStartNext);
        // Set before StartStep because a step may finish inside that call, as StoryStepInStory
        // does, and the next step may then already be running when it returns.
        step->stepStarted_ = true;
        step->StartStep();
        return;
    }
    ended_ = true;
    for (const engine::Ref<StoryStep>& step : storySteps)
        if (step) step->storyEnded_ = true;
    // Lowered before the signal, since the listener may go straight on to another story.
    SetInStory(false);
    StoryStepsFinished.Raise();
}

void StorySteps::StopPreviousStepAndStartNext() {
    if (stepIndex >= static_cast<int32_t>(storySteps.size())) return;
    if (stepIndex >= 0)
        if (StoryStep* step = storySteps[static_cast<size_t>(stepIndex)].get())
            step->StepFinished.Unsubscribe(this, &StorySteps::StopPreviousStepAndStartNext);
    ++stepIndex;
    MakeStep(stepIndex);
}

void StorySteps::ForceFinishStory() {
    // With 4 steps the index becomes 4, which sends MakeStep into its ending branch. A late
    // StepFinished from the interrupted step is then stopped by the bounds check above.
    stepIndex = static_cast<int32_t>(storySteps.size());
    MakeStep(stepIndex);
}

void StorySteps::OnDestroy() {
    if (!gathered_) return;
    for (const engine::Ref<StoryStep>& step : storySteps)
        if (step) step->StepFinished.Unsubscribe(this, &StorySteps::StopPreviousStepAndStartNext);
    // A story cut short must not keep refusing saves.
    if (!ended_) SetInStory(false);
}

void StoryStepInStory::Configure(const engine::ConfigNode& fields) {
    inStory = fields.Bool("inStory", inStory);
}

void StoryStepInStory::StartStep() {
    SetInStory(inStory);
    CallStepFinished();
}

HOLLOWMERE_REGISTER_COMPONENT(StorySteps)
HOLLOWMERE_REGISTER_COMPONENT(StoryStepInStory)

}  // namespace BrindleMark::Story
