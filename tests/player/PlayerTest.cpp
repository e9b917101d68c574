#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "core/constants/Constants.h"
#include "core/events/EventHandler.h"
#include "core/text/TextCatalogManager.h"
#include "core/text/WordIDs.h"
#include "core/utils/TriggerSensor.h"
#include "platform/engine/Content.h"
#include "platform/engine/Log.h"
#include "platform/engine/SceneManager.h"
#include "platform/inventory/InventoryFramework.h"
#include "platform/render/SortingGroup.h"
#include "platform/render/SpriteRenderer.h"
#include "player/IPlayerCursor.h"
#include "player/Player.h"
#include "player/input/PlayerInput.h"
#include "player/tools/Tool.h"
#include "player/tools/ToolLibrary.h"
#include "support/EngineFixture.h"
#include "support/TestPaths.h"
#include "world/items/Magnet.h"

using namespace engine;
using BrindleMark::Constants;

namespace {

// Wearables by kind, a hand tool, things with and without an icon, a carry template.
constexpr const char* kDatabase = R"({
  "categories": [
    {"id": 1, "name": "Pickupable"},
    {"id": 2, "name": "Wearable", "parents": ["Pickupable"]},
    {"id": 3, "name": "Head Wear", "parents": ["Wearable"]},
    {"id": 4, "name": "Straw Hats", "parents": ["Head Wear"]},
    {"id": 5, "name": "Shield", "parents": ["Wearable"]},
    {"id": 6, "name": "Chest Wear", "parents": ["Wearable"]},
    {"id": 7, "name": "Bottoms", "parents": ["Wearable"]},
    {"id": 8, "name": "Foot Wear", "parents": ["Wearable"]}
  ],
  "currencies": [
    {"id": 1, "name": "Bronze"},
    {"id": 2, "name": "Silver", "parent": "Bronze", "rate": 100},
    {"id": 3, "name": "Gold", "parent": "Silver", "rate": 100}
  ],
  "items": [
    {"id": 10, "name": "Apple", "category": "Pickupable", "stack": 1,
     "attributes": {"Icon": {"Sprite": "Items/apple"}, "CanBeCarriedInHand": {"Bool": true}}},
    {"id": 11, "name": "Rock", "category": "Pickupable", "attributes": {"CanBeCarriedInHand": {"Bool": true}}},
    {"id": 12, "name": "Basket", "category": "Pickupable",
     "attributes": {"Icon": {"Sprite": "Items/apple"}, "CanBeCarriedInHand": {"Bool": true},
                    "ItemPrefabCarry": {"Template": "TestCarry"}}},
    {"id": 13, "name": "Hoe", "category": "Pickupable", "stack": 1,
     "attributes": {"Tool": {"Asset": "TestHoe"}, "KickbackPower": {"Float": 2.5}}},
    {"id": 14, "name": "Seed Bag", "category": "Pickupable", "attributes": {"Tool": {"Asset": "TestLongPress"}}},
    {"id": 15, "name": "Watering Can", "category": "Pickupable",
     "attributes": {"Tool": {"Asset": "TestLongPress"}, "ListOfGridPropertyDetailOffsets": {"IntPairList": [[1, 0], [2, 0]]}}},
    {"id": 20, "name": "Straw Hat", "category": "Straw Hats", "stack": 1},
    {"id": 21, "name": "Cap", "category": "Head Wear", "stack": 1},
    {"id": 22, "name": "Buckler", "category": "Shield", "stack": 1},
    {"id": 23, "name": "Ring", "category": "Wearable", "stack": 1},
    {"id": 24, "name": "Boots", "category": "Foot Wear", "stack": 1}
  ]
})";

std::vector<std::string> journal;
std::vector<float> journalTimes;

// A tool that writes each step it is asked for, with the game time.
class JournalTool : public Tool {
public:
    bool longPress = false;
    Validity Validate(const Vector3&, const Cell&, const InvItemInfo&) override {
        return {valid, BrindleMark::UI::CursorValidityErrorEnum::None};
    }
    void DoBeforeUseToolAnimation(const Cell&, const InvItemInfo&, const Vector3Int&, MovementInfo& info) override {
        info.isUsingToolDown = true;
        Note("before");
    }
    void DoAfterUseToolAnimation(const Cell&, const InvItemInfo&, const Vector3Int&) override { Note("after"); }
    bool HasLongPressAction() const override { return longPress; }
    void DoBeforeUseToolLongPressHoldingAnimation(const Cells& cells, const InvItemInfo&, const Vector3Int&,
                                                  MovementInfo&) override {
        Note("holding " + std::to_string(cells.size()));
    }
    void DoBeforeUseToolLongPressAnimation(const Cells& cells, const InvItemInfo&, const Vector3Int&,
                                           MovementInfo&) override {
        Note("long before " + std::to_string(cells.size()));
    }
    void DoAfterUseToolLongPressAnimation(const Cells&, const InvItemInfo&, const Vector3Int&) override {
        Note("long after");
    }
    void DoToCancelUseToolLongPressAnimation(MovementInfo&) override { Note("cancel"); }
    float GetLongPressUseToolAnimationPause() override { return 0.1f; }
    static void Note(const std::string& step) {
        journal.push_back(step);
        journalTimes.push_back(Time::time());
    }
    bool valid = true;
};

// A cursor that is shown and finds every target valid, with two cells for a group.
class TestCursor : public Component, public IPlayerCursor {
public:
    bool enabled = true;
    bool IsEnabled() const override { return enabled; }
    Vector3 GetInputCursorPosition() const override { return {}; }
    bool IsValid(Tool*, Vector3Int& direction, Cell&) override {
        direction = {0, -1, 0};
        return true;
    }
    bool CanWeUseInstrumentWithInvalidCursor(Tool*, const Vector3Int&, const Cell&) override { return false; }
    bool IsValidGroup(Tool*, const std::vector<Vector2Int>& offsets, Vector3Int& direction, Cells& cells) override {
        direction = {1, 0, 0};
        cells.assign(offsets.size(), nullptr);
        return true;
    }
    void SetCursorForItem(const InvItemInfo&) override {}
    void ClearItemInfo() override {}
    IItemInteractable* GetInteractibleAtCursorPosition() override { return nullptr; }
};

void NewItemInHand(engine::InvItemInfo* info) {
    journal.push_back("new item " + (info && info->Item() ? info->Item()->name() : std::string("?")));
}
void NoItemInHand() {
    journal.push_back("no item");
}
void ToolEquipped(Tool* tool, engine::InvItemInfo*) {
    journal.push_back(tool ? "tool" : "no tool");
}

class PlayerHubTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Content::SetRoot(testsupport::ContentDir());
        InvEventBus::Clear();
        InvRegistry::Use(InvDatabaseLoader::LoadFromText(kDatabase, "player test items"));
        journal.clear();
        journalTimes.clear();
        hoe = std::make_shared<JournalTool>();
        hoe->useToolAnimationPause = 0.1f;
        hoe->afterUseToolAnimationPause = 0.2f;
        longPressTool = std::make_shared<JournalTool>();
        longPressTool->longPress = true;
        ToolLibrary::Register("TestHoe", hoe);
        ToolLibrary::Register("TestLongPress", longPressTool);
        Content::RegisterTemplate("Sparkle", R"({"name": "Sparkle", "components": [{"type": "SpriteRenderer"}]})");
        Content::RegisterTemplate("TestCarry", R"({"name": "TestCarry", "components": [
            {"type": "SortingGroup", "sortingLayerName": "Instances", "sortingOrder": 5}]})");
        Content::RegisterScene("PlayerScene", R"({"objects": [
        {"name": "MainSchedulerManager", "components": [{"type": "MainSchedulerManager"}]},
        {"name": "ObjectPoolManager", "components": [{"type": "ObjectPoolManager", "m_allowInstantiation": true}]},
        {"name": "SceneItemsManager", "components": [{"type": "GenerateGUID", "GUID": "2f6c1f0e-1d3a-4b7e-8c55-6a9d0e4b1c21"},
            {"type": "SceneItemsManager", "itemPrefab": "SceneItem"}]},
        {"name": "Log", "components": [{"type": "RectTransform"}, {"type": "MessagesQueue", "lineTemplate": "MessageView",
            "m_contentRectTransform": "Log", "m_MaxDisplays": 2, "m_RectMinDisplayTime": 1, "m_RectTransitionTime": 0.5,
            "lastMessageCacheDeleteTime": 3, "messageLag": 1}]},
        {"name": "Player", "tag": "Player", "position": [2, 3, 0], "components": [
            {"type": "PlayerInput"},
            {"type": "BoxCollider2D", "size": [0.5, 0.5], "offset": [0, 0.25]},
            {"type": "InvInventory", "collections": [{"name": "Main", "purpose": "Main", "stackLimit": 3},
                                                     {"name": "PlayerEquipped", "purpose": "Equipped", "slots": 6}]},
            {"type": "InvCurrencyOwner"},
            {"type": "InvItemSlotCollectionView"},
            {"type": "InputCategories"},
            {"type": "SleepingBehavior"},
            {"type": "Player", "messageQueue": "Log", "equippedItemSpriteRenderer": "Player/Hand",
             "harvestAutoTool": "TestHarvest"}],
         "children": [{"name": "Hand", "components": [{"type": "SpriteRenderer"}]},
                      {"name": "Magnet", "components": [{"type": "CircleCollider2D", "isTrigger": true, "radius": 2},
                          {"type": "PointEffector2D", "enabled": false}, {"type": "TriggerSensor"}, {"type": "Magnet"}]}]}]})");
        ASSERT_TRUE(TickUntilDone(SceneManager::LoadSceneAsync("PlayerScene")));
        SceneManager::SetActiveScene(SceneManager::GetSceneByName("PlayerScene"));
        player = Player::Instance();
        ASSERT_NE(player, nullptr);
        ASSERT_NE(player->CurrencyOwner(), nullptr);
        EventHandler::PlayerNewItemInHand.Subscribe(&NewItemInHand);
        EventHandler::PlayerNoItemInHand.Subscribe(&NoItemInHand);
        EventHandler::OnToolEquipped.Subscribe(&ToolEquipped);
    }
    void TearDown() override {
        EventHandler::PlayerNewItemInHand.Unsubscribe(&NewItemInHand);
        EventHandler::PlayerNoItemInHand.Unsubscribe(&NoItemInHand);
        EventHandler::OnToolEquipped.Unsubscribe(&ToolEquipped);
        ToolLibrary::Clear();
        EngineTest::TearDown();
        InvEventBus::Clear();
        InvRegistry::Reset();
    }

    static const InvItemDefinition& Def(const char* name) { return *InvRegistry::GetItemDefinition(name); }
    InvInventory& Inventory() const { return *player->playerInventory; }
    InvItemSlotCollection& Equipped() const {
        return *dynamic_cast<InvItemSlotCollection*>(Inventory().GetItemCollection("PlayerEquipped"));
    }
    InvItemInfo InHand(const char* name) {
        const InvItemInfo info = Inventory().AddItem(Def(name), 1);
        player->SetSelectedInInventoryItem(info);
        return info;
    }
    bool InputOff() const { return player->GetPlayerInput()->PlayerInputIsDisabled(); }
    static size_t Count(const std::string& entry) {
        return static_cast<size_t>(std::count(journal.begin(), journal.end(), entry));
    }
    // Live objects of that name carrying a component of type T.
    template <class T = SpriteRenderer>
    static size_t ObjectsNamed(const std::string& name) {
        size_t n = 0;
        for (T* c : FindObjectsOfType<T>())
            if (c->gameObject().name() == name) ++n;
        return n;
    }

    Player* player = nullptr;
    std::shared_ptr<JournalTool> hoe;
    std::shared_ptr<JournalTool> longPressTool;
};

}  // namespace

TEST_F(PlayerHubTest, WritersReachTheMessageLogThroughThePlayer) {
    ASSERT_TRUE(player->messageQueue);
    EXPECT_TRUE(player->sleepingBehavior) << "found on the player's own object";
    LogCapture log;
    player->messageQueue->Write("You can't save right now.");
    Tick(160);
    EXPECT_TRUE(log.Contains("Message: You can't save right now."));
}

TEST_F(PlayerHubTest, GiveMoneyAddsEachCoinAndWritesTheRewardLineWithTheThreeIcons) {
    player->GiveMoney(0, 0, 250, "Quest reward");
    EXPECT_EQ(player->CurrencyOwner()->TotalInRoot(), 250u);
    ASSERT_TRUE(player->messageQueue->lastWrittenMessage());
    EXPECT_EQ(*player->messageQueue->lastWrittenMessage(),
              "Quest reward 0<sprite=\"iconsSPR\" name=\"Gold\"> 0<sprite=\"iconsSPR\" name=\"Silver\"> "
              "250<sprite=\"iconsSPR\" name=\"Bronze\">");
    player->GiveMoney(1, 2, 3, "Chest");
    EXPECT_EQ(player->CurrencyOwner()->TotalInRoot(), 250u + 10000 + 200 + 3);
}

TEST_F(PlayerHubTest, HasMoneyComparesTheWholePurseInBronze) {
    player->GiveMoney(0, 2, 50, "Start");
    struct Case {
        int asked;
        bool has;
    };
    for (const Case c : {Case{249, true}, Case{250, true}, Case{251, false}, Case{0, true}}) {
        EXPECT_EQ(player->HasMoney(c.asked), c.has) << c.asked;
    }
    player->CurrencyOwner()->RemoveAll();
    player->GiveMoney(1, 0, 0, "Gold coin");
    EXPECT_TRUE(player->HasMoney(10000)) << "one Gold is 10,000 Bronze";
    EXPECT_FALSE(player->HasMoney(10001));
}

TEST_F(PlayerHubTest, GetMoneyBreaksLargerCoinsAndRefusesWhatThePurseCannotPay) {
    player->GiveMoney(1, 0, 0, "Gold coin");
    player->GetMoney(1);
    const InvCurrencyOwner& purse = *player->CurrencyOwner();
    EXPECT_EQ(purse.TotalInRoot(), 9999u);
    EXPECT_EQ(purse.AmountOf(*InvRegistry::GetCurrency("Gold")), 0);
    EXPECT_EQ(purse.AmountOf(*InvRegistry::GetCurrency("Silver")), 99);
    EXPECT_EQ(purse.AmountOf(*InvRegistry::GetCurrency("Bronze")), 99);
    LogCapture log;
    player->GetMoney(10000);
    player->GetMoney(-5);
    EXPECT_EQ(purse.TotalInRoot(), 9999u) << "a payment that cannot be made changes nothing";
}

TEST_F(PlayerHubTest, AddingOneByOneAddsAllThatFitsOrDropsEveryUnitWithOneMessage) {
    player->AddToInventoryOneByOne(Def("Apple"), 2);
    EXPECT_EQ(Inventory().GetItemAmount(Def("Apple")), 2);
    EXPECT_EQ(FindObjectsOfType<InvItemObject>().size(), 0u);
    EXPECT_EQ(player->messageQueue->queuedLines(), 0u);

    // One slot is left (apples do not stack): 5 do not fit, so all 5 go to the ground.
    player->AddToInventoryOneByOne(Def("Apple"), 5);
    EXPECT_EQ(Inventory().GetItemAmount(Def("Apple")), 2) << "none added";
    const auto dropped = FindObjectsOfType<InvItemObject>();
    ASSERT_EQ(dropped.size(), 5u) << "one object per unit";
    for (const InvItemObject* object : dropped) {
        EXPECT_EQ(object->ItemInfo().Amount(), 1);
        EXPECT_EQ(object->ItemInfo().Item()->name(), "Apple");
    }
    EXPECT_EQ(player->messageQueue->queuedLines(), 1u);
    const std::string full = BrindleMark::TextCatalog::Manager::GetText(BrindleMark::WordIDs::ErrorFullInventory);
    EXPECT_FALSE(full.empty());
    EXPECT_EQ(player->messageQueue->lastWrittenMessage(), full);
    EXPECT_TRUE(player->CanAddToInventory(Def("Apple"), 1));
    EXPECT_FALSE(player->CanAddToInventory(Def("Apple"), 2));
}

TEST_F(PlayerHubTest, OnlyAWearableWhoseSlotHoldsAnotherItemMayGoIntoTheHand) {
    struct Case {
        const char* item;
        const char* worn;  // in its equipment slot, or null
        int slot;
        bool mayHold;
    };
    const Case cases[] = {
        {"Apple", nullptr, 0, true},       // not a wearable
        {"Straw Hat", nullptr, 0, false},  // its slot is empty (a sub-category of Head Wear)
        {"Straw Hat", "Cap", 0, true},     // another item is worn there
        {"Buckler", "Buckler", 1, false},  // this very item is worn
        {"Ring", nullptr, 0, true},        // a wearable of no listed kind
        {"Boots", "Cap", 0, false},        // another slot's item does not count
    };
    for (const Case& c : cases) {
        Equipped().RemoveAll();
        if (c.worn) Equipped().AddItem(InvRegistry::CreateItemInfo(c.worn, 1), c.slot);
        EXPECT_EQ(player->CheckCanEquipWearableToRightHandSlot(*InvRegistry::CreateItem(Def(c.item))), c.mayHold)
            << c.item << " with " << (c.worn ? c.worn : "nothing") << " worn";
    }
}

TEST_F(PlayerHubTest, SelectingAnItemEmptiesTheHandShowsItAndEquipsItsTool) {
    const InvItemInfo apple = InHand("Apple");
    EXPECT_EQ(journal, (std::vector<std::string>{"no item", "new item Apple", "no tool"}));
    EXPECT_EQ(player->CurrentItemInfo(), apple);
    EXPECT_TRUE(player->movementInfo.isCarrying);
    EXPECT_EQ(player->baseCharacterAttribute.partVariantType, PartVariantType::Carry);
    ASSERT_NE(player->EquippedItemSpriteRenderer(), nullptr);
    EXPECT_TRUE(player->EquippedItemSpriteRenderer()->sprite());

    journal.clear();
    InHand("Hoe");
    EXPECT_EQ(journal, (std::vector<std::string>{"no item", "no item", "tool"}))
        << "emptying the hand, then no carry attribute: cleared again";
    EXPECT_EQ(player->CurrentTool(), hoe.get());
    EXPECT_FLOAT_EQ(player->GetKickbackPower(), 2.5f);
    EXPECT_FALSE(player->movementInfo.isCarrying);

    journal.clear();
    const InvItemInfo previous = player->ClearItemInfo();
    EXPECT_EQ(previous.Item()->name(), "Hoe");
    EXPECT_TRUE(player->CurrentItemInfo().IsNone());
    EXPECT_EQ(player->CurrentTool(), nullptr);
    EXPECT_FLOAT_EQ(player->GetKickbackPower(), 0);
}

TEST_F(PlayerHubTest, AnItemWithoutAnIconIsHeldWithoutDisplayOrNewItemEvent) {
    InHand("Rock");
    EXPECT_EQ(journal, (std::vector<std::string>{"no item", "no tool"}));
    EXPECT_EQ(player->CurrentItemInfo().Item()->name(), "Rock");
    EXPECT_FALSE(player->movementInfo.isCarrying);
    EXPECT_FALSE(player->EquippedItemSpriteRenderer()->sprite());
}

TEST_F(PlayerHubTest, ACarryTemplateReplacesTheHandSpriteAndIsDrawnAboveTheInstances) {
    InHand("Basket");
    GameObject* carried = player->CarryItemInstance();
    ASSERT_NE(carried, nullptr);
    EXPECT_EQ(ObjectsNamed<SortingGroup>("TestCarry(Clone)"), 1u);
    EXPECT_EQ(carried->parent(), &player->EquippedItemSpriteRenderer()->gameObject());
    EXPECT_FALSE(player->EquippedItemSpriteRenderer()->sprite());
    EXPECT_EQ(carried->GetComponent<SortingGroup>()->sortingOrder(), 1005);
    player->ClearItemInfo();
    Tick();
    EXPECT_EQ(ObjectsNamed<SortingGroup>("TestCarry(Clone)"), 0u) << "the carried copy goes with the item";
}

TEST_F(PlayerHubTest, TheRightHandItemLeavingTheEquipmentEmptiesTheHand) {
    Equipped().AddItem(InvRegistry::CreateItemInfo("Apple", 1), Constants::ItemEquippedCollectionRightHandIndex);
    player->SetSelectedInInventoryItem(Equipped().ItemInfoAtSlot(Constants::ItemEquippedCollectionRightHandIndex));
    ASSERT_EQ(player->CurrentItemInfo().Item()->name(), "Apple");
    player->ItemSlotCollectionView()->Draw();
    EXPECT_TRUE(player->CheckItemIsInRightHand(player->CurrentItemInfo()));

    player->SetDeselectedInInventoryItem(InvRegistry::CreateItemInfo("Rock", 1));
    EXPECT_FALSE(player->CurrentItemInfo().IsNone()) << "another item's deselection leaves the hand alone";
    player->SetDeselectedInInventoryItem(player->CurrentItemInfo());
    EXPECT_TRUE(player->CurrentItemInfo().IsNone());

    player->SetSelectedInInventoryItem(Equipped().ItemInfoAtSlot(Constants::ItemEquippedCollectionRightHandIndex));
    const int draws = player->ItemSlotCollectionView()->drawCount();
    Equipped().RemoveSlot(Constants::ItemEquippedCollectionRightHandIndex);
    EXPECT_TRUE(player->CurrentItemInfo().IsNone()) << "taken out of the equipment: the hand empties";
    EXPECT_GT(player->ItemSlotCollectionView()->drawCount(), draws);

    InHand("Rock");
    Equipped().AddItem(InvRegistry::CreateItemInfo("Cap", 1), 0);
    EXPECT_EQ(player->CurrentItemInfo().Item()->name(), "Rock") << "an item from the bag stays in hand";
}

TEST_F(PlayerHubTest, TheHandEmptiesWhenTheLastUnitOfItsStackLeavesTheBag) {
    Inventory().AddItem(Def("Rock"), 1);
    InHand("Apple");
    Inventory().AddItem(Def("Apple"), 1);
    Inventory().RemoveItem(Def("Apple"), 1);
    EXPECT_EQ(player->CurrentItemInfo().Item()->name(), "Apple") << "one apple is left in the stack in hand";
    Inventory().RemoveItem(Def("Rock"), 1);
    EXPECT_EQ(player->CurrentItemInfo().Item()->name(), "Apple") << "another stack leaving changes nothing";
    Inventory().RemoveItem(Def("Apple"), 1);
    EXPECT_TRUE(player->CurrentItemInfo().IsNone()) << "the last apple used: nothing stays in hand";
    EXPECT_EQ(player->CurrentTool(), nullptr);
}

TEST_F(PlayerHubTest, AToolUseRunsItsStepsWithScaledPausesAndInputOffBetween) {
    InHand("Hoe");
    ToolLibrary::Register("TestHarvest", std::make_shared<JournalTool>());
    auto harvest = std::static_pointer_cast<JournalTool>(ToolLibrary::Find("TestHarvest"));
    harvest->useToolAnimationPause = 0.1f;
    harvest->afterUseToolAnimationPause = 0.2f;
    harvest->toolEffectInfo = {"Sparkle", {0, 1, 0}, 0, 0.3f};
    journal.clear();
    Time::SetTimeScale(0.5f);
    const float start = Time::time();
    player->PlayerButtonUpClickInteractUseTool();
    EXPECT_TRUE(InputOff());
    EXPECT_TRUE(player->ToolUseDisabled());
    EXPECT_TRUE(player->movementInfo.isUsingToolDown);
    EXPECT_FALSE(player->EquippedItemSpriteRenderer()->enabled()) << "the hand is hidden while the tool works";
    EXPECT_EQ(ObjectsNamed("Sparkle(Clone)"), 1u) << "the effect shows at once";

    player->PlayerButtonUpClickInteractUseTool();  // ignored while the sequence runs
    for (int i = 0; i < 40 && player->ToolUseDisabled(); ++i) Tick();
    ASSERT_EQ(journal, (std::vector<std::string>{"before", "after"}));
    EXPECT_FLOAT_EQ(journalTimes[0], start);
    EXPECT_NEAR(journalTimes[1] - start, 0.1f, 0.011f) << "0.1 s of game time, 0.2 s of real time";
    EXPECT_FALSE(InputOff());
    EXPECT_TRUE(player->EquippedItemSpriteRenderer()->enabled());
    EXPECT_NEAR(Time::time() - start, 0.3f, 0.011f);
    Tick(20);
    EXPECT_EQ(ObjectsNamed("Sparkle(Clone)"), 0u) << "released after its ttl";
    Time::SetTimeScale(1);
}

TEST_F(PlayerHubTest, ADelayedEffectAppearsAfterItsDelayAndDashOrARunningUseIgnoresRequests) {
    auto harvest = std::make_shared<JournalTool>();
    harvest->useToolAnimationPause = 0.2f;
    harvest->toolEffectInfo = {"Sparkle", {}, 0.1f, 0.1f};
    ToolLibrary::Register("TestHarvest", harvest);
    player->movementInfo.dash = true;
    player->PlayerButtonUpClickInteractUseTool();
    EXPECT_TRUE(journal.empty()) << "no use while dashing";
    player->movementInfo.dash = false;

    player->PlayerButtonUpClickInteractUseTool();
    EXPECT_EQ(ObjectsNamed("Sparkle(Clone)"), 0u);
    Tick(6);
    EXPECT_EQ(ObjectsNamed("Sparkle(Clone)"), 1u) << "after 0.1 s";
    Tick(10);
    EXPECT_EQ(ObjectsNamed("Sparkle(Clone)"), 0u);
    EXPECT_EQ(Count("before"), 1u) << "one use only";
}

TEST_F(PlayerHubTest, AFadeDuringAToolUseTurnsInputOffAndTheLastWriterWins) {
    auto harvest = std::make_shared<JournalTool>();
    harvest->useToolAnimationPause = 0.1f;
    harvest->afterUseToolAnimationPause = 0.1f;
    ToolLibrary::Register("TestHarvest", harvest);
    player->PlayerButtonUpClickInteractUseTool();
    EventHandler::CallBeforeSceneUnloadFadeOutEvent();
    EXPECT_TRUE(InputOff());
    for (int i = 0; i < 30 && player->ToolUseDisabled(); ++i) Tick();
    EXPECT_FALSE(InputOff()) << "the sequence's last step turns input on, fade or not";
    EventHandler::CallBeforeSceneUnloadFadeOutEvent();
    EXPECT_TRUE(InputOff());
    EventHandler::CallAfterSceneLoadFadeInEvent();
    EXPECT_FALSE(InputOff()) << "the fade-in turns it on in any case";
}

TEST_F(PlayerHubTest, WithoutACursorOrAHarvestTargetAReleaseChangesNothing) {
    InHand("Hoe");
    player->movementInfo.xInput = 1;
    player->PlayerButtonUpClickInteractUseTool();
    EXPECT_FLOAT_EQ(player->movementInfo.xInput, 1) << "not even the movement record";
    EXPECT_FALSE(player->ToolUseDisabled());

    auto* cursor = player->gameObject().AddComponent<TestCursor>();
    player->ClearItemInfo();
    player->PlayerButtonUpClickInteractUseTool();
    EXPECT_FLOAT_EQ(player->movementInfo.xInput, 0) << "an empty hand with a cursor only stops the character";
    EXPECT_FALSE(player->ToolUseDisabled());

    InHand("Hoe");
    journal.clear();
    player->PlayerButtonUpClickInteractUseTool();
    EXPECT_EQ(journal.size(), 1u) << "the cursor finds the hoe's target valid";
    EXPECT_TRUE(player->ToolUseDisabled());
    (void)cursor;
}

TEST_F(PlayerHubTest, ALongPressItemWithoutOffsetsLogsOnceAndDoesNothing) {
    player->gameObject().AddComponent<TestCursor>();
    InHand("Seed Bag");
    journal.clear();
    LogCapture log;
    player->PlayerInteractUseToolGoingToDoLongPress();
    player->PlayerInteractUseToolGoingToDoLongPress();
    player->PlayerInteractUseToolLongPress();
    EXPECT_EQ(log.Count(LogLevel::Error), 1u);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "ListOfGridPropertyDetailOffsets"));
    EXPECT_TRUE(journal.empty()) << "neither holding nor cancel nor a use";
    EXPECT_FALSE(player->ToolUseDisabled());
}

TEST_F(PlayerHubTest, ALongPressHoldsThenUsesTheGroupAndIsCancelledWithoutACursor) {
    auto* cursor = player->gameObject().AddComponent<TestCursor>();
    InHand("Watering Can");
    journal.clear();
    player->PlayerInteractUseToolGoingToDoLongPress();
    ASSERT_EQ(journal.size(), 1u);
    EXPECT_EQ(journal[0], "holding 2");
    EXPECT_FALSE(InputOff()) << "the holding display keeps input on";

    player->PlayerInteractUseToolLongPress();
    for (int i = 0; i < 20 && player->ToolUseDisabled(); ++i) Tick();
    EXPECT_EQ(journal, (std::vector<std::string>{"holding 2", "long before 2", "long after"}));

    cursor->enabled = false;
    journal.clear();
    player->PlayerInteractUseToolGoingToDoLongPress();
    EXPECT_EQ(journal, std::vector<std::string>{"cancel"});
    journal.clear();
    player->ClearItemInfo();
    EXPECT_EQ(journal, (std::vector<std::string>{"cancel", "no item"})) << "emptying the hand cancels the long press";
}

TEST_F(PlayerHubTest, TheGatesClearTheMovementAndPublishTheRecord) {
    static int published = 0;
    published = 0;
    auto count = [](const MovementInfo&) { ++published; };
    EventHandler::MovementEvent.Subscribe(+count);
    player->movementInfo.isRunning = true;
    player->movementInfo.xInput = 0.5f;
    player->DisablePlayerInputAndResetMovement();
    EXPECT_TRUE(InputOff());
    EXPECT_FALSE(player->movementInfo.isRunning);
    EXPECT_TRUE(player->movementInfo.isIdle);
    EXPECT_FLOAT_EQ(player->movementInfo.xInput, 0);
    player->EnablePlayerInput();
    EXPECT_FALSE(InputOff());
    player->movementInfo.fishingRod = true;
    player->EndFishing(false);
    EXPECT_TRUE(player->movementInfo.fishingFail);
    EXPECT_FALSE(player->movementInfo.fishingStop);
    EXPECT_FALSE(player->movementInfo.fishingRod);
    EXPECT_EQ(published, 2);
    EventHandler::MovementEvent.Unsubscribe(+count);
    const Vector3 pivot = player->GetCharacterPivotPosition();
    EXPECT_FLOAT_EQ(pivot.x, 2);
    EXPECT_FLOAT_EQ(pivot.y, 3.25f) << "the box collider's offset";
    EXPECT_FLOAT_EQ(player->HitterPosition().y, pivot.y);
}

TEST_F(PlayerHubTest, TheMagnetIsBoundToTheBagAlthoughItWakesAfterThePlayer) {
    auto* sensor = FindObjectOfType<BrindleMark::Utils::TriggerSensor>();
    ASSERT_NE(sensor, nullptr);
    GameObject* loose = GameObject::Create("Loose item");
    loose->SetTag("Untagged");
    EXPECT_TRUE(sensor->ReportsContactWith(*loose)) << "the player's creation step handed the sensor its listener";
    auto* magnet = FindObjectOfType<Magnet>();
    ASSERT_NE(magnet, nullptr);
    EXPECT_TRUE(magnet->CanAddToInventory(InvRegistry::CreateItemInfo("Rock", 1))) << "it knows the bag";
}
