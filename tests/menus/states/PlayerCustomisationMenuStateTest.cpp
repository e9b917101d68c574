/*
 * Checks the character customisation menu: the screen it makes on opening, the checks it runs
 * before leaving, and the confirmation dialog it shows when leaving is not simply allowed. The
 * saver holds the look being edited, while the state remembers the look from the moment of opening
 * and can bring it back. The tests set a look, open the menu through the machine, edit the name
 * field or the saver, and press exit. They then follow the dialog's red button back to the screen
 * or its green one out of it. The keyboard selection is tracked too, since the dialog takes it and
 * must return it.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/messages/MessagesQueue.h"
#include "core/text/TextCatalogManager.h"
#include "core/text/WordIDs.h"
#include "menus/states/AreUsureMenu.h"
#include "menus/states/MenuLocator.h"
#include "menus/states/MenuStateMachine.h"
#include "menus/states/NoneMenuState.h"
#include "menus/states/PlayerCustomisationMenuState.h"
#include "platform/engine/Content.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Time.h"
#include "platform/input/InputMapper.h"
#include "platform/ui/Button.h"
#include "platform/ui/EventSystem.h"
#include "player/customisation/PlayerCustomisationSaver.h"
#include "player/customisation/PlayerCustomisationUI.h"
#include "support/EngineFixture.h"
#include "support/ModePlayer.h"
#include "support/TestPaths.h"

using namespace BrindleMark::Menu;
using namespace engine;
using BrindleMark::WordIDs;
using BrindleMark::TextCatalog::Manager;
using Look = PlayerCustomisationSaver::SaveCustomisation;

namespace {

// The smallest screen these tests need: a name field, an exit button, and Hair as one more thing
// to select. The helpers find the objects by these names, so a change here must be made there as
// well.
constexpr const char* kScreen = R"({"name": "CharacterScreen",
  "components": [{"type": "PlayerCustomisationUI", "nameInputField": "Name"}],
  "children": [
    {"name": "Name", "components": [{"type": "InputField"}]},
    {"name": "Hair", "components": [{"type": "Button"}]},
    {"name": "Top Panel", "children": [{"name": "Exit Button", "components": [{"type": "Button"}]}]}]})";

// The character menu as the game wires it, with the shipped confirmation dialog, a stored
// look and a player with a message log.
class PlayerCustomisationMenuStateTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Content::SetRoot(testsupport::ContentDir());
        // Registered under the name that customisationMenuPrefab is given below, so the state
        // makes this screen and not a shipped one.
        Content::RegisterTemplate("TestCharacterScreen", kScreen);
        Player* player = testsupport::MakeModePlayer();
        player->messageQueue = GameObject::Create("Messages")->AddComponent<BrindleMark::MessagesQueue>();
        saver = GameObject::Create("Looks")->AddComponent<PlayerCustomisationSaver>();
        GameObject* menus = GameObject::Create("Menus");
        menus->AddComponent<NoneMenuState>();
        state = menus->AddComponent<PlayerCustomisationMenuState>();
        // Starts without children, so anything found below it later was made by the menu or its
        // dialog.
        state->parentTransform = GameObject::Create("UICanvas");
        state->customisationMenuPrefab = "TestCharacterScreen";
        state->areUsureMenuPrefab = "AreUsureMenu";
        machine = menus->AddComponent<MenuStateMachine>();
        // After the player, as in the game: its input finds the machine through the locator.
        menus->AddComponent<MenuLocator>();
        Tick();
    }
    // The look goes into the saver before the request, because opening is when the state remembers
    // what to return to.
    void Open(const Look& look) {
        saver->saveCustomisation = look;
        machine->HandleInput(Menu::PlayerCustomisation);
        ASSERT_NE(state->customisationMenu(), nullptr);
    }
    PlayerCustomisationUI& Screen() const { return *state->playerCustomisationUI(); }
    // Looked up on each call, since every opening makes a new screen. It may only be used while a
    // screen is up.
    ui::Button& Exit() const {
        return *state->customisationMenu()
                    ->FindChild("Top Panel")
                    ->FindChild("Exit Button")
                    ->GetComponent<ui::Button>();
    }
    GameObject& Hair() const { return *state->customisationMenu()->FindChild("Hair"); }
    // Null while no dialog is shown, so a test checks the result before reading through it.
    AreUsureMenu* Dialog() const {
        GameObject* d = state->areUsureInstance();
        return d ? d->GetComponent<AreUsureMenu>() : nullptr;
    }
    static GameObject* Selected() { return ui::EventSystem::current().currentSelectedGameObject(); }
    static void Select(GameObject& object) { ui::EventSystem::current().SetSelectedGameObject(&object); }
    // An empty string when no message has been written yet.
    std::string LastMessage() const {
        const auto& last = Player::Instance()->messageQueue->lastWrittenMessage();
        return last ? *last : "";
    }
    // Both parts are needed: the machine must be at None and the state must have let go of its
    // screen.
    bool Closed() const { return machine->menu() == Menu::None && state->customisationMenu() == nullptr; }

    PlayerCustomisationSaver* saver = nullptr;
    PlayerCustomisationMenuState* state = nullptr;
    MenuStateMachine* machine = nullptr;
};

}  // namespace

TEST_F(PlayerCustomisationMenuStateTest, OpeningMakesAFreshScreenInTheCustomisationModeAndClosingDestroysIt) {
    testsupport::ChangeGameMode(GameMode::PlayerSitOnChair);
    Open({"Alma", Sex::Female});
    EXPECT_EQ(state->customisationMenu()->parent(), state->parentTransform.get());
    EXPECT_TRUE(state->customisationMenu()->activeSelf());
    EXPECT_EQ(Screen().MenuState(), state);
    EXPECT_EQ(testsupport::CurrentGameMode(), GameMode::MenuCustomisation);
    EXPECT_EQ(Time::timeScale(), 0);
    // The id is kept instead of the pointer, because the first screen is destroyed and a new
    // object could reuse its address.
    const int firstCopy = state->customisationMenu()->GetInstanceID();

    machine->HandleInput(Menu::None);
    EXPECT_EQ(state->customisationMenu(), nullptr);
    EXPECT_EQ(testsupport::CurrentGameMode(), GameMode::PlayerSitOnChair);
    Tick();
    // The state forgets the screen at once, but the parent is looked at only after a frame, when
    // the destruction has gone through.
    EXPECT_EQ(state->parentTransform->childCount(), 0u);

    Open({"Alma", Sex::Female});
    EXPECT_NE(state->customisationMenu()->GetInstanceID(), firstCopy);
}

TEST_F(PlayerCustomisationMenuStateTest, ExitChecksDecideBetweenLeavingAndWhichDialogIsShown) {
    // The look at opening, the look when exit is pressed, and the outcome. An empty message goes
    // with the case that closes, where no dialog is read.
    struct Case {
        const char* what;
        Look opened;
        Look edited;
        bool closes;
        std::string message;
        bool greenShown;
    };
    // The dialog joins the two texts with a single space.
    const std::string shortName = Manager::GetText(WordIDs::Message_CustomisationSetPlayerName) + " " +
                                  Manager::GetText(WordIDs::Message_NameErrorTwoLettersAtLeast);
    // The third case shows the order of the checks: the name is empty and the sex has changed from
    // Any to Male, and the complaint is about the name. Only the changed name, with the sex left
    // alone, offers the green button.
    const Case cases[] = {
        {"valid name, sex chosen, no changes", {"Alma", Sex::Female}, {"Alma", Sex::Female}, true, "", false},
        {"one letter", {"Alma", Sex::Female}, {"A", Sex::Female}, false, shortName, false},
        {"no name on a new game", {"", Sex::Any}, {"", Sex::Male}, false, shortName, false},
        {"sex not chosen",
         {"Alma", Sex::Any},
         {"Alma", Sex::Any},
         false,
         Manager::GetText(WordIDs::Message_CustomisationSetPlayerGender),
         false},
        {"sex changed",
         {"Alma", Sex::Female},
         {"Alma", Sex::Male},
         false,
         Manager::GetText(WordIDs::Message_CustomisationSetPlayerGender),
         false},
        {"name changed",
         {"Alma", Sex::Female},
         {"Berta", Sex::Female},
         false,
         Manager::GetText(WordIDs::Message_CustomisationAUsureUWantExit),
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Open(c.opened);
        saver->saveCustomisation = c.edited;
        // Exit copies the field's text into the saver, so the field must hold the edited name too,
        // or the old one would overwrite it.
        Screen().nameInputField->SetTextWithoutNotify(c.edited.name);
        // Puts the selection on a known object, so its return after the dialog can be checked.
        Select(Hair());
        ASSERT_TRUE(Exit().Click());
        EXPECT_EQ(Closed(), c.closes);
        if (!c.closes) {
            ASSERT_NE(Dialog(), nullptr);
            EXPECT_EQ(Dialog()->text->text(), c.message);
            EXPECT_EQ(Dialog()->redButtonText->text(), Manager::GetText(WordIDs::Button_Back));
            EXPECT_EQ(Dialog()->greenButton->gameObject().activeSelf(), c.greenShown);
            // The green button's text is read only where the button is shown.
            if (c.greenShown) {
                EXPECT_EQ(Dialog()->greenButtonText->text(), Manager::GetText(WordIDs::Message_YES));
            }
            EXPECT_EQ(Selected(), &Dialog()->redButton->gameObject()) << "a stray confirm goes back";
            EXPECT_FALSE(state->HasNosubmenusOpened());

            // The result of the click is left unchecked, as what counts is that there is still one
            // dialog.
            Exit().Click();
            EXPECT_EQ(state->parentTransform->GetComponentsInChildren<AreUsureMenu>(true).size(), 1u)
                << "a second exit request while the dialog is up is ignored";
            Dialog()->redButton->Click();
            EXPECT_EQ(state->areUsureInstance(), nullptr);
            EXPECT_EQ(Selected(), &Hair()) << "the selection returns where it was";
            EXPECT_FALSE(Closed());
            EXPECT_EQ(saver->saveCustomisation, c.edited) << "going back keeps the changes";
            // Goes straight to the machine and so past the exit checks, which would hold the
            // screen open again.
            machine->HandleInput(Menu::None);
        }
        // Lets the old screen go before the next case opens a new one.
        Tick();
    }
}

TEST_F(PlayerCustomisationMenuStateTest, TheTypedNameIsTakenBeforeTheChecksAndATooLongOneIsCut) {
    Open({"Alma", Sex::Female});
    // Ten letters, a space and ten letters make 21 characters. In UTF-8 each Cyrillic letter takes
    // two bytes, so a cut at twenty bytes would leave only the first word.
    Screen().nameInputField->SetTextWithoutNotify("Александра Владимиров");  // 21 letters
    Exit().Click();
    EXPECT_EQ(saver->saveCustomisation.name, "Александра Владимиро") << "cut to twenty letters, not bytes";
    ASSERT_NE(Dialog(), nullptr) << "the cut name is a change still to confirm";
    // Twenty characters pass the length check and the name is no longer Alma, so the question
    // about leaving is shown.
    EXPECT_EQ(Dialog()->text->text(), Manager::GetText(WordIDs::Message_CustomisationAUsureUWantExit));
}

TEST_F(PlayerCustomisationMenuStateTest, ThrowingChangesAwayLeavesOnlyWhenTheRememberedLookMayLeave) {
    struct Case {
        const char* what;
        Look opened;
        Look edited;
        bool closes;
        std::string message;
    };
    // In the second case the edited name is valid, so the dialog offers the green button. Taking
    // it brings back the empty name, which fails the check for two letters, and the menu has to
    // stay open.
    const Case cases[] = {
        {"a named character", {"Alma", Sex::Female}, {"Berta", Sex::Female}, true, ""},
        {"a new game with no name",
         {"", Sex::Female},
         {"Berta", Sex::Female},
         false,
         Manager::GetText(WordIDs::Message_CustomisationCantQuitWithDiscardedChanges) + " " +
             Manager::GetText(WordIDs::Message_NameErrorTwoLettersAtLeast)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Open(c.opened);
        // The name is only typed here; pressing exit is what carries it into the saver.
        Screen().nameInputField->SetTextWithoutNotify(c.edited.name);
        saver->saveCustomisation.sex = c.edited.sex;
        Select(Hair());
        Exit().Click();
        ASSERT_NE(Dialog(), nullptr);
        // The next step clicks the green button, so the test stops if it is hidden.
        ASSERT_TRUE(Dialog()->greenButton->gameObject().activeSelf());
        Dialog()->greenButton->Click();
        EXPECT_EQ(saver->saveCustomisation, c.opened) << "the remembered look is back";
        EXPECT_EQ(state->areUsureInstance(), nullptr);
        EXPECT_EQ(Closed(), c.closes);
        if (!c.closes) {
            // The dialog has gone by now, so the reason is given in the player's message log.
            EXPECT_EQ(LastMessage(), c.message);
            EXPECT_EQ(Selected(), &Hair());
            EXPECT_FALSE(state->HasNosubmenusOpened()) << "the press that answered acts on nothing else";
            // The block lasts for the frame in which the dialog was answered; one tick lifts it.
            Tick();
            EXPECT_TRUE(state->HasNosubmenusOpened());
            machine->HandleInput(Menu::None);
        }
        Tick();
    }
}

TEST_F(PlayerCustomisationMenuStateTest, AGamepadMoveOffTheNameFieldWaitsAFrameAfterADialogCloses) {
    Open({"Alma", Sex::Female});
    ui::InputField& name = *Screen().nameInputField;
    // Works on a copy of the field's links, which takes effect only when it is set back.
    ui::Navigation links = name.navigation();
    links.mode = ui::Navigation::Mode::Explicit;
    // Makes Hair the one target below the name field, so a downward move has a known result.
    links.selectOnDown = Hair().GetComponent<ui::Button>();
    name.SetNavigation(links);
    // A changed name is what makes exit show the dialog.
    name.SetTextWithoutNotify("Berta");
    // The move is to be handled as one from a gamepad, so the joystick is made the last active
    // controller.
    InputMapper::Get().SetLastActiveController(ControllerType::Joystick);
    Select(name.gameObject());
    Exit().Click();
    ASSERT_NE(Dialog(), nullptr);
    // A move straight down, which would follow the link to Hair if it were let through.
    state->UImove({0, -1});
    EXPECT_EQ(Selected(), &Dialog()->redButton->gameObject()) << "not while the dialog is up";
    Dialog()->redButton->Click();
    state->UImove({0, -1});
    EXPECT_EQ(Selected(), &name.gameObject()) << "nor in the frame the dialog closed";
    // The same move is made three times, and only the one after this frame passes.
    Tick();
    state->UImove({0, -1});
    EXPECT_EQ(Selected(), &Hair());
    EXPECT_EQ(saver->saveCustomisation.name, "Berta") << "leaving the field takes its text";
}

TEST_F(PlayerCustomisationMenuStateTest, AScreenThatCannotBeMadeLeavesTheMenuAgain) {
    // No template has this name, so the screen cannot be made while the machine is already opening
    // the state.
    state->customisationMenuPrefab = "NoSuchScreen";
    LogCapture log;
    machine->HandleInput(Menu::PlayerCustomisation);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "NoSuchScreen"));
    // The machine refuses requests made during a state's Open, so the way out is checked a frame
    // later.
    Tick();
    EXPECT_EQ(machine->menu(), Menu::None);
    EXPECT_EQ(testsupport::CurrentGameMode(), GameMode::Default);
}

TEST_F(PlayerCustomisationMenuStateTest, TheCloseKeyRunsTheExitChecks) {
    Open({"Alma", Sex::Female});
    // The key takes the same path as the exit button. The look is unchanged and valid here, so no
    // dialog stands in the way.
    Tap("Menu Inventory Close");
    Tick();
    EXPECT_TRUE(Closed());
    EXPECT_EQ(testsupport::CurrentGameMode(), GameMode::Default);

    Open({"Alma", Sex::Female});
    // Field and saver both get the short name, so the check meets one letter whichever of them it
    // reads.
    Screen().nameInputField->SetTextWithoutNotify("A");
    saver->saveCustomisation.name = "A";
    Tap("Menu Inventory Close");
    Tick();
    EXPECT_FALSE(Closed()) << "a one-letter name keeps the screen open";
    // The refusal is shown as a dialog, just as it is for the exit button.
    EXPECT_NE(Dialog(), nullptr);
}
