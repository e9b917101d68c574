/*
 * Checks the menu state that shows one animal's record: opening it through the state machine,
 * handing it an entry, and closing it with its own button. The fixture puts the states and the
 * machine on one object and gives the state a hidden screen, a handler and a close button. Closing
 * goes from the button back through the machine, which returns to no menu and the default game
 * mode.
 */
#include <gtest/gtest.h>

#include "menus/states/AnimalDataMenuState.h"
#include "menus/states/MenuStateMachine.h"
#include "menus/states/NoneMenuState.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "support/EngineFixture.h"
#include "support/ModePlayer.h"
#include "villagers/animals/AnimalDataMenuHandler.h"
#include "villagers/animals/AnimalEntry.h"

using namespace BrindleMark::Menu;
using namespace engine;

namespace {

class AnimalDataMenuStateTest : public testsupport::EngineTest {
protected:
    AnimalDataMenuState* state = nullptr;
    MenuStateMachine* machine = nullptr;

    void SetUp() override {
        EngineTest::SetUp();
        testsupport::MakeModePlayer();
        GameObject* object = GameObject::Create("Menus");
        object->AddComponent<NoneMenuState>();
        state = object->AddComponent<AnimalDataMenuState>();
        state->animalMenu = GameObject::Create("AnimalScreen");
        // Starts hidden, so finding it active later proves that the state opened it.
        state->animalMenu->SetActive(false);
        state->animalDataMenuHandler = state->animalMenu->AddComponent<AnimalDataMenuHandler>();
        state->closeButton = GameObject::Create("Close")->AddComponent<InvActionButton>();
        // Added last, when both states are already on the object and the screen, handler and
        // button are wired.
        machine = object->AddComponent<MenuStateMachine>();
    }
};

}  // namespace

TEST_F(AnimalDataMenuStateTest, ShowsTheRecordItIsHandedAndItsCloseButtonClosesIt) {
    auto* entry = GameObject::Create("Hen")->AddComponent<AnimalEntry>();
    machine->HandleInput(Menu::AnimalData);
    state->SetAnimalData(*entry);
    EXPECT_TRUE(state->animalMenu->activeSelf());
    EXPECT_EQ(state->animalDataMenuHandler->animalEntry(), entry);
    EXPECT_EQ(testsupport::CurrentGameMode(), GameMode::MenuAnimalData);
    // The checks below only mean something if the click was accepted, so a refused one ends the
    // test here.
    ASSERT_TRUE(state->closeButton->Click());
    EXPECT_EQ(machine->menu(), Menu::None);
    EXPECT_FALSE(state->animalMenu->activeSelf());
    EXPECT_EQ(testsupport::CurrentGameMode(), GameMode::Default);
}

TEST_F(AnimalDataMenuStateTest, WithoutAHandlerTheRecordIsRefusedWithAnError) {
    // Clears the state's reference to the handler, the condition SetAnimalData has to detect
    // before using it.
    state->animalDataMenuHandler.reset();
    auto* entry = GameObject::Create("Hen")->AddComponent<AnimalEntry>();
    LogCapture log;
    // Called directly on the state with the capture just started, so the single error counted
    // comes from this call and not from opening the menu.
    state->SetAnimalData(*entry);
    EXPECT_EQ(log.Count(LogLevel::Error), 1u);
}
