#include <gtest/gtest.h>

#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "core/events/EventHandler.h"
#include "core/text/TextCatalogManager.h"
#include "core/types/EnemyType.h"
#include "dungeon/levels/DungeonManager.h"
#include "platform/engine/ConfigNode.h"
#include "platform/engine/Log.h"
#include "story/dialogue/DialogueAction.h"
#include "story/dialogue/DialogueNode.h"
#include "tests/story/dialogue/DialogueFixture.h"

using namespace BrindleMark;
using namespace BrindleMark::NPC::Dialogue;
using engine::LogCapture;
using engine::LogLevel;

namespace {

std::shared_ptr<const DialogueAction> Action(const std::string& json) {
    const nlohmann::json document = nlohmann::json::parse(json);
    return DialogueAction::FromConfig(engine::ConfigNode(&document, nullptr, "test action"), "test action");
}

std::string CoinLine(int gold, int silver, int bronze) {
    return TextCatalog::Manager::GetText(WordIDs::QuestReward_Coins) + " " + std::to_string(gold) +
           "<sprite=\"iconsSPR\" name=\"Gold\"> " + std::to_string(silver) + "<sprite=\"iconsSPR\" name=\"Silver\"> " +
           std::to_string(bronze) + "<sprite=\"iconsSPR\" name=\"Bronze\">";
}

std::vector<std::string> decisions;
void Decided(EnemyType type, const std::string& key) {
    decisions.push_back(std::string(ToString(type)) + ":" + key);
}

class DialogueActionsTest : public dialoguetest::PlayerWorldTest {
protected:
    DialogueNode line{"line"};
};

}  // namespace

TEST_F(DialogueActionsTest, GetMoneyTakesTheWholeSumOnlyFromAPlayerWhoCanPayIt) {
    const auto take = Action(R"({"type": "DialogueActionGetMoney", "gold": 1, "silver": 2, "bronze": 3})");
    ASSERT_NE(take, nullptr);
    struct Case {
        int purse;
        uint64_t after;
    };
    for (const Case c : {Case{10203, 0}, Case{10202, 10202}, Case{20000, 9797}}) {
        SCOPED_TRACE(c.purse);
        player->CurrencyOwner()->RemoveAll();
        player->GiveMoney(0, 0, c.purse, "start");
        const std::string before = LastMessage();
        take->Execute(&line);
        EXPECT_EQ(Purse(), c.after);
        EXPECT_EQ(LastMessage(), before) << "taking money writes no line";
    }
}

TEST_F(DialogueActionsTest, GiveMoneyPaysTheCoinsWithTheRewardLineEvenWhenAllAreNaught) {
    Action(R"({"type": "DialogueActionGiveMoney", "gold": 0, "silver": 0, "bronze": 0})")->Execute(&line);
    EXPECT_EQ(LastMessage(), CoinLine(0, 0, 0));
    EXPECT_EQ(Purse(), 0u);
    Action(R"({"type": "DialogueActionGiveMoney", "gold": 1, "silver": 5, "bronze": 7})")->Execute(&line);
    EXPECT_EQ(LastMessage(), CoinLine(1, 5, 7));
    EXPECT_EQ(Purse(), 10507u);
}

TEST_F(DialogueActionsTest, ItemsAreGivenIntoTheBagAndTakenWithoutATestFirst) {
    Action(R"({"type": "DialogueActionGiveItem", "itemDefinition": "Apple", "amount": 3})")->Execute(&line);
    EXPECT_EQ(Held("Apple"), 3);
    Action(R"({"type": "DialogueActionGetItem", "itemDefinition": "Apple", "amount": 2})")->Execute(&line);
    EXPECT_EQ(Held("Apple"), 1);
    Action(R"({"type": "DialogueActionGetItem", "itemDefinition": "Apple", "amount": 5})")->Execute(&line);
    EXPECT_EQ(Held("Apple"), 0) << "what the player holds goes when it is fewer";
    LogCapture log;
    Action(R"({"type": "DialogueActionGiveItem", "itemDefinition": "Pear", "amount": 1})")->Execute(&line);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "the item \"Pear\" is not in the item database"));
}

TEST_F(DialogueActionsTest, ACombinedActionRunsItsMembersStrictlyInOrderNestedOnesInPlace) {
    const auto payThenTake = Action(R"({"type": "DialogueActonCombined", "dialogueActions": [
        {"type": "DialogueActionGiveMoney", "silver": 1},
        {"type": "DialogueActonCombined", "dialogueActions": [{"type": "DialogueActionGetMoney", "bronze": 100}]},
        {"type": "DialogueActionGiveItem", "itemDefinition": "Rock", "amount": 1}]})");
    payThenTake->Execute(&line);
    EXPECT_EQ(Purse(), 0u) << "paid before it was taken";
    EXPECT_EQ(Held("Rock"), 1);
    const auto takeThenPay = Action(R"({"type": "DialogueActonCombined", "dialogueActions": [
        {"type": "DialogueActionGetMoney", "bronze": 100}, {"type": "DialogueActionGiveMoney", "silver": 1}]})");
    takeThenPay->Execute(&line);
    EXPECT_EQ(Purse(), 100u) << "nothing to take before it was paid";
}

TEST_F(DialogueActionsTest, TheTestActionLogsTheLineAndWhoSaysIt) {
    const auto test = Action(R"({"type": "DialogueTestAction", "consoleTestText": "hello there"})");
    DialogueNode reply("reply");
    reply.isPlayerSpeaking = true;
    LogCapture log;
    test->Execute(&line);
    test->Execute(&reply);
    ASSERT_EQ(log.Lines().size(), 2u);
    EXPECT_EQ(log.Lines()[0].text, "line \nAI: hello there");
    EXPECT_EQ(log.Lines()[1].text, "reply \nPlayer: hello there");
}

TEST_F(DialogueActionsTest, APeacefulBossIsRecordedAndAnnounced) {
    auto* dungeon = engine::GameObject::Create("DungeonManager")->AddComponent<Dungeon::DungeonManager>();
    decisions.clear();
    EventHandler::OnBossMadeDecision.Subscribe(&Decided);
    Action(R"({"type": "DialogueActionDungeonBossPeaceful", "enemyType": "BossSlime"})")->Execute(&line);
    EventHandler::OnBossMadeDecision.Unsubscribe(&Decided);
    EXPECT_EQ(decisions, std::vector<std::string>{"BossSlime:BossPeaceful"});
    const auto& keys = *dungeon->CommonRecord().commonDungeonKeys;
    EXPECT_NE(std::find(keys.begin(), keys.end(), "BossSlime_BossPeaceful"), keys.end());
}
