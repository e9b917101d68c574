/*
 * Checks the steps that hold a story until the player has ended a certain dialogue or sat on a
 * certain chair. Each test starts the step, does the same thing first with the wrong target and
 * then with the right one, and counts StepFinished in between. The steps notice the change during
 * a frame, so a Tick has to come between the action and the expected count.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/engine/Content.h"
#include "platform/engine/ObjectBuilder.h"
#include "story/dialogue/Dialogue.h"
#include "story/dialogue/PlayerConversant.h"
#include "story/stories/WaitStorySteps.h"
#include "tests/story/dialogue/DialogueFixture.h"
#include "world/interactables/InteractablesFixture.h"
#include "world/seats/PlayerSittingOnChairInteractable.h"
#include "world/seats/SeatsFixture.h"

using namespace engine;
using namespace BrindleMark::Story;
using BrindleMark::NPC::Dialogue::Dialogue;
using BrindleMark::NPC::Dialogue::PlayerConversant;

namespace {

// The unnamed namespace keeps this type local to its source file, so another test source can
// define one with the same name.
struct FinishCount {
    int count = 0;
    void Count() { ++count; }
};

class DialogueWaitTest : public dialoguetest::PlayerWorldTest {
protected:
    void SetUp() override {
        PlayerWorldTest::SetUp();
        // Dialogues are cached by static state, so a copy left by an earlier test could otherwise
        // be used in place of the text registered below.
        Dialogue::ClearCache();
        // Both dialogues have the same text and differ only in name, so the wait can tell them
        // apart by nothing else.
        for (const char* name : {"X", "D"})
            Content::RegisterResource(std::string("Data/Dialogues/") + name,
                                      R"({"nodes": [{"name": "hello", "rootNode": true, "character": "Sophia"}]})");
        conversant = player->GetComponent<PlayerConversant>();
        ASSERT_NE(conversant, nullptr);
    }
    void TearDown() override {
        Dialogue::ClearCache();
        PlayerWorldTest::TearDown();
    }
    // Plays a dialogue from start to quit and runs no frame after Quit, so the caller decides when
    // the step may notice the end. A failed ASSERT leaves only this helper, not the calling test.
    void TalkThrough(const char* name) {
        // Held until after Quit, because StartDialogue is given only the raw pointer.
        const std::shared_ptr<const Dialogue> dialogue = Dialogue::Load(name);
        ASSERT_NE(dialogue, nullptr);
        conversant->StartDialogue(dialogue.get());
        ASSERT_TRUE(conversant->InDialogue());
        Tick(2);
        conversant->Quit();
    }
    PlayerConversant* conversant = nullptr;
};

class ChairWaitTest : public interactablestest::InteractablesTest {
protected:
    // The template T_Chair must be registered before this is called. Both chairs come from it, so
    // they are renamed to tell them apart.
    PlayerSittingOnChairInteractable* MakeChair(const char* name, float x) {
        GameObject* chair = Instantiate("T_Chair", {x, 0, 0});
        chair->SetName(name);
        return chair->GetComponent<PlayerSittingOnChairInteractable>();
    }
};

}  // namespace

TEST_F(DialogueWaitTest, TalkingThroughAnotherDialogueFirstDoesNotCountOnlyTheAwaitedOneEnds) {
    auto* wait = GameObject::Create("Wait")->AddComponent<StoryStepWaitUntilDialogueEnded>();
    wait->dialogue = "D";
    FinishCount finished;
    wait->StepFinished.Subscribe(&finished, &FinishCount::Count);
    wait->StartStep();

    TalkThrough("X");
    Tick(3);
    EXPECT_EQ(finished.count, 0) << "X is not the awaited dialogue";

    TalkThrough("D");
    EXPECT_EQ(finished.count, 0) << "the condition is read once a frame";
    Tick();
    EXPECT_EQ(finished.count, 1);
    // Ending the awaited dialogue a second time must leave the count at 1.
    TalkThrough("D");
    Tick(2);
    EXPECT_EQ(finished.count, 1) << "it reports once";
}

TEST_F(ChairWaitTest, SittingOnTheAwaitedChairFinishesWithinTwoFramesAnotherChairDoesNot) {
    Content::RegisterTemplate(
        "T_Chair", seatstest::SeatTemplate("PlayerSittingOnChairInteractable", R"("rotationDirection": "Down")"));
    PlayerSittingOnChairInteractable* awaited = MakeChair("Awaited", 0);
    PlayerSittingOnChairInteractable* other = MakeChair("Other", 10);
    Tick();
    auto* wait = GameObject::Create("Wait")->AddComponent<StoryStepWaitUntilSitOnChair>();
    wait->sittingInteractable = awaited;
    FinishCount finished;
    wait->StepFinished.Subscribe(&finished, &FinishCount::Count);
    wait->StartStep();

    WalkTo({10.2f, 0.1f, 0});
    other->Interact();
    // One frame more than the two allowed for the awaited chair, so a late wrong report would
    // still be caught.
    Tick(3);
    EXPECT_EQ(finished.count, 0) << "another chair";
    // The player has to leave this chair before the walk to the awaited one.
    player->sittingBehaviour->StopSitting();

    WalkTo({0.2f, 0.1f, 0});
    awaited->Interact();
    Tick(2);
    EXPECT_EQ(finished.count, 1);
}
