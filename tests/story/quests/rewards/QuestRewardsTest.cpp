/*
 * Checks what quest rewards show and what they pay, first as single objects and then as part of
 * quests read from JSON. Payment is judged by the wallet total, the inventory, items lying in the
 * world and the lines queued in the player's log. The last two tests register quest content under
 * a resource name before loading it, then follow the rewards from reading to a single payout.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/quests/Quest.h"
#include "core/quests/QuestReward.h"
#include "core/text/TextCatalogManager.h"
#include "platform/engine/Log.h"
#include "platform/inventory/InvCurrencyOwner.h"
#include "platform/inventory/InvItemObject.h"
#include "story/quests/rewards/QuestRewardCoins.h"
#include "story/quests/rewards/QuestRewardItems.h"
#include "story/quests/rewards/QuestRewardJustText.h"
#include "story/quests/rewards/QuestTestReward.h"
#include "tests/story/quests/QuestWorldFixture.h"

using namespace BrindleMark::Quest;
using engine::LogCapture;

namespace {

class QuestRewardsTest : public questworldtest::QuestWorldTest {};

}  // namespace

// Amounts left at zero are still shown, both in the short text and in the log line. The three
// coins share one line instead of queuing one each.
TEST_F(QuestRewardsTest, CoinsShowTheirThreeAmountsAndArePaidWithOneRewardLine) {
    QuestRewardCoins coins;
    coins.silver = 5;
    EXPECT_EQ(coins.GetRewardName(), "Coins");
    EXPECT_EQ(coins.GetRewardAmountText(), "0g 5s 0b");

    coins.GiveReward();
    // The wallet total is in its smallest unit, so 5 silver appear as 500.
    EXPECT_EQ(player->CurrencyOwner()->TotalInRoot(), 500u);
    EXPECT_EQ(log->queuedLines(), 1u);
    EXPECT_EQ(LastLine(),
              "Coins 0<sprite=\"iconsSPR\" name=\"Gold\"> 5<sprite=\"iconsSPR\" name=\"Silver\"> "
              "0<sprite=\"iconsSPR\" name=\"Bronze\">");

    // This reward is only asked for its text and never given, so the wallet is not involved. The
    // 50 silver stay 50 in the text.
    QuestRewardCoins mixed;
    mixed.gold = 1;
    mixed.silver = 50;
    EXPECT_EQ(mixed.GetRewardAmountText(), "1g 50s 0b");
}

// The reward is all or nothing: either the whole amount goes into the inventory or none of it
// does.
TEST_F(QuestRewardsTest, ItemsGoIntoTheInventoryWhenAllFitAndAreDroppedWholeWhenNot) {
    QuestRewardItems wood;
    wood.itemDefinition = "Wood";
    wood.amount = 60;
    EXPECT_EQ(wood.GetRewardName(), "Wood");
    EXPECT_EQ(wood.GetRewardAmountText(), "60");
    wood.GiveReward();
    EXPECT_EQ(Inventory().GetItemAmount(Def("Wood")), 60) << "two of the three slots";
    EXPECT_EQ(engine::FindObjectsOfType<engine::InvItemObject>().size(), 0u);

    QuestRewardItems swords;
    swords.itemDefinition = "Sword";
    swords.amount = 2;
    // The 60 wood fill two slots and one is free. One sword would fit, but since the second would
    // not, both end up in the world as separate objects and the full-inventory message is logged.
    swords.GiveReward();
    EXPECT_EQ(Inventory().GetItemAmount(Def("Sword")), 0) << "one slot is left for two swords: none go in";
    EXPECT_EQ(engine::FindObjectsOfType<engine::InvItemObject>().size(), 2u) << "each dropped at the player";
    EXPECT_EQ(LastLine(), BrindleMark::TextCatalog::Manager::GetText(BrindleMark::WordIDs::ErrorFullInventory));
}

// Covers an item name that was never set and one the registry does not know. Both are named
// "NULL", and giving the unknown one logs an error with its name and drops nothing.
TEST_F(QuestRewardsTest, RewardsWithoutTheirThingAreNamedNullAndPayNothing) {
    QuestRewardItems nothing;
    nothing.amount = 3;
    EXPECT_EQ(nothing.GetRewardName(), "NULL");
    QuestRewardItems unknown;
    unknown.itemDefinition = "Dragon Egg";
    EXPECT_EQ(unknown.GetRewardName(), "NULL");
    LogCapture capture;
    unknown.GiveReward();
    EXPECT_TRUE(capture.Contains(engine::LogLevel::Error, "Dragon Egg"));
    EXPECT_EQ(engine::FindObjectsOfType<engine::InvItemObject>().size(), 0u);
}

TEST_F(QuestRewardsTest, TextAndTestRewardsOnlyTell) {
    QuestRewardJustText text;
    // The field holds a key of the text catalogue, not the words to show, which is why the name
    // comes back as "Coins".
    text.rewardText = "QuestReward_Coins";
    EXPECT_EQ(text.GetRewardName(), "Coins");
    EXPECT_EQ(text.GetRewardAmountText(), "");
    text.GiveReward();
    EXPECT_EQ(log->queuedLines(), 0u);

    QuestTestReward test;
    EXPECT_EQ(test.GetRewardName(), "Test reward");
    EXPECT_EQ(test.GetRewardAmountText(), "0");
    LogCapture capture;
    test.GiveReward();
    EXPECT_TRUE(capture.Contains(engine::LogLevel::Info, "Giving reward"));
}

// An unknown kind costs only its own entry: an error names it, and the rewards after it are still
// read.
TEST_F(QuestRewardsTest, AQuestAssetReadsItsRewardsInOrderAndDropsUnknownKinds) {
    engine::Content::RegisterResource("Quests/RewardsOnly", R"({"id": "rewards-only", "title": "QuestReward_Coins",
        "rewards": [{"kind": "QuestRewardCoins", "gold": 1, "silver": 2, "bronze": 3},
                    {"kind": "QuestRewardFireworks"},
                    {"kind": "QuestRewardItems", "itemDefinition": "Wood", "amount": 4},
                    {"kind": "QuestRewardJustText", "rewardText": "QuestReward_Relationships"}]})");
    LogCapture capture;
    const std::shared_ptr<Quest> quest = Quest::Load("RewardsOnly");
    ASSERT_TRUE(quest);
    EXPECT_TRUE(capture.Contains(engine::LogLevel::Error, "QuestRewardFireworks"));
    // Four entries are listed and one is dropped, so the later ones move up and the items reward,
    // third in the text, sits at index 1.
    ASSERT_EQ(quest->rewards.size(), 3u);
    EXPECT_EQ(quest->rewards[0]->GetRewardAmountText(), "1g 2s 3b");
    EXPECT_EQ(quest->rewards[1]->GetRewardAmountText(), "4");
    EXPECT_EQ(quest->rewards[2]->GetRewardName(), "Relationships");
    // Shared pointers are compared here, so the second load must return the same object and not an
    // equal copy.
    EXPECT_EQ(Quest::Load("RewardsOnly"), quest) << "read once and shared";
}

TEST_F(QuestRewardsTest, AFinishedQuestPaysEachRewardOnceInOrder) {
    engine::Content::RegisterResource("Quests/Paid", R"({"id": "paid", "title": "QuestReward_Coins", "autoFinish": true,
        "objectives": [{"kind": "QuestWaitForFinishKeyObjective", "needCount": 1}],
        "rewards": [{"kind": "QuestRewardItems", "itemDefinition": "Wood", "amount": 5},
                    {"kind": "QuestRewardCoins", "bronze": 7}]})");
    const std::shared_ptr<Quest> quest = Quest::Load("Paid");
    ASSERT_TRUE(quest);
    // Loaded quests are shared objects, so any progress is cleared before this one is given to the
    // player.
    quest->ResetInfo();
    book->AddQuestToPlayer(quest.get());

    // Asking this predicate also does the work: the key meets the objective, and as the quest
    // finishes automatically, its rewards are paid within the call.
    EXPECT_EQ(book->Evaluate(BrindleMark::Predicates::PredicateType::ReadyToFinishQuestWithKey, {"paid", "finish"}),
              true);
    EXPECT_TRUE(book->GetQuestStatus(quest.get())->isFinished);
    EXPECT_EQ(Inventory().GetItemAmount(Def("Wood")), 5);
    EXPECT_EQ(player->CurrencyOwner()->TotalInRoot(), 7u);
    // The completion line comes after the lines of the rewards. Its "Coins" is the quest's title
    // key resolved through the catalogue.
    EXPECT_EQ(LastLine(), "Quest completed: Coins");
    // The finished quest answers false to the same question, and the total staying at 7 shows
    // there was no second payment.
    EXPECT_EQ(book->Evaluate(BrindleMark::Predicates::PredicateType::ReadyToFinishQuestWithKey, {"paid", "finish"}),
              false);
    EXPECT_EQ(player->CurrencyOwner()->TotalInRoot(), 7u);
}
