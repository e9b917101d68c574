#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/events/EventHandler.h"
#include "menus/services/AdController.h"
#include "menus/states/MenuLocator.h"
#include "platform/engine/Application.h"
#include "platform/engine/GameObject.h"
#include "platform/input/InputMapper.h"
#include "platform/inventory/InvItemInfo.h"
#include "platform/inventory/InvShopMenu.h"
#include "platform/inventory/InventoryFramework.h"
#include "player/IPlayerCursor.h"
#include "player/input/InputCategories.h"
#include "player/input/PlayerInput.h"
#include "player/interaction/PlayerInteractablesRegister.h"
#include "player/movement/MovementInfo.h"
#include "player/tools/Tool.h"
#include "player/tools/ToolLibrary.h"
#include "story/dialogue/Dialogue.h"
#include "story/dialogue/DialogueNode.h"
#include "story/dialogue/DialogueUI.h"
#include "story/dialogue/PlayerConversant.h"
#include "support/EngineFixture.h"
#include "support/PlayerScene.h"
#include "world/interactables/ItemInteractable.h"

using namespace engine;

namespace {

// A player with nothing but PlayerInput, enough for rumble. The mapper is reset on both sides of a
// test, so no button, controller or vibration request passes from one test to the next.
class PlayerInputTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        InputMapper::Get().Reset();
        input = GameObject::Create("Player")->AddComponent<PlayerInput>();
    }
    void TearDown() override {
        InputMapper::Get().Reset();
        EngineTest::TearDown();
    }
    PlayerInput* input = nullptr;
};

}  // namespace

TEST_F(PlayerInputTest, RumbleReachesBothMotorsOnlyWithAGamepad) {
    const struct {
        ControllerType controller;
        int reportedType;
        bool rumbles;
    } cases[] = {
        {ControllerType::Keyboard, 0, false},
        {ControllerType::Mouse, 1, false},
        {ControllerType::Joystick, 2, true},
        {ControllerType::Custom, 20, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.controller));
        // Without this the Custom row would still find the two requests made in the Joystick row
        // before it.
        InputMapper::Get().Reset();
        InputMapper::Get().SetLastActiveController(c.controller);
        // The new controller is given a frame to be noticed before its type is read and the rumble
        // is asked for.
        Tick();
        EXPECT_EQ(PlayerInput::LastActiveControllerType(), c.reportedType);
        input->SetVibration(0.5f, 0.1f);
        const auto& requests = InputMapper::Get().vibrationRequests();
        if (!c.rumbles) {
            EXPECT_TRUE(requests.empty());
            continue;
        }
        // One call to SetVibration becomes two requests, motor 0 and then motor 1, with the same
        // level and duration.
        ASSERT_EQ(requests.size(), 2u);
        for (int motor = 0; motor < 2; ++motor) {
            EXPECT_EQ(requests[motor].motor, motor);
            EXPECT_FLOAT_EQ(requests[motor].level, 0.5f);
            EXPECT_FLOAT_EQ(requests[motor].duration, 0.1f);
            EXPECT_FLOAT_EQ(InputMapper::Get().GetVibration(motor), 0.5f);
        }
    }
}

namespace {

// Runs in the full player scene and counts the movement events, so a test can tell a frame that
// published from one that did not even when the record looks the same.
class PlayerFrameTest : public testsupport::PlayerSceneTest {
protected:
    void SetUp() override {
        PlayerSceneTest::SetUp();
        moves = 0;
        EventHandler::MovementEvent.Subscribe(&CountMove);
    }
    void TearDown() override {
        EventHandler::MovementEvent.Unsubscribe(&CountMove);
        PlayerSceneTest::TearDown();
    }
    static void CountMove(const MovementInfo&) { ++moves; }
    // Static because the subscribed handler has no fixture instance to reach. It therefore keeps
    // its value between tests, and SetUp sets it back to zero.
    static inline int moves = 0;
};

}  // namespace

TEST_F(PlayerFrameTest, MovementIsAdjustedOnDiagonalsAndRunsOrWalksByControllerAndSlowZone) {
    // On a diagonal both axes are scaled by about 0.7071, so 1 and 1 become 0.7071 each and 0.3
    // and 0.3 become 0.2121. Running gives 5.333 and walking 2.666, and a slow zone halves either,
    // to 2.6665 and 1.333. The brake makes the keyboard walk, while a gamepad walks when the stick
    // is pushed only a little. In the last row 0.01 is too small to make a diagonal, so x stays 1.
    const struct {
        const char* what;
        ControllerType controller;
        float x, y;
        bool decelerate, slowZone;
        float expectX, expectY;
        bool walking;
        float speed;
        Direction facing;
    } cases[] = {
        {"keys right and up", ControllerType::Keyboard, 1, 1, false, false, 0.7071f, 0.7071f, false, 5.333f,
         Direction::Right},
        {"keys held back", ControllerType::Keyboard, -1, 0, true, false, -1, 0, true, 2.666f, Direction::Left},
        {"stick a little", ControllerType::Joystick, 0.3f, 0.3f, false, false, 0.2121f, 0.2121f, true, 2.666f,
         Direction::Right},
        {"stick a little in mud", ControllerType::Joystick, 0.3f, 0.3f, false, true, 0.2121f, 0.2121f, true, 1.333f,
         Direction::Right},
        {"stick far down", ControllerType::Joystick, 0, -0.9f, false, false, 0, -0.9f, false, 5.333f, Direction::Down},
        {"touch always runs", ControllerType::Custom, 0.1f, 0, false, false, 0.1f, 0, false, 5.333f, Direction::Right},
        {"mouse ignores the brake", ControllerType::Mouse, 0, 1, true, true, 0, 1, false, 2.6665f, Direction::Up},
        {"one axis just inside the dead zone", ControllerType::Keyboard, 1, 0.01f, false, false, 1, 0.01f, false,
         5.333f, Direction::Right},
    };
    GameObject* mud = GameObject::Create("Mud");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Called only when the state has to change, because each entry into a zone is counted. Two
        // entries in a row would need two exits before the player is fast again.
        if (c.slowZone != input->SlowedDown()) input->SlowedDownByObject(mud, c.slowZone);
        InputMapper& mapper = InputMapper::Get();
        mapper.SetLastActiveController(c.controller);
        mapper.SetAxis("Move Horizontal", c.x);
        mapper.SetAxis("Move Vertical", c.y);
        mapper.SetButton("Deceleration", c.decelerate);
        Tick();
        const MovementInfo& m = player->movementInfo;
        EXPECT_NEAR(m.xInput, c.expectX, 1e-4f);
        EXPECT_NEAR(m.yInput, c.expectY, 1e-4f);
        EXPECT_EQ(m.isWalking, c.walking);
        EXPECT_EQ(m.isRunning, !c.walking);
        EXPECT_FALSE(m.isIdle);
        EXPECT_FLOAT_EQ(input->MovementSpeed(), c.speed);
        EXPECT_EQ(m.direction, c.facing);
    }
}

TEST_F(PlayerFrameTest, InputOffOrAnAdBreakFreezesTheRecordAndPublishesNothing) {
    // Both ways of stopping input have to behave alike, so one body runs twice and only the calls
    // that stop and restart it differ.
    for (const bool adBreak : {false, true}) {
        SCOPED_TRACE(adBreak ? "ad break" : "input off");
        // A known record comes first: x is 1 and the character faces right. The axis is later
        // turned to -1, so a record that was not frozen would show at once.
        InputMapper::Get().SetAxis("Move Horizontal", 1);
        Tick();
        ASSERT_FLOAT_EQ(player->movementInfo.xInput, 1);
        if (adBreak)
            BrindleMark::Ad::AdController::Instance()->CallAdBreakStarted();
        else
            input->DisablePlayerInput();
        // Counted after input went off, so an event sent by the switch itself would not be
        // mistaken for one sent by the frames that follow.
        const int before = moves;
        InputMapper::Get().SetAxis("Move Horizontal", -1);
        Tick(3);
        EXPECT_EQ(moves, before);
        EXPECT_FLOAT_EQ(player->movementInfo.xInput, 1);
        EXPECT_EQ(player->movementInfo.direction, Direction::Right);
        if (adBreak)
            BrindleMark::Ad::AdController::Instance()->CallAdBreakFinished();
        else
            input->EnablePlayerInput();
        // The axis was held at -1 all the time, and the first frame with input back picks it up
        // and publishes exactly once.
        Tick();
        EXPECT_EQ(moves, before + 1);
        EXPECT_FLOAT_EQ(player->movementInfo.xInput, -1);
    }
}

TEST_F(PlayerFrameTest, AnAdBreakNeverTurnsOnInputThatSomethingElseTurnedOff) {
    auto* ads = BrindleMark::Ad::AdController::Instance();
    // Input goes off before the ad break starts. If the end of the break simply turned input on,
    // it would undo a stop that belongs to someone else, such as a fade.
    input->DisablePlayerInput();
    ads->CallAdBreakStarted();
    ads->CallAdBreakFinished();
    EXPECT_TRUE(input->PlayerInputIsDisabled());
    const int before = moves;
    Tick();
    EXPECT_EQ(moves, before);
}

TEST_F(PlayerFrameTest, ADashPressSeenBeforeInputWentOffIsNotRepeatedWhenTheCooldownEnds) {
    // The press frame has no physics step; the fade turns input off right after it.
    Tap("Dash", 0.005);
    input->DisablePlayerInputAndResetMovement();
    // The dash starts here although input is already off, because the press was remembered until a
    // physics step could act on it.
    Tick(1);
    ASSERT_TRUE(movement->InDash());
    // The limit of 100 frames turns a cooldown that never ends into a failed assertion and not
    // into an endless loop.
    for (int i = 0; i < 100 && !movement->CanUseDash(); ++i) Tick(1);
    ASSERT_TRUE(movement->CanUseDash());
    // Ten more frames give a press that is still remembered the chance to start a second dash.
    Tick(10);
    EXPECT_TRUE(movement->CanUseDash()) << "no second dash without a second press";
    EXPECT_FALSE(movement->InDashFailing());
}

TEST_F(PlayerFrameTest, SetDirectonStopsAndTurnsTheCharacterAndPublishesAtOnce) {
    // The idle column is a pointer to a member, so each row names the one flag it expects. None is
    // kept as the direction, but the character then stands in the downward idle pose.
    const struct {
        Direction given;
        Direction facing;
        bool MovementInfo::*idle;
    } cases[] = {{Direction::Right, Direction::Right, &MovementInfo::idleRight},
                 {Direction::Up, Direction::Up, &MovementInfo::idleUp},
                 {Direction::Left, Direction::Left, &MovementInfo::idleLeft},
                 {Direction::None, Direction::None, &MovementInfo::idleDown}};
    for (const auto& c : cases) {
        // The record is wiped so that the idle flag of the row before cannot satisfy this one. It
        // is then made to look like running, so that the stop can be seen.
        player->movementInfo = MovementInfo{};
        player->movementInfo.xInput = 1;
        player->movementInfo.isRunning = true;
        const int before = moves;
        input->SetDirecton(c.given);
        // No Tick lies between the call and this check, so the event must come from SetDirecton
        // itself.
        EXPECT_EQ(moves, before + 1);
        EXPECT_EQ(player->movementInfo.direction, c.facing);
        EXPECT_TRUE(player->movementInfo.*c.idle);
        EXPECT_FLOAT_EQ(player->movementInfo.xInput, 0);
        EXPECT_FALSE(player->movementInfo.isRunning);
    }
}

TEST_F(PlayerFrameTest, LeavingASceneInASlowZoneForgetsTheZone) {
    GameObject* mud = GameObject::Create("Mud");
    // Two entries and one exit leave one entry, so the player is still slowed. The scene load then
    // drops the rest, since the exit from a zone in the old scene may never be reported.
    input->SlowedDownByObject(mud, true);
    input->SlowedDownByObject(mud, true);
    input->SlowedDownByObject(mud, false);
    EXPECT_TRUE(input->SlowedDown()) << "one entry per touch";
    EventHandler::CallAfterSceneLoadEvent("Scene2_Town");
    EXPECT_FALSE(input->SlowedDown());
}

namespace {

// Names of the interactables used, in order. The name tells whether the pointer or the register
// chose the object.
std::vector<std::string> used;

class Usable : public ItemInteractable {
public:
    void Interact() override { used.push_back(gameObject().name()); }
};

// A cursor that is over the interface or not, and points at one interactable.
class PointingCursor : public Component, public IPlayerCursor {
public:
    bool aboveUI = false;
    Usable* pointedAt = nullptr;
    bool IsEnabled() const override { return true; }
    Vector3 GetInputCursorPosition() const override { return {}; }
    // Refuses every tool, so that the interact tests cannot set off a tool by chance. AimingCursor
    // overrides this for the tool tests.
    bool IsValid(Tool*, Vector3Int&, Cell&) override { return false; }
    bool CanWeUseInstrumentWithInvalidCursor(Tool*, const Vector3Int&, const Cell&) override { return false; }
    bool IsValidGroup(Tool*, const std::vector<Vector2Int>&, Vector3Int&, Cells&) override { return false; }
    void SetCursorForItem(const InvItemInfo&) override {}
    void ClearItemInfo() override {}
    // Returns the object even while aboveUI is set. When nothing is used over the interface, that
    // is because the input asked AboveUI and not because there was no object.
    IItemInteractable* GetInteractibleAtCursorPosition() override { return pointedAt; }
    bool AboveUI() const override { return aboveUI; }
};

}  // namespace

TEST_F(PlayerFrameTest, InteractWithItemUsesThePointerOrTheRegisterByController) {
    // Two objects are on offer at once, one only through the cursor and one only through the
    // register, so each row shows which source was asked.
    auto* cursor = player->gameObject().AddComponent<PointingCursor>();
    cursor->pointedAt = GameObject::Create("Pointed")->AddComponent<Usable>();
    Usable* near = GameObject::Create("Near")->AddComponent<Usable>();
    player->playerInteractablesRegister->Add(*near);
    const struct {
        const char* what;
        ControllerType controller;
        bool mobile, aboveUI;
        // Pointer controllers act on the press and register controllers on the release. Keeping
        // the two lists apart also catches an action that happens on the wrong edge or on both.
        std::vector<std::string> onPress, onRelease;
    } cases[] = {
        {"keyboard: the pointed object on the press", ControllerType::Keyboard, false, false, {"Pointed"}, {}},
        {"mouse over the interface: nothing", ControllerType::Mouse, false, true, {}, {}},
        {"gamepad: the first in reach on the release", ControllerType::Joystick, false, true, {}, {"Near"}},
        {"touch on a phone: as the gamepad", ControllerType::Custom, true, false, {}, {"Near"}},
        {"touch elsewhere: nothing", ControllerType::Custom, false, false, {}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Application::SetMobilePlatform(c.mobile);
        cursor->aboveUI = c.aboveUI;
        InputMapper::Get().SetLastActiveController(c.controller);
        // The controller change gets a frame of its own, and whatever that frame does is thrown
        // away before the press.
        Tick();
        used.clear();
        InputMapper::Get().SetButton("Interact With Item", true);
        Tick();
        EXPECT_EQ(used, c.onPress);
        used.clear();
        InputMapper::Get().SetButton("Interact With Item", false);
        Tick();
        EXPECT_EQ(used, c.onRelease);
    }
    // The platform setting belongs to the whole process, so it is put back for the tests that
    // follow.
    Application::SetMobilePlatform(false);
}

namespace {

// Journal for the menu, fishing, tool and tab tests. It is not cleared by a fixture, so each test
// has to clear it before the steps it measures.
std::vector<std::string> calls;

class JournalShop : public InvShopMenu {
public:
    void ConfirmBuySellSelectedItem() override { calls.push_back("confirm"); }
    void CancelBuySellSelectedItem() override { calls.push_back("cancel"); }
    void NextTab() override { calls.push_back("next tab"); }
    void PreviousTab() override { calls.push_back("previous tab"); }
    // std::to_string writes a float with six decimals, which is why 0.5 is expected as "scroll
    // 0.500000".
    void ScrollInventory(float value) override { calls.push_back("scroll " + std::to_string(value)); }
    void QuantityPickerChange(float value) override { calls.push_back("quantity " + std::to_string(value)); }
};

void Inquiry() {
    calls.push_back("interrupt?");
}

}  // namespace

TEST_F(PlayerFrameTest, AMenuTakesTheFirstButtonOfAFrameButEveryAxis) {
    auto* locator = GameObject::Create("Menus")->AddComponent<BrindleMark::Menu::MenuLocator>();
    // The menu is handed over through the locator and never to the input directly, so the calls in
    // the journal also show that the input finds it there.
    locator->shopMenu = GameObject::Create("Shop")->AddComponent<JournalShop>();
    player->GetInputCategories()->ChangeGameMode(GameMode::MenuShop);
    calls.clear();
    InputMapper& mapper = InputMapper::Get();
    // Confirm and Cancel go down in the same frame and both axes are moved. Only the first button
    // acts, but both axes are still passed on.
    mapper.SetButton("Confirm", true);
    mapper.SetButton("Cancel", true);
    mapper.SetAxis("ScrollVertical", 0.5f);
    mapper.SetAxis("QuantityPickerChange", -1);
    Tick();
    EXPECT_EQ(calls, (std::vector<std::string>{"confirm", "scroll 0.500000", "quantity -1.000000"}));
    // Confirm is let go while Cancel stays down. Cancel must not act late: its press belonged to
    // the earlier frame and is used up.
    mapper.SetButton("Confirm", false);
    mapper.SetAxis("ScrollVertical", 0);
    mapper.SetAxis("QuantityPickerChange", 0);
    calls.clear();
    Tick();
    EXPECT_TRUE(calls.empty()) << "a held button acts once";
    // The release gets its own frame, so that the following tap is the only button change the menu
    // sees.
    mapper.SetButton("Cancel", false);
    Tick();
    Tap("Inventory Next Tab");
    EXPECT_EQ(calls, (std::vector<std::string>{"next tab"}));
}

TEST_F(PlayerFrameTest, FishingReelsWhileHeldAndAsksToInterruptEveryFrameTheButtonIsHeld) {
    player->GetInputCategories()->ChangeGameMode(GameMode::Fishing);
    input->FishingInterruptionInquiry.Subscribe(&Inquiry);
    calls.clear();
    InputMapper::Get().SetButton("Reel/CastPower", true);
    InputMapper::Get().SetButton("InterruptFishing", true);
    // Three frames show the two kinds of reading side by side: reeling is a state that lasts while
    // its button is held, and the inquiry is raised anew in each frame, hence three calls.
    Tick(3);
    EXPECT_TRUE(input->IsReeling());
    EXPECT_EQ(calls.size(), 3u);
    InputMapper::Get().SetButton("Reel/CastPower", false);
    InputMapper::Get().SetButton("InterruptFishing", false);
    Tick();
    EXPECT_FALSE(input->IsReeling());
    EXPECT_EQ(calls.size(), 3u);
    input->FishingInterruptionInquiry.Unsubscribe(&Inquiry);
}

TEST_F(PlayerFrameTest, TheDialogueCloseButtonEndsTheConversationOnlyWhereTheNodeAllowsIt) {
    using namespace BrindleMark::NPC::Dialogue;
    auto* conversant = player->gameObject().AddComponent<PlayerConversant>();
    auto* ui = GameObject::Create("DialoguePanel")->AddComponent<DialogueUI>();
    // The panel asks its conversant for the current node, so the two are joined by hand here.
    ui->playerConversant = conversant;
    // Each dialogue opens at its one line: one asking with replies, one that may be left, the last.
    const struct {
        const char* line;
        std::vector<std::string> children;
        bool allowToBreak;
        bool ends;
    } cases[] = {{"asking", {"yes", "no"}, false, false}, {"leaving", {"more"}, true, true}, {"last", {}, false, true}};
    player->GetInputCategories()->ChangeGameMode(GameMode::MenuDialogue);
    EXPECT_FALSE(ui->NodeAllowsToBreak()) << "no line outside a conversation";
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        Dialogue dialogue("Greeting");
        auto node = std::make_shared<DialogueNode>(c.line);
        node->rootNode = true;
        node->children = c.children;
        node->allowToBreakDialogue = c.allowToBreak;
        dialogue.nodes = {node};
        // The nodes were put in directly, so the lookup is built before the conversation starts
        // from it.
        ASSERT_TRUE(dialogue.RebuildLookup());
        conversant->StartDialogue(&dialogue);
        ASSERT_EQ(conversant->CurrentNode(), node.get());
        EXPECT_EQ(ui->NodeAllowsToBreak(), c.ends);
        Tap("Menu Inventory Close");
        EXPECT_EQ(conversant->InDialogue(), !c.ends);
        EXPECT_EQ(conversant->CurrentNode(), c.ends ? nullptr : node.get());
        // The "asking" row leaves its conversation open. It has to end here, because the
        // conversant was given a pointer to a local dialogue that is gone after this pass.
        conversant->Quit();
        Tick();
    }
}

TEST_F(PlayerFrameTest, AScriptedWalkFollowsTheStoryDirectionAtTheRunSpeedWhateverTheControls) {
    player->GetInputCategories()->ChangeGameMode(GameMode::PlayerControlledByAI);
    // The scripted 0.2 is set against a gamepad pushed fully the other way with the brake held.
    // Neither may get through, and the weak push must not turn into a walk as it would from a
    // stick: x stays 0.2 at the full run speed.
    input->SetInputDirForAIControlledMovement({0.2f, 0, 0});
    InputMapper::Get().SetLastActiveController(ControllerType::Joystick);
    InputMapper::Get().SetAxis("Move Horizontal", -1);
    InputMapper::Get().SetButton("Deceleration", true);
    Tick();
    EXPECT_FLOAT_EQ(player->movementInfo.xInput, 0.2f);
    EXPECT_EQ(player->movementInfo.direction, Direction::Right);
    EXPECT_TRUE(player->movementInfo.isRunning);
    EXPECT_FLOAT_EQ(input->MovementSpeed(), PlayerInput::kRunSpeed);
}

namespace {

// A seed-like tool: a long press holds over the cells, a click sows at once; every step noted.
class NotingTool : public Tool {
public:
    // Makes one class serve as both kinds of tool: false gives a tool with a long press, true one
    // that acts as soon as the button goes down.
    bool pressTool = false;
    bool HasLongPressAction() const override { return !pressTool; }
    bool UsesButtonDownClick() const override { return pressTool; }
    void DoBeforeUseToolAnimation(const Cell&, const InvItemInfo&, const Vector3Int&, MovementInfo&) override {
        calls.push_back("use");
    }
    void DoBeforeUseToolLongPressHoldingAnimation(const Cells&, const InvItemInfo&, const Vector3Int&,
                                                  MovementInfo&) override {
        calls.push_back("hold");
    }
    void DoBeforeUseToolLongPressAnimation(const Cells&, const InvItemInfo&, const Vector3Int&,
                                           MovementInfo&) override {
        calls.push_back("long use");
    }
    void DoToCancelUseToolLongPressAnimation(MovementInfo&) override { calls.push_back("cancel"); }
};

class AimingCursor : public PointingCursor {
public:
    // Accepts any aim and reports a fixed direction, so the tool tests depend on button timing
    // alone and not on the map.
    bool IsValid(Tool*, Vector3Int& direction, Cell&) override {
        direction = {0, -1, 0};
        return true;
    }
    bool IsValidGroup(Tool*, const std::vector<Vector2Int>& offsets, Vector3Int& direction, Cells& cells) override {
        direction = {1, 0, 0};
        // One cell for each offset of the item, so two for the Seed Bag. They are null, which is
        // fine for NotingTool because it never looks at them.
        cells.assign(offsets.size(), nullptr);
        return true;
    }
};

class ToolClickTest : public PlayerFrameTest {
protected:
    void SetUp() override {
        // The items and tools are registered before the scene is built, and TearDown goes the
        // other way round: first the scene, then the registries it used.
        InvEventBus::Clear();
        InvRegistry::Use(InvDatabaseLoader::LoadFromText(R"({"items": [
            {"id": 1, "name": "Seed Bag", "attributes": {"Tool": {"Asset": "Seeder"},
             "ListOfGridPropertyDetailOffsets": {"IntPairList": [[1, 0], [2, 0]]}}},
            {"id": 2, "name": "Bucket", "attributes": {"Tool": {"Asset": "Dipper"}}}]})",
                                                         "click test items"));
        seeder = std::make_shared<NotingTool>();
        dipper = std::make_shared<NotingTool>();
        // The two tools differ in this flag alone. Seeder keeps the long press and Dipper acts on
        // the press.
        dipper->pressTool = true;
        ToolLibrary::Register("Seeder", seeder);
        ToolLibrary::Register("Dipper", dipper);
        PlayerFrameTest::SetUp();
        cursor = player->gameObject().AddComponent<AimingCursor>();
        cursor->pointedAt = GameObject::Create("Pointed")->AddComponent<Usable>();
        // Sets the times the tests count on: a press is short from 0.1 seconds and long from 0.5.
        InputMapper::Get().SetPressTimes(0.1f, 0.5f);
    }
    void TearDown() override {
        PlayerFrameTest::TearDown();
        ToolLibrary::Clear();
        InvEventBus::Clear();
        InvRegistry::Reset();
    }
    // Puts one piece of the named item in the player's hand. The journals are cleared last, so
    // anything noted during the selection does not count.
    void Hold(const char* item) {
        player->SetSelectedInInventoryItem(
            InvItemInfo(InvRegistry::CreateItem(*InvRegistry::GetItemDefinition(item)), 1));
        calls.clear();
        used.clear();
    }
    std::shared_ptr<NotingTool> seeder, dipper;
    AimingCursor* cursor = nullptr;
};

}  // namespace

TEST_F(ToolClickTest, AShortPressDoesNotEndTheFrameSoTheInteractOfTheSameFrameActsToo) {
    Hold("Seed Bag");
    InputMapper& mapper = InputMapper::Get();
    mapper.SetButton("Interact Use Tool Long Press", true);
    // 0.05 seconds is still below the short press time, so nothing has happened when the second
    // button goes down.
    Tick(1, 0.05);
    mapper.SetButton("Interact With Item", true);
    Tick(1, 0.11);  // the short press is reached in the frame the interact goes down
    // About 0.16 seconds have passed, past 0.1 but short of 0.5. The hold has begun, and the
    // interact of the same frame was still handled.
    EXPECT_EQ(calls, std::vector<std::string>{"hold"});
    EXPECT_EQ(used, std::vector<std::string>{"Pointed"});
    mapper.SetButton("Interact With Item", false);
    // The hold now lasts well past 0.5 seconds, so the release has to finish the action with "long
    // use" and not with "cancel".
    Tick(1, 0.5);  // long enough for the long press
    calls.clear();
    mapper.SetButton("Interact Use Tool Long Press", false);
    Tick(1, 0.02);
    EXPECT_EQ(calls, std::vector<std::string>{"long use"}) << "the release after a long press uses the cells";
}

TEST_F(ToolClickTest, APressToolActsOnThePressAndAClickToolOnTheRelease) {
    InputMapper& mapper = InputMapper::Get();
    Hold("Bucket");
    mapper.SetButton("Interact Use Tool", true);
    Tick();
    EXPECT_EQ(calls, std::vector<std::string>{"use"});
    // The use has to run out first. Otherwise an empty journal after the release could just mean
    // that the player was still busy.
    Tick(60);  // the use ends
    calls.clear();
    mapper.SetButton("Interact Use Tool", false);
    Tick();
    EXPECT_TRUE(calls.empty()) << "the release does nothing for a press tool";
    EXPECT_TRUE(used.empty()) << "a tool button ends the frame before the interact test";
}

TEST_F(PlayerFrameTest, AnInputDisabledAndEnabledAgainStillFollowsTheGameMode) {
    input->SetEnabled(false);
    // The mode changes once while the input is disabled and once after it is enabled again. Only
    // the second value is checked, so the test shows that the input listens to mode changes again,
    // not whether it caught up with the one in between.
    player->GetInputCategories()->ChangeGameMode(GameMode::Fishing);
    input->SetEnabled(true);
    player->GetInputCategories()->ChangeGameMode(GameMode::PlayerControlledByAI);
    EXPECT_EQ(input->CurrentGameMode(), GameMode::PlayerControlledByAI);
}

namespace {

void NextTab() {
    calls.push_back("next tab");
}
void PreviousTab() {
    calls.push_back("previous tab");
}

}  // namespace

TEST_F(PlayerFrameTest, TheInventoryMenuAsksForTabsByTheHubAndTakesOnlyTheFirstOfAFrame) {
    EventHandler::MenuNextTabRequested.Subscribe(&NextTab);
    EventHandler::MenuPreviousTabRequested.Subscribe(&PreviousTab);
    player->GetInputCategories()->ChangeGameMode(GameMode::MainMenu);
    calls.clear();
    // Both tab buttons go down in one frame and only the previous tab is asked for. The later tap
    // shows that the next tab button itself works and was merely passed over.
    InputMapper::Get().SetButton("Inventory Previous Tab", true);
    InputMapper::Get().SetButton("Inventory Next Tab", true);
    Tick();
    EXPECT_EQ(calls, std::vector<std::string>{"previous tab"});
    InputMapper::Get().SetButton("Inventory Previous Tab", false);
    InputMapper::Get().SetButton("Inventory Next Tab", false);
    Tick();
    Tap("Inventory Next Tab");
    EXPECT_EQ(calls, (std::vector<std::string>{"previous tab", "next tab"}));
    player->GetInputCategories()->ChangeGameMode(GameMode::Default);
    Tap("Inventory Next Tab");
    EXPECT_EQ(calls.size(), 2u) << "tabs are asked for only in the inventory menu";
    // The hub would go on calling these functions in later tests, and the PlayerFrameTest teardown
    // removes only its own movement handler.
    EventHandler::MenuNextTabRequested.Unsubscribe(&NextTab);
    EventHandler::MenuPreviousTabRequested.Unsubscribe(&PreviousTab);
}
