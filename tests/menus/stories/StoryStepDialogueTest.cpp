/*
 * Checks how a dialogue story step starts a conversation, brings up the dialogue menu and reports
 * its end. SetUp registers two dialogues as inline JSON, builds a player with a conversant and a
 * menus object with its states; MakeStep then creates a step whose finish event feeds a counter. A
 * test starts the step, drives the conversant directly and compares the counter, the current menu
 * and the conversation. The dialogue cache and the input mapper are shared between tests, so both
 * are cleared before and after.
 */
#include <gtest/gtest.h>

#include "menus/states/DialogueMenuState.h"
#include "menus/states/MenuLocator.h"
#include "menus/states/MenuStateMachine.h"
#include "menus/states/NoneMenuState.h"
#include "menus/stories/StoryStepDialogue.h"
#include "platform/engine/Content.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/input/InputMapper.h"
#include "story/dialogue/Dialogue.h"
#include "story/dialogue/PlayerConversant.h"
#include "support/EngineFixture.h"
#include "support/ModePlayer.h"

using namespace BrindleMark::Menu;
using namespace engine;
using BrindleMark::NPC::Dialogue::Dialogue;
using BrindleMark::NPC::Dialogue::PlayerConversant;
using BrindleMark::Story::StoryStepDialogue;

namespace {

// A count rather than a flag, so a step that reports its end twice fails the test.
struct FinishCount {
    int count = 0;
    void Count() { ++count; }
};

class StoryStepDialogueTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        InputMapper::Get().Reset();
        Dialogue::ClearCache();
        Content::RegisterResource("Data/Dialogues/Greeting", R"({"nodes": [
            {"name": "hello", "rootNode": true, "character": "Sophia", "children": ["bye"]},
            {"name": "bye", "character": "Sophia"}]})");
        // No line may open it: its conversation ends inside the call that starts it.
        Content::RegisterResource("Data/Dialogues/Mute", R"({"nodes": [{"name": "hello", "character": "Sophia"}]})");
        conversant = testsupport::MakeModePlayer()->gameObject().AddComponent<PlayerConversant>();
        GameObject* object = GameObject::Create("Menus");
        // Kept inactive until the components are attached and the screen is assigned, so that what
        // runs on activation finds them in place.
        object->SetActive(false);
        object->AddComponent<NoneMenuState>();
        state = object->AddComponent<DialogueMenuState>();
        state->dialogueMenu = GameObject::Create("DialogueScreen");
        state->dialogueMenu->SetActive(false);
        machine = object->AddComponent<MenuStateMachine>();
        object->AddComponent<MenuLocator>();
        object->SetActive(true);
        Tick();
    }
    void TearDown() override {
        Dialogue::ClearCache();
        InputMapper::Get().Reset();
        EngineTest::TearDown();
    }
    StoryStepDialogue* MakeStep(const char* dialogue) {
        auto* step = GameObject::Create("Talk")->AddComponent<StoryStepDialogue>();
        step->dialogue = dialogue;
        // Subscribed before the caller runs StartStep, because the "Mute" dialogue finishes the
        // step inside that very call.
        step->StepFinished.Subscribe(&finished, &FinishCount::Count);
        return step;
    }

    PlayerConversant* conversant = nullptr;
    DialogueMenuState* state = nullptr;
    MenuStateMachine* machine = nullptr;
    FinishCount finished;
};

}  // namespace

TEST_F(StoryStepDialogueTest, TheMenuOpensInTheStepsFrameAndTheStepFinishesAsTheConversationEnds) {
    InputMapper::Get().SetLastActiveController(ControllerType::Joystick);
    Tick();
    // Earlier requests may already be in the list, so the test compares growth: a start adds two
    // entries.
    const size_t rumbles = InputMapper::Get().vibrationRequests().size();
    MakeStep("Greeting")->StartStep();
    EXPECT_EQ(machine->menu(), Menu::Dialogue);
    EXPECT_EQ(testsupport::CurrentGameMode(), GameMode::MenuDialogue);
    ASSERT_TRUE(conversant->InDialogue());
    EXPECT_EQ(conversant->CurrentDialogue()->name(), "Greeting");
    ASSERT_EQ(InputMapper::Get().vibrationRequests().size(), rumbles + 2) << "both motors";
    EXPECT_FLOAT_EQ(InputMapper::Get().vibrationRequests().back().level, 0.5f);

    Tick(5);
    EXPECT_EQ(finished.count, 0);
    // "Greeting" has two nodes: the first Next goes from "hello" to its child "bye", the second
    // finds no child and ends the conversation.
    conversant->Next();
    EXPECT_EQ(finished.count, 0);
    conversant->Next();
    EXPECT_EQ(finished.count, 1) << "in the call that ends the conversation";
    EXPECT_EQ(machine->menu(), Menu::None);
    EXPECT_EQ(conversant->OnConversationEnded.SubscriberCount(), 1u) << "only the menu state still listens";
}

TEST_F(StoryStepDialogueTest, AConversationThatEndedInsideItsStartFinishesTheStepAtOnceWithoutAMenu) {
    LogCapture log;
    MakeStep("Mute")->StartStep();
    // No Tick comes between the start and this check, so the finish must have been raised
    // synchronously.
    EXPECT_EQ(finished.count, 1);
    EXPECT_EQ(machine->menu(), Menu::None);
    EXPECT_FALSE(conversant->InDialogue());

    MakeStep("Nowhere")->StartStep();
    EXPECT_EQ(finished.count, 2) << "a missing dialogue does not hold the story";
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Nowhere"));
}

TEST_F(StoryStepDialogueTest, ADestroyedStepLetsGoOfTheConversationAndLeavesItOpen) {
    StoryStepDialogue* step = MakeStep("Greeting");
    step->StartStep();
    Destroy(&step->gameObject());
    // Gives the destruction a frame to take effect before the conversation is checked.
    Tick();
    EXPECT_TRUE(conversant->InDialogue());
    EXPECT_EQ(machine->menu(), Menu::Dialogue);
    conversant->Quit();
    // The conversation ended after the step was gone, so a count of 1 here would mean a
    // subscription outlived its step. The menu still closes, since the menu state listens for
    // itself.
    EXPECT_EQ(finished.count, 0);
    EXPECT_EQ(machine->menu(), Menu::None);
}
