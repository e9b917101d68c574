/*
 * Checks that a conversation starts before its menu opens, and that its end and the close button
 * both lead back to no menu. SetDialogue starts the conversation on the player's conversant, and a
 * separate request to the machine then shows the screen. The state listens to the conversant's
 * OnConversationEnded, so the tests reach it by raising that event, by clicking the button, or by
 * counting the subscribers.
 */
#include <gtest/gtest.h>

#include "menus/states/DialogueMenuState.h"
#include "menus/states/MenuStateMachine.h"
#include "menus/states/NoneMenuState.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "story/dialogue/Dialogue.h"
#include "story/dialogue/DialogueNode.h"
#include "story/dialogue/PlayerConversant.h"
#include "support/EngineFixture.h"
#include "support/ModePlayer.h"

using namespace BrindleMark::Menu;
using namespace engine;
using BrindleMark::NPC::Dialogue::Dialogue;
using BrindleMark::NPC::Dialogue::DialogueNode;
using BrindleMark::NPC::Dialogue::PlayerConversant;

namespace {

class DialogueMenuStateTest : public testsupport::EngineTest {
protected:
    DialogueMenuState* state = nullptr;
    PlayerConversant* conversant = nullptr;
    MenuStateMachine* machine = nullptr;
    // The conversant's current dialogue is compared with this object's address, so it is a member
    // that lasts for the whole test.
    Dialogue greeting{"Greeting"};

    void SetUp() override {
        EngineTest::SetUp();
        auto hello = std::make_shared<DialogueNode>("hello");
        // The conversation needs a node to begin at; the last test uses a dialogue with no nodes,
        // which ends at once.
        hello->rootNode = true;
        greeting.nodes = {hello};
        // The lookup is built from the nodes, so it comes after they are set.
        ASSERT_TRUE(greeting.RebuildLookup());
        conversant = testsupport::MakeModePlayer()->gameObject().AddComponent<PlayerConversant>();
        GameObject* object = GameObject::Create("Menus");
        object->AddComponent<NoneMenuState>();
        state = object->AddComponent<DialogueMenuState>();
        state->dialogueMenu = GameObject::Create("DialogueScreen");
        state->dialogueMenu->SetActive(false);
        state->closeButton = GameObject::Create("Close")->AddComponent<InvActionButton>();
        machine = object->AddComponent<MenuStateMachine>();
    }
    // The order matters: the dialogue is set first, and the request for the menu follows.
    void Open() {
        state->SetDialogue(&greeting);
        machine->HandleInput(Menu::Dialogue);
    }
};

}  // namespace

TEST_F(DialogueMenuStateTest, TheDialogueStartsBeforeTheMenuOpens) {
    int started = 0;
    // Starts as true, so the check for false also needs the listener to have run.
    bool menuOpenWhenStarted = true;
    // A local struct cannot reach the test's variables by itself, so it carries pointers to them.
    struct Listener {
        int* count;
        bool* open;
        MenuStateMachine* machine;
        void OnStarted() {
            ++*count;
            *open = machine->menu() == Menu::Dialogue;
        }
    } listener{&started, &menuOpenWhenStarted, machine};
    conversant->OnConversationStarted.Subscribe(&listener, &Listener::OnStarted);
    Open();
    // The listener lives on the stack, so it is taken off the event before it goes out of scope.
    conversant->OnConversationStarted.Unsubscribe(&listener, &Listener::OnStarted);
    EXPECT_EQ(started, 1);
    EXPECT_FALSE(menuOpenWhenStarted);
    EXPECT_EQ(conversant->CurrentDialogue(), &greeting);
    EXPECT_TRUE(conversant->InDialogue());
    EXPECT_TRUE(state->dialogueMenu->activeSelf());
    EXPECT_EQ(testsupport::CurrentGameMode(), GameMode::MenuDialogue);
}

TEST_F(DialogueMenuStateTest, TheConversationsEndClosesTheMenuAsTheCloseButtonDoes) {
    Open();
    // Raised by hand, so this half tests only how the state answers the event.
    conversant->OnConversationEnded.Raise(&greeting);
    EXPECT_EQ(machine->menu(), Menu::None);
    EXPECT_FALSE(state->dialogueMenu->activeSelf());
    EXPECT_EQ(testsupport::CurrentGameMode(), GameMode::Default);
    // The second opening also shows that the menu can be used again after a conversation has
    // ended.
    Open();
    ASSERT_TRUE(state->closeButton->Click());
    EXPECT_EQ(machine->menu(), Menu::None);
    EXPECT_FALSE(state->dialogueMenu->activeSelf());
}

TEST_F(DialogueMenuStateTest, ADestroyedStateNoLongerHearsTheConversationEnd) {
    Destroy(state);
    // The subscribers are counted after a frame, once the destruction has gone through.
    Tick();
    EXPECT_EQ(conversant->OnConversationEnded.SubscriberCount(), 0u);
}

TEST_F(DialogueMenuStateTest, TheCloseButtonMidConversationEndsItThroughQuitAndTheEndClosesTheMenu) {
    Open();
    // Exactly one end is expected: the click ends the conversation and the end closes the menu,
    // without a second end on the way.
    int ended = 0;
    struct Listener {
        int* count;
        void OnEnded(const Dialogue*) { ++*count; }
    } listener{&ended};
    conversant->OnConversationEnded.Subscribe(&listener, &Listener::OnEnded);
    ASSERT_TRUE(state->closeButton->Click());
    conversant->OnConversationEnded.Unsubscribe(&listener, &Listener::OnEnded);
    EXPECT_EQ(ended, 1);
    EXPECT_FALSE(conversant->InDialogue()) << "no conversation is left running behind a closed menu";
    EXPECT_EQ(conversant->CurrentDialogue(), nullptr);
    EXPECT_EQ(machine->menu(), Menu::None);
    EXPECT_EQ(testsupport::CurrentGameMode(), GameMode::Default);
}

TEST_F(DialogueMenuStateTest, ADialogueThatEndsAtOnceOpensNoMenuAndClosesNone) {
    // Without nodes the conversation is over before SetDialogue returns, so its end arrives while
    // the machine is still at None.
    Dialogue closed("Closed");
    LogCapture log;
    state->SetDialogue(&closed);
    EXPECT_FALSE(conversant->InDialogue());
    EXPECT_EQ(machine->menu(), Menu::None);
    EXPECT_FALSE(log.Contains("Menu: None")) << "the end of a conversation that never opened requests nothing";
    EXPECT_EQ(testsupport::CurrentGameMode(), GameMode::Default);
}
