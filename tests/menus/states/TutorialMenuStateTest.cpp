/*
 * Takes a tutorial screen through the menu state machine and back. A message is set first, which
 * fills the text and picture and selects the close button; the machine is then sent to the
 * tutorial menu, which shows the screen and changes the game mode. Closing by button, confirm or
 * cancel must hide the screen, return the machine to no menu and bring back the default mode.
 */
#include <gtest/gtest.h>

#include "core/text/TextCatalogManager.h"
#include "menus/states/MenuStateMachine.h"
#include "menus/states/NoneMenuState.h"
#include "menus/states/TutorialMenuState.h"
#include "menus/tutorial/TutorialMessage.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/EventSystem.h"
#include "support/EngineFixture.h"
#include "support/ModePlayer.h"

using namespace BrindleMark::Menu;
using namespace engine;

namespace {

// Both overrides are empty, so the message only carries its text key and sprite and does nothing
// by itself.
struct QuietMessage : BrindleMark::Tutorial::TutorialMessage {
    void Init() override {}
    void Stop() override {}
};

class TutorialMenuStateTest : public testsupport::EngineTest {
protected:
    TutorialMenuState* state = nullptr;
    MenuStateMachine* machine = nullptr;

    void SetUp() override {
        EngineTest::SetUp();
        testsupport::MakeModePlayer();
        GameObject* object = GameObject::Create("Menus");
        object->AddComponent<NoneMenuState>();
        state = object->AddComponent<TutorialMenuState>();
        state->tutorialMenu = GameObject::Create("TutorialScreen");
        // Hidden from the start, so that the screen being active later can be put down to the
        // test's own steps.
        state->tutorialMenu->SetActive(false);
        state->text = GameObject::Create("Text")->AddComponent<ui::TextLabel>();
        state->imgage = GameObject::Create("Picture")->AddComponent<ui::Image>();
        state->closeButton = GameObject::Create("Close")->AddComponent<InvActionButton>();
        // Added last, after both states and the wiring, so the machine finds the states on its
        // object whenever it looks for them.
        machine = object->AddComponent<MenuStateMachine>();
    }
};

}  // namespace

TEST_F(TutorialMenuStateTest, TheMessageFillsTheScreenFirstAndEachWayOutClosesIt) {
    QuietMessage message;
    message.tutorialTextKey = BrindleMark::WordIDs::Message_AUSureQuit;
    message.sprite = "Tutorial/Harvest";
    // Way 0 clicks the close button, 1 confirms and 2 cancels. The passes share one state and one
    // machine, so the second and third also show that the screen opens again after it was closed.
    for (int way = 0; way < 3; ++way) {
        state->SetTutorial(message);
        EXPECT_EQ(state->text->text(), BrindleMark::TextCatalog::Manager::GetText(message.tutorialTextKey));
        EXPECT_EQ(state->imgage->sprite(), "Tutorial/Harvest");
        EXPECT_EQ(ui::EventSystem::current().currentSelectedGameObject(), &state->closeButton->gameObject());
        machine->HandleInput(Menu::Tutorial);
        EXPECT_TRUE(state->tutorialMenu->activeSelf());
        EXPECT_EQ(testsupport::CurrentGameMode(), GameMode::MenuTutorial);
        if (way == 0) state->closeButton->Click();
        if (way == 1) state->ConfirmInputButton();
        if (way == 2) state->CancelInputButton();
        EXPECT_EQ(machine->menu(), Menu::None) << "way " << way;
        EXPECT_FALSE(state->tutorialMenu->activeSelf()) << "way " << way;
        EXPECT_EQ(testsupport::CurrentGameMode(), GameMode::Default) << "way " << way;
    }
}
