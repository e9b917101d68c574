#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/quests/Quest.h"
#include "core/quests/QuestManager.h"
#include "core/quests/QuestStatus.h"
#include "core/types/SkillName.h"
#include "platform/engine/GameObject.h"
#include "platform/inventory/InvInventory.h"
#include "platform/inventory/InvRegistry.h"
#include "platform/inventory/InvShop.h"
#include "platform/inventory/InvShopMenu.h"
#include "player/Player.h"
#include "player/stats/CharacterStats.h"
#include "player/stats/SO_SkillData.h"
#include "player/stats/Skill.h"
#include "support/PlayerScene.h"
#include "villagers/shops/NPCShop.h"
#include "villagers/shops/NPCShopQuestDependentInventory.h"
#include "villagers/shops/NPCShopSeasonDependentInventory.h"
#include "world/time/TimeManager.h"

namespace {

using BrindleMark::NPC::NPCShop;
using BrindleMark::NPC::NPCShopQuestDependentInventory;
using BrindleMark::NPC::NPCShopSeasonDependentInventory;
using BrindleMark::NPC::TradingItemAmount;

const engine::InvItemDefinition* Item(const char* name) {
    return engine::InvRegistry::GetItemDefinition(std::string_view(name));
}

class NPCShopTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        clock = engine::GameObject::Create("TimeManager")->AddComponent<TimeManager>();
        clock->StopTimeFromStoryScript();
        shopObject = engine::GameObject::Create("Shopkeeper");
        inventory = shopObject->AddComponent<engine::InvInventory>();
        shopObject->AddComponent<engine::InvShop>();
        shopObject->AddComponent<engine::InvShopMenuOpener>();
        shop = shopObject->AddComponent<NPCShop>();
        shop->shopItems = {{Item("Parsnip Seeds"), 20}, {Item("Potato Seeds"), 5}};
    }

    int Held(const char* name) const { return inventory->GetItemAmount(*Item(name)); }

    NPCShopSeasonDependentInventory* AddSeasonPart() {
        auto* part = shopObject->AddComponent<NPCShopSeasonDependentInventory>();
        part->seasonAndTradingItemAmounts = {
            {Season::Spring, {{Item("Cauliflower Seeds"), 3}, {Item("Cauliflower Seeds"), 3}}},
            {Season::Spring, {{Item("Cauliflower Seeds"), 3}, {Item("Wheat Seeds"), 7}}},
            {Season::Summer, {{Item("Wheat Seeds"), 9}}}};
        return part;
    }

    TimeManager* clock = nullptr;
    engine::GameObject* shopObject = nullptr;
    engine::InvInventory* inventory = nullptr;
    NPCShop* shop = nullptr;
};

TEST_F(NPCShopTest, ABaseStockOnlyShopKeepsWhatWasBoughtBetweenOpenings) {
    shop->Open();
    ASSERT_TRUE(shop->Initialized());
    EXPECT_EQ(Held("Parsnip Seeds"), 20);
    inventory->RemoveItem(*Item("Parsnip Seeds"), 8);
    shop->Open();
    EXPECT_EQ(Held("Parsnip Seeds"), 12) << "not refilled";
    EXPECT_FALSE(shop->forceInitializeEachTime);
    shop->Initialize();
    EXPECT_EQ(Held("Parsnip Seeds"), 20) << "filling again restores the base stock";
    EXPECT_EQ(Held("Potato Seeds"), 5);
}

TEST_F(NPCShopTest, ASeasonPartRefillsEveryOpeningAndSellsItsExtrasOnlyInItsSeason) {
    AddSeasonPart();
    clock->TimeInfo().gameSeason = Season::Spring;
    shop->Open();
    EXPECT_TRUE(shop->forceInitializeEachTime);
    EXPECT_EQ(Held("Cauliflower Seeds"), 3) << "the same entry is listed once";
    EXPECT_EQ(Held("Wheat Seeds"), 7);
    inventory->RemoveItem(*Item("Parsnip Seeds"), 8);

    clock->TimeInfo().gameSeason = Season::Summer;
    shop->Open();
    EXPECT_EQ(Held("Parsnip Seeds"), 20) << "base amounts restored";
    EXPECT_EQ(Held("Cauliflower Seeds"), 0) << "the spring extras are gone";
    EXPECT_EQ(Held("Wheat Seeds"), 9);
}

TEST_F(NPCShopTest, SeasonEntriesOfADifferentAmountAreDifferentEntries) {
    auto* part = AddSeasonPart();
    part->seasonAndTradingItemAmounts.push_back({Season::Spring, {{Item("Wheat Seeds"), 1}}});
    clock->TimeInfo().gameSeason = Season::Spring;
    const std::vector<TradingItemAmount> listed = part->GetConditionDependentItemsForShop();
    EXPECT_EQ(listed, (std::vector<TradingItemAmount>{
                          {Item("Cauliflower Seeds"), 3}, {Item("Wheat Seeds"), 7}, {Item("Wheat Seeds"), 1}}));
}

TEST_F(NPCShopTest, AFinishedQuestListedTwiceAddsItsItemsTwiceAndAnUnfinishedOneNothing) {
    auto* book = engine::GameObject::Create("QuestManager")->AddComponent<BrindleMark::Quest::QuestManager>();
    auto finished = std::make_shared<BrindleMark::Quest::Quest>();
    auto open = std::make_shared<BrindleMark::Quest::Quest>();
    auto* part = shopObject->AddComponent<NPCShopQuestDependentInventory>();
    part->questAndTradingItemAmounts = {{finished, {{Item("Wheat Seeds"), 4}}},
                                        {open, {{Item("Cauliflower Seeds"), 2}}},
                                        {finished, {{Item("Wheat Seeds"), 4}}}};
    book->AddQuestToPlayer(open.get());
    book->AddQuestToPlayer(finished.get());
    shop->Open();
    EXPECT_EQ(Held("Wheat Seeds"), 0) << "not finished yet";
    EXPECT_TRUE(shop->forceInitializeEachTime) << "a quest part refills at every opening";
    book->GetQuestStatus(finished.get())->isFinished = true;
    shop->Open();
    EXPECT_EQ(Held("Wheat Seeds"), 8);
    EXPECT_EQ(Held("Cauliflower Seeds"), 0);
    EXPECT_EQ(Held("Parsnip Seeds"), 20);
    // The book holds its quests by pointer, as the shared quest assets outlive it in the game:
    // here the quests are this test's, so the book goes first.
    engine::DestroyImmediate(&book->gameObject());
}

class NPCShopBarteringTest : public testsupport::PlayerSceneTest {};

TEST_F(NPCShopBarteringTest, BarteringFourLowersBuyingAndRaisesSellingByAFifth) {
    player->GetCharacterStats()->SetSkills({Skill(std::make_shared<SO_SkillData>(SkillName::Bartering, "", ""), 4, 0)});
    engine::GameObject* shopObject = engine::GameObject::Create("Shopkeeper");
    shopObject->AddComponent<engine::InvInventory>();
    auto* framework = shopObject->AddComponent<engine::InvShop>();
    shopObject->AddComponent<engine::InvShopMenuOpener>();
    auto* shop = shopObject->AddComponent<NPCShop>();
    shop->Open();
    EXPECT_FLOAT_EQ(player->GetCharacterStats()->GetBarteringSkillBuyModifier(), -0.2f);
    EXPECT_FLOAT_EQ(framework->BuyModifier(), 0.8f);
    EXPECT_FLOAT_EQ(framework->SellModifier(), 1.2f);
}

}  // namespace
