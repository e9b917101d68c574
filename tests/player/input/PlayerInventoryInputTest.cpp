/*
 * Drives the hotbar input of a full player scene with named buttons and checks which slot ends up
 * selected and which items the inventory bus reports. SetUp fills the item registry, builds the
 * scene, gives the player three items and then starts listening, so each test begins with a known
 * bar and an empty report list. The tests press a button through Tap, or set several and run one
 * Tick, then compare the bar's slot, the input's last selected slot and the reported names. The
 * bus, the registry and the report list are global, so every test has to clear them.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/events/EventHandler.h"
#include "platform/inventory/InventoryFramework.h"
#include "player/input/InputCategories.h"
#include "player/input/PlayerInventoryInput.h"
#include "support/PlayerScene.h"

using namespace engine;

namespace {

// Item names in the order the bus reported them, with "none" for an empty item info. It sits at
// namespace scope so that the listener, which captures nothing, can reach it.
std::vector<std::string> selections;

class PlayerInventoryInputTest : public testsupport::PlayerSceneTest {
protected:
    void SetUp() override {
        InvEventBus::Clear();
        // The definitions have to be registered before AddItem looks them up by name below.
        InvRegistry::Use(InvDatabaseLoader::LoadFromText(R"({"items": [
            {"id": 1, "name": "Hoe", "stack": 1}, {"id": 2, "name": "Axe", "stack": 1},
            {"id": 3, "name": "Seeds", "stack": 10}]})",
                                                         "hotbar test items"));
        PlayerSceneTest::SetUp();
        hotbarInput = player->GetComponent<PlayerInventoryInput>();
        ASSERT_NE(hotbarInput, nullptr);
        hotbar = hotbarInput->Hotbar();
        ASSERT_NE(hotbar, nullptr);
        // The order fixes the slots that the tests rely on: Hoe in 0, Axe in 1, Seeds in 2. That
        // fills all three slots of the bar.
        for (const char* name : {"Hoe", "Axe", "Seeds"})
            player->playerInventory->AddItem(*InvRegistry::GetItemDefinition(name), 1);
        selections.clear();
        // Listening starts after the items are added, so selections caused by filling the bar are
        // not recorded.
        handle = InvEventBus::ListenGlobal<const InvItemInfo&>(
            InvEventNames::Inventory_OnItemSetSelected_ItemInfo,
            [](const InvItemInfo& info) { selections.push_back(info.IsNone() ? "none" : info.Item()->name()); });
    }
    void TearDown() override {
        // Stops the listener before the scene goes down, so nothing reported during the teardown
        // lands in the list.
        InvEventBus::Unlisten(handle);
        PlayerSceneTest::TearDown();
        InvEventBus::Clear();
        InvRegistry::Reset();
    }
    // A JSON fragment that ends in a comma, because further components follow it in the list it is
    // put into.
    std::string ExtraPlayerComponents() const override {
        return R"(
            {"type": "InvInventory", "collections": [{"name": "Main", "purpose": "Main", "stackLimit": 8}]},
            {"type": "InvHotbar", "slotCount": 3},
            {"type": "PlayerInventoryInput"},)";
    }

    PlayerInventoryInput* hotbarInput = nullptr;
    InvHotbar* hotbar = nullptr;
    InvEventBus::Handle handle = 0;
};

}  // namespace

TEST_F(PlayerInventoryInputTest, HotbarKeysSelectAndUseTheirSlotAndASecondPressUsesItAgain) {
    // Key names count from 1 and slots from 0, so InventorySlot3 selects slot 2.
    Tap("InventorySlot3");
    EXPECT_EQ(hotbar->SelectedSlot(), 2);
    EXPECT_EQ(hotbarInput->LastSelected(), 2);
    EXPECT_EQ(selections, std::vector<std::string>{"Seeds"});
    Tick();
    Tap("InventorySlot3");
    EXPECT_EQ(hotbar->SelectedSlot(), 2);
    // The slot does not change on the second press, but the item is reported once more, so the
    // list grows to two entries.
    EXPECT_EQ(selections, (std::vector<std::string>{"Seeds", "Seeds"})) << "the second press is EquipUnequip";
    Tick();
    Tap("InventorySlot1");
    EXPECT_EQ(hotbar->SelectedSlot(), 0);
    EXPECT_EQ(selections.back(), "Hoe");
}

TEST_F(PlayerInventoryInputTest, NextAndPreviousItemWrapAroundTheBar) {
    // With slots 0 to 2, next from 2 wraps to 0 and previous from 0 wraps to 2. Next from 1 is the
    // plain step without a wrap.
    const struct {
        int from;
        const char* action;
        int to;
    } cases[] = {{2, "Inventory Next Item", 0}, {0, "Inventory Previous Item", 2}, {1, "Inventory Next Item", 2}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.action + std::to_string(c.from));
        // Puts the bar on the starting slot; the assertion after it keeps a failed start from
        // looking like a wrong step.
        hotbarInput->ChangeAndEquipIfPossible(c.from, c.from);
        ASSERT_EQ(hotbar->SelectedSlot(), c.from);
        Tap(c.action);
        EXPECT_EQ(hotbar->SelectedSlot(), c.to);
        EXPECT_EQ(hotbarInput->LastSelected(), c.to);
        Tick();
    }
}

TEST_F(PlayerInventoryInputTest, OnlyTheFirstInventoryActionOfAFrameActsButAHotbarKeyStillDoes) {
    hotbarInput->ChangeAndEquipIfPossible(0, 0);
    selections.clear();
    // All three buttons go down within one frame. Next moves from slot 0 to 1 and reports Axe,
    // previous is dropped, and the slot key then reports Seeds from slot 2.
    InputMapper::Get().SetButton("Inventory Next Item", true);
    InputMapper::Get().SetButton("Inventory Previous Item", true);
    InputMapper::Get().SetButton("InventorySlot3", true);
    Tick();
    EXPECT_EQ(selections, (std::vector<std::string>{"Axe", "Seeds"})) << "next wins over previous; the key acts too";
    EXPECT_EQ(hotbar->SelectedSlot(), 2);
}

TEST_F(PlayerInventoryInputTest, TheHotbarShowsOnlyInItsModesAndNewItemsAreSelectedOnlyInDefault) {
    GameObject* bar = GameObject::Create("Bar");
    GameObject* hints = GameObject::Create("Hints");
    hotbarInput->hotbarGameobject = bar;
    hotbarInput->hotbarJoystickHelperParentGameobject = hints;
    // Of these modes, five show the bar, while the hints appear in Default alone.
    const struct {
        GameMode mode;
        bool bar, hints;
    } cases[] = {{GameMode::Default, true, true},
                 {GameMode::Fishing, true, false},
                 {GameMode::MainMenu, true, false},
                 {GameMode::MenuAnimalData, true, false},
                 {GameMode::MenuPiano, true, false},
                 {GameMode::MenuShop, false, false},
                 {GameMode::PlayerSitOnChair, false, false},
                 {GameMode::RewardAdMenu, false, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.mode));
        player->GetInputCategories()->ChangeGameMode(c.mode);
        EXPECT_EQ(bar->activeSelf(), c.bar);
        EXPECT_EQ(hints->activeSelf(), c.hints);
    }
    // The loop ended in RewardAdMenu, so this first addition happens outside Default. Slot 0 is
    // selected first because Seeds sit in slot 2, which makes a moved selection visible.
    hotbar->Select(0);
    player->playerInventory->AddItem(*InvRegistry::GetItemDefinition("Seeds"), 1);
    EXPECT_EQ(hotbar->SelectedSlot(), 0) << "not in Default: the selection stays";
    player->GetInputCategories()->ChangeGameMode(GameMode::Default);
    player->playerInventory->AddItem(*InvRegistry::GetItemDefinition("Seeds"), 1);
    EXPECT_EQ(hotbar->SelectedSlot(), 2) << "the slot that shows the added item";
}
