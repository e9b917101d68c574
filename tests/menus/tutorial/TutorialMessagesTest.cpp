/*
 * Drives tutorial messages from their triggers to the screen and into the save. An event (a plant
 * ready for harvest, an item built) makes a message wait; on a later tick the manager opens the
 * tutorial menu if no other menu is open and the player's input is on, and records the message's
 * key as shown. Closing the screen lets the next waiting message through. The saver carries the
 * shown keys through the save format, and loading them keeps those messages from opening again.
 * Tests raise events, tick, and read the menu machine and the manager's list.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/events/EventHandler.h"
#include "core/save/GameSave.h"
#include "core/save/GenerateGUID.h"
#include "core/save/SaveFileFormat.h"
#include "core/text/TextCatalogManager.h"
#include "menus/states/MenuLocator.h"
#include "menus/states/MenuState.h"
#include "menus/states/MenuStateMachine.h"
#include "menus/states/NoneMenuState.h"
#include "menus/states/TutorialMenuState.h"
#include "menus/tutorial/BuildTutorialMessage.h"
#include "menus/tutorial/HarvestTutorialMessage.h"
#include "menus/tutorial/TutorialMessagesManager.h"
#include "menus/tutorial/TutorialMessagesSaver.h"
#include "platform/engine/GameObject.h"
#include "platform/inventory/InvItemDefinition.h"
#include "player/Player.h"
#include "player/input/PlayerInput.h"
#include "support/EngineFixture.h"
#include "support/ModePlayer.h"
#include "support/TestPaths.h"
#include "world/buildables/BuildableItemManager.h"

using namespace BrindleMark::Tutorial;
using BrindleMark::Menu::Menu;
using engine::GameObject;

namespace {

// Any other full-screen menu.
struct OtherMenuState : BrindleMark::Menu::MenuState {
    // Gives the state machine a state to enter for Menu::Storage, which the tests use to hold a
    // tutorial back.
    Menu OwnMenu() const override { return Menu::Storage; }
};

// The tutorial screen as the game wires it, a player, the buildable manager and a messages
// manager holding a harvest message and two build messages.
class TutorialMessagesTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        player = testsupport::MakeModePlayer();
        GameObject* menus = GameObject::Create("Menus");
        menus->AddComponent<BrindleMark::Menu::NoneMenuState>();
        menus->AddComponent<OtherMenuState>();
        screen = menus->AddComponent<BrindleMark::Menu::TutorialMenuState>();
        screen->tutorialMenu = GameObject::Create("TutorialScreen");
        screen->tutorialMenu->SetActive(false);
        screen->text = GameObject::Create("Text")->AddComponent<engine::ui::TextLabel>();
        screen->imgage = GameObject::Create("Picture")->AddComponent<engine::ui::Image>();
        screen->closeButton = GameObject::Create("Close")->AddComponent<engine::InvActionButton>();
        machine = menus->AddComponent<BrindleMark::Menu::MenuStateMachine>();
        menus->AddComponent<BrindleMark::Menu::MenuLocator>();

        GameObject* builds = GameObject::Create("BuildableItemManager");
        // Inactive while the GUID is set, so the manager does not wake up before its identifier is
        // in place.
        builds->SetActive(false);
        builds->AddComponent<GenerateGUID>()->SetGUID("0b0b0b0b-0000-4000-8000-0000000000a5");
        buildables = builds->AddComponent<BuildableItemManager>();
        builds->SetActive(true);

        GameObject* tutorials = GameObject::Create("TutorialMessagesManager");
        manager = tutorials->AddComponent<TutorialMessagesManager>();
        manager->tutorialMessages.push_back(Harvest());
        manager->tutorialMessages.push_back(Build("tutorial_bed", bed));
        manager->tutorialMessages.push_back(Build("tutorial_trough", trough));
        saver = GameObject::Create("TutorialMessagesSaver")->AddComponent<TutorialMessagesSaver>();
        // A fixed identifier: SavedThroughTheFile files the record under it, and the same saver
        // looks it up again on load.
        saver->SetISaveableUniqueID("5a7c0e11-2b3d-4c5e-8f60-718293a4b5c6");
        // One frame for the new components to start before a test raises its first event.
        Tick();
    }

    static std::unique_ptr<TutorialMessage> Harvest() {
        auto message = std::make_unique<HarvestTutorialMessage>();
        message->uniqueKeyTutorial = "tutorial_harvest";
        message->tutorialTextKey = BrindleMark::WordIDs::TutorialMessage_Harvest;
        message->sprite = "Crops/parsnip_3";
        return message;
    }
    static std::unique_ptr<TutorialMessage> Build(const std::string& key, const engine::InvItemDefinition& item) {
        auto message = std::make_unique<BuildTutorialMessage>();
        message->uniqueKeyTutorial = key;
        // Holds the item's address, not a copy, so the definition must outlive the message. The
        // fixture's own members serve for that.
        message->itemDefinition = &item;
        return message;
    }

    bool Open() const { return machine->menu() == Menu::Tutorial; }
    // Goes through the confirm input, the way a player dismisses the screen, rather than setting
    // the menu directly.
    void Close() const { screen->ConfirmInputButton(); }
    std::string ShownText() const { return screen->text->text(); }
    // The keys the saver gives back after a write and read of the file; empty when it wrote none.
    GameSave SavedThroughTheFile() {
        // Writes to bytes and parses them again, so a key that the format loses would show up in
        // the loading tests.
        GameSave save;
        // The saver returns null when no message has been shown; nothing is added then, and the
        // save holds no entry for this identifier.
        if (auto record = saver->ISaveableSave()) save.gameObjectData.Add(saver->ISaveableUniqueID(), record);
        const auto bytes = SaveFileFormat::Write(save);
        EXPECT_TRUE(bytes);
        auto read = SaveFileFormat::Read(bytes.Get());
        EXPECT_TRUE(read);
        return std::move(*read.Get());
    }

    engine::InvItemDefinition bed{90001, "Bed", nullptr};
    engine::InvItemDefinition trough{90002, "Trough", nullptr};
    // No message is built for this one; it stands for an item that must not trigger anything.
    engine::InvItemDefinition fence{90003, "Wood Fence", nullptr};
    Player* player = nullptr;
    BrindleMark::Menu::TutorialMenuState* screen = nullptr;
    BrindleMark::Menu::MenuStateMachine* machine = nullptr;
    BuildableItemManager* buildables = nullptr;
    TutorialMessagesManager* manager = nullptr;
    TutorialMessagesSaver* saver = nullptr;
};

using Keys = std::vector<std::string>;

}  // namespace

TEST_F(TutorialMessagesTest, BuildingTheWatchedItemTwiceShowsItsScreenOnce) {
    buildables->ItemBuilded.Raise(fence);
    Tick(2);
    EXPECT_FALSE(Open()) << "an item no message watches";
    buildables->ItemBuilded.Raise(bed);
    // Raised again before any tick, so both builds arrive while the message is still unrecorded.
    // The later raise, after closing, covers the case where the key is already recorded.
    buildables->ItemBuilded.Raise(bed);
    Tick();
    ASSERT_TRUE(Open());
    EXPECT_EQ(manager->GetAllShown(), Keys{"tutorial_bed"}) << "recorded as the screen opens, before it closes";
    Close();
    // A second waiting entry would open its screen within these frames.
    Tick(2);
    EXPECT_FALSE(Open()) << "the second build in the same frame was blocked";
    buildables->ItemBuilded.Raise(bed);
    Tick(2);
    EXPECT_FALSE(Open());
    EXPECT_EQ(manager->GetAllShown(), Keys{"tutorial_bed"});
}

TEST_F(TutorialMessagesTest, APlantReadyDuringAMenuOpensTheTutorialTheFirstFrameAfterItClosesWithInputOn) {
    machine->HandleInput(Menu::Storage);
    // Menu and input are two separate conditions. Both are blocked here and released one at a
    // time, so each is seen to hold the message back by itself.
    player->GetPlayerInput()->DisablePlayerInput();
    EventHandler::CallPlantCanBeHarvested();
    Tick(3);
    EXPECT_FALSE(Open());
    machine->HandleInput(Menu::None);
    Tick(3);
    EXPECT_FALSE(Open()) << "the player's input is still off";
    // Waiting alone must not count as shown, or a save made now would lose the message for good.
    EXPECT_TRUE(manager->GetAllShown().empty());
    player->GetPlayerInput()->EnablePlayerInput();
    // A single tick is enough once the last condition is met.
    Tick();
    ASSERT_TRUE(Open());
    EXPECT_EQ(ShownText(), BrindleMark::TextCatalog::Manager::GetText(BrindleMark::WordIDs::TutorialMessage_Harvest));
    EXPECT_EQ(screen->imgage->sprite(), "Crops/parsnip_3");
}

TEST_F(TutorialMessagesTest, TwoTriggersInOneFrameShowBothInTurn) {
    EventHandler::CallPlantCanBeHarvested();
    // Both messages now wait in the same frame. The test checks sizes and not keys, so it does not
    // fix which of them comes first.
    buildables->ItemBuilded.Raise(trough);
    Tick();
    ASSERT_TRUE(Open());
    ASSERT_EQ(manager->GetAllShown().size(), 1u) << "one screen at a time";
    Tick(3);
    EXPECT_EQ(manager->GetAllShown().size(), 1u) << "the other waits while the first is open";
    Close();
    // One tick after the first closes, the second is already open, without a new event.
    Tick();
    ASSERT_TRUE(Open());
    EXPECT_EQ(manager->GetAllShown().size(), 2u);
    Close();
    // Nothing is left waiting, so the menu must stay closed.
    Tick(3);
    EXPECT_FALSE(Open());
}

TEST_F(TutorialMessagesTest, ASaveWithNothingShownWritesNoRecordAndLoadingItLeavesEveryMessageArmed) {
    EXPECT_EQ(saver->ISaveableSave(), nullptr);
    const GameSave save = SavedThroughTheFile();
    // Loads a save that has no record for this saver; that has to leave the messages able to open.
    saver->ISaveableLoad(save);
    buildables->ItemBuilded.Raise(trough);
    Tick();
    EXPECT_TRUE(Open());
}

TEST_F(TutorialMessagesTest, AfterALoadTheShownMessageNeverReturnsAndTheOthersStillDo) {
    EventHandler::CallPlantCanBeHarvested();
    Tick();
    ASSERT_TRUE(Open());
    // The key was recorded on opening; closing only frees the menu for the later part of the test.
    Close();
    Tick();
    const GameSave save = SavedThroughTheFile();

    // A later run: every message armed again until the saver loads, last of all savers.
    manager->SetShown({});
    // The list was emptied just before, so the harvest key checked next can only have come from
    // the save.
    saver->ISaveableLoad(save);
    EXPECT_EQ(manager->GetAllShown(), Keys{"tutorial_harvest"});
    EventHandler::CallPlantCanBeHarvested();
    // Several frames, since a message that opened late would escape a single tick.
    Tick(3);
    EXPECT_FALSE(Open());
    buildables->ItemBuilded.Raise(bed);
    Tick();
    ASSERT_TRUE(Open());
    // The extra parentheses keep the comma inside the braces from splitting the macro's arguments.
    // The order matters too: the loaded key stands first and the new one is appended.
    EXPECT_EQ(manager->GetAllShown(), (Keys{"tutorial_harvest", "tutorial_bed"}));
}

TEST_F(TutorialMessagesTest, DisablingTheManagerDropsTheWaitingMessage) {
    machine->HandleInput(Menu::Storage);
    EventHandler::CallPlantCanBeHarvested();
    Tick();
    // Disabled while the message waits behind the storage menu. It stays disabled to the end, so
    // the checks show that a waiting message does not open without its manager.
    manager->gameObject().SetActive(false);
    machine->HandleInput(Menu::None);
    Tick(3);
    EXPECT_FALSE(Open());
    EXPECT_TRUE(manager->GetAllShown().empty());
}

TEST_F(TutorialMessagesTest, ContentMessagesLoadWithTheirKindsAndABrokenNameIsLeftOut) {
    // Points the loader at the content folder used by the tests, so that Load reads authored data
    // and not messages built in code.
    engine::Content::SetRoot(testsupport::ContentDir());
    const auto harvest = TutorialMessage::Load("Harvest");
    ASSERT_NE(harvest, nullptr);
    // Load returns the base type; the cast proves that the stored kind selected the derived class.
    EXPECT_NE(dynamic_cast<HarvestTutorialMessage*>(harvest.get()), nullptr);
    EXPECT_EQ(harvest->TutorialTextKey(), BrindleMark::WordIDs::TutorialMessage_Harvest);
    EXPECT_EQ(TutorialMessage::Load("NoSuchTutorial"), nullptr);
}

TEST_F(TutorialMessagesTest, AMessageWaitingWhenALoadMarksItShownStaysClosed) {
    machine->HandleInput(Menu::Storage);
    EventHandler::CallPlantCanBeHarvested();
    Tick();
    // Marks the key after the message began to wait, so the manager has to look at the shown list
    // when it opens a message, not just when the trigger arrives.
    manager->SetShown({"tutorial_harvest"});
    machine->HandleInput(Menu::None);
    Tick(3);
    EXPECT_FALSE(Open());
    EXPECT_EQ(manager->GetAllShown(), Keys{"tutorial_harvest"});
}
