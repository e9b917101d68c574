#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "story/stories/StorySteps.h"

class PlayerSittingBehaviour;
class PlayerSittingOnChairInteractable;

namespace BrindleMark::NPC::Dialogue {
class Dialogue;
class PlayerConversant;
}  // namespace BrindleMark::NPC::Dialogue

namespace BrindleMark::Story {

// Waits a time of scaled game time.
class StoryStepWait : public StoryStep {
public:
    // "waitTime" (seconds).
    void Configure(const engine::ConfigNode& fields) override;
    void StartStep() override;

    float waitTime = 0;

private:
    engine::Routine Wait();
};

// Waits a number of frames; 0 or less goes on at once.
class StoryStepSkipFrames : public StoryStep {
public:
    // "framesToSkip" (default 1).
    void Configure(const engine::ConfigNode& fields) override;
    void StartStep() override;

    int32_t framesToSkip = 1;
    int32_t currentFrame = 0;

private:
    engine::Routine Skip();
};

// Waits until the player has talked through the named dialogue.
class StoryStepWaitUntilDialogueEnded : public StoryStepWaitUntil {
public:
    // "dialogue": the dialogue's name.
    void Configure(const engine::ConfigNode& fields) override;
    void StartStep() override;
    std::function<bool()> WaitUntilPredicate() override;

    void PlayerConversant_OnConversationStarted();
    void PlayerConversant_OnConversationEnded(const NPC::Dialogue::Dialogue* ended);

    std::string dialogue;
    engine::Ref<NPC::Dialogue::PlayerConversant> playerConversant;
    bool dialogueStarted = false;
    bool dialogueEnded = false;

protected:
    void OnDestroy() override;

private:
    void Unsubscribe();
};

class StoryStepWaitUntilPlayerCanMove : public StoryStepWaitUntil {
public:
    std::function<bool()> WaitUntilPredicate() override;
};

// Finished once one scene fade-in completed since the story object was made.
class StoryStepWaitUntilSceneLoaded : public StoryStepWaitUntil {
public:
    void OnEnable() override;
    void OnDisable() override;
    std::function<bool()> WaitUntilPredicate() override;
    void EventHandler_AfterSceneLoadFadeInEvent();

    bool sceneLoaded = false;

private:
    bool subscribed_ = false;
};

// Waits until the player walks into the trigger collider on this step's object.
class StoryStepWaitUntilTriggerEnter : public StoryStepWaitUntil {
public:
    void StartStep() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;
    std::function<bool()> WaitUntilPredicate() override;

    bool entered = false;

private:
    bool waiting_ = false;
};

class StoryStepWaitUntilCharacterHasName : public StoryStepWaitUntil {
public:
    std::function<bool()> WaitUntilPredicate() override;
};

// Waits until the player takes the given seat.
class StoryStepWaitUntilSitOnChair : public StoryStepWaitUntil {
public:
    // "sittingInteractable": the path of the chair's object.
    void Configure(const engine::ConfigNode& fields) override;
    void StartStep() override;
    std::function<bool()> WaitUntilPredicate() override;
    void SittingInteractable_SatOnChair();

    engine::Ref<PlayerSittingOnChairInteractable> sittingInteractable;
    bool satOnChair = false;

protected:
    void OnDestroy() override;

private:
    engine::Routine CheckSeated();
    bool subscribed_ = false;
};

// Waits until the player next stands up from any seat.
class StoryStepWaitUntilStandFromChair : public StoryStepWaitUntil {
public:
    void StartStep() override;
    std::function<bool()> WaitUntilPredicate() override;
    void SittingBehaviour_StopedSitting();

    bool sitOnChair = false;

protected:
    void OnDestroy() override;

private:
    engine::Ref<PlayerSittingBehaviour> sitting_;
};

}  // namespace BrindleMark::Story
