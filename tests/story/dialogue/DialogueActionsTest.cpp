/*
 * Builds dialogue actions from short JSON texts, executes them on a dialogue line and checks what
 * they leave behind in the player's purse, bag, message log, quest book and villager data. A base
 * fixture adds the speaking line to the shared player world; one fixture derived from it adds a
 * quest book and another a villager with a shop. Raised events are recorded by handlers that write
 * into lists or variables outliving a single test. Such lists are therefore cleared before
 * subscribing, and the handlers are unsubscribed before the world goes away.
 */
#include <gtest/gtest.h>

#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "core/events/EventHandler.h"
#include "core/quests/Quest.h"
#include "core/quests/QuestManager.h"
#include "core/quests/QuestStatus.h"
#include "core/save/GenerateGUID.h"
#include "core/text/TextCatalogManager.h"
#include "core/types/EnemyType.h"
#include "dungeon/levels/DungeonManager.h"
#include "platform/engine/ConfigNode.h"
#include "platform/engine/Log.h"
#include "platform/inventory/InvInventory.h"
#include "platform/inventory/InvShop.h"
#include "platform/inventory/InvShopMenu.h"
#include "story/dialogue/DialogueAction.h"
#include "story/dialogue/DialogueNode.h"
#include "tests/story/dialogue/DialogueFixture.h"
#include "villagers/npc/NPC.h"
#include "villagers/npc/NPCManager.h"
#include "villagers/npc/NPCRelationships.h"
#include "villagers/npc/NPC_Data.h"
#include "villagers/shops/NPCShop.h"

using namespace BrindleMark;
using namespace BrindleMark::NPC::Dialogue;
using engine::LogCapture;
using engine::LogLevel;

namespace {

// The parsed document is a local and ConfigNode gets its address, so an action has to copy what it
// needs while FromConfig runs. Malformed JSON throws out of parse and fails the test.
std::shared_ptr<const DialogueAction> Action(const std::string& json) {
    const nlohmann::json document = nlohmann::json::parse(json);
    return DialogueAction::FromConfig(engine::ConfigNode(&document, nullptr, "test action"), "test action");
}

// Expected reward text, compared letter by letter, so the single spaces count. CoinLine(1, 5, 7)
// is the catalogue word, a space, then 1, 5 and 7, with its sprite tag directly behind each number
// and a space before the next number.
std::string CoinLine(int gold, int silver, int bronze) {
    return TextCatalog::Manager::GetText(WordIDs::QuestReward_Coins) + " " + std::to_string(gold) +
           "<sprite=\"iconsSPR\" name=\"Gold\"> " + std::to_string(silver) + "<sprite=\"iconsSPR\" name=\"Silver\"> " +
           std::to_string(bronze) + "<sprite=\"iconsSPR\" name=\"Bronze\">";
}

// At file scope because the subscribed handlers are plain functions with no object to keep state
// in. Both boss tests write here, so each clears it before it subscribes.
std::vector<std::string> decisions;
// Joins boss and key with a colon, as in "BossSlime:BossPeaceful". The dungeon record joins the
// same two parts with an underscore, so the two forms can't be compared directly.
void Decided(EnemyType type, const std::string& key) {
    decisions.push_back(std::string(ToString(type)) + ":" + key);
}

class DialogueActionsTest : public dialoguetest::PlayerWorldTest {
protected:
    // The line the actions are executed on. Its name matters to the test action, which writes it
    // into the log.
    DialogueNode line{"line"};
};

}  // namespace

TEST_F(DialogueActionsTest, GetMoneyTakesTheWholeSumOnlyFromAPlayerWhoCanPayIt) {
    // The price comes to 10203 bronze: 1 gold is 10000, 2 silver are 200, and 3 bronze are added.
    const auto take = Action(R"({"kind": "DialogueActionGetMoney", "gold": 1, "silver": 2, "bronze": 3})");
    ASSERT_NE(take, nullptr);
    struct Case {
        int purse;
        uint64_t after;
    };
    // An exact purse is emptied, a purse one bronze short keeps its 10202, and 20000 leaves 20000
    // - 10203 = 9797. The middle case shows that a sum is not taken in part.
    for (const Case c : {Case{10203, 0}, Case{10202, 10202}, Case{20000, 9797}}) {
        SCOPED_TRACE(c.purse);
        // The same player serves the three cases, so what an earlier case left has to go first.
        player->CurrencyOwner()->RemoveAll();
        // The purse is filled in bronze alone although the price names gold and silver, so the
        // payment has to work on the total value and not coin by coin.
        player->GiveMoney(0, 0, c.purse, "start");
        // Read after the purse was filled, so that a line written by that gift is not blamed on
        // the action.
        const std::string before = LastMessage();
        take->Execute(&line);
        EXPECT_EQ(Purse(), c.after);
        EXPECT_EQ(LastMessage(), before) << "taking money writes no line";
    }
}

TEST_F(DialogueActionsTest, GiveMoneyPaysTheCoinsWithTheRewardLineEvenWhenAllAreNaught) {
    Action(R"({"kind": "DialogueActionGiveMoney", "gold": 0, "silver": 0, "bronze": 0})")->Execute(&line);
    // A gift of nothing still writes its line, with three noughts in it.
    EXPECT_EQ(LastMessage(), CoinLine(0, 0, 0));
    EXPECT_EQ(Purse(), 0u);
    Action(R"({"kind": "DialogueActionGiveMoney", "gold": 1, "silver": 5, "bronze": 7})")->Execute(&line);
    EXPECT_EQ(LastMessage(), CoinLine(1, 5, 7));
    // 1 gold, 5 silver and 7 bronze are 10000 + 500 + 7 bronze. The earlier gift added nothing to
    // that.
    EXPECT_EQ(Purse(), 10507u);
}

TEST_F(DialogueActionsTest, ItemsAreGivenIntoTheBagAndTakenWithoutATestFirst) {
    Action(R"({"kind": "DialogueActionGiveItem", "itemDefinition": "Apple", "amount": 3})")->Execute(&line);
    EXPECT_EQ(Held("Apple"), 3);
    Action(R"({"kind": "DialogueActionGetItem", "itemDefinition": "Apple", "amount": 2})")->Execute(&line);
    EXPECT_EQ(Held("Apple"), 1);
    // One apple is left and five are asked for. The action takes the one and does not refuse,
    // unlike the money action, which takes the whole sum or nothing.
    Action(R"({"kind": "DialogueActionGetItem", "itemDefinition": "Apple", "amount": 5})")->Execute(&line);
    EXPECT_EQ(Held("Apple"), 0) << "what the player holds goes when it is fewer";
    // The capture starts before the action is built, so the error is caught whether it is logged
    // while the config is read or while the action runs.
    LogCapture log;
    Action(R"({"kind": "DialogueActionGiveItem", "itemDefinition": "Pear", "amount": 1})")->Execute(&line);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "the item \"Pear\" is not in the item database"));
}

TEST_F(DialogueActionsTest, ACombinedActionRunsItsMembersStrictlyInOrderNestedOnesInPlace) {
    // The order shows in the purse, which starts empty: 1 silver makes 100 bronze, then the nested
    // action takes 100 and leaves 0. Had the nested action run first, it would have found too
    // little to take, and 100 would have stayed. Coins left out of the config count as nought.
    const auto payThenTake = Action(R"({"kind": "DialogueActonCombined", "dialogueActions": [
        {"kind": "DialogueActionGiveMoney", "silver": 1},
        {"kind": "DialogueActonCombined", "dialogueActions": [{"kind": "DialogueActionGetMoney", "bronze": 100}]},
        {"kind": "DialogueActionGiveItem", "itemDefinition": "Rock", "amount": 1}]})");
    payThenTake->Execute(&line);
    EXPECT_EQ(Purse(), 0u) << "paid before it was taken";
    EXPECT_EQ(Held("Rock"), 1);
    // The same two steps the other way round: taking 100 from an empty purse does nothing, then
    // the silver is paid and stays.
    const auto takeThenPay = Action(R"({"kind": "DialogueActonCombined", "dialogueActions": [
        {"kind": "DialogueActionGetMoney", "bronze": 100}, {"kind": "DialogueActionGiveMoney", "silver": 1}]})");
    takeThenPay->Execute(&line);
    EXPECT_EQ(Purse(), 100u) << "nothing to take before it was paid";
}

TEST_F(DialogueActionsTest, TheTestActionLogsTheLineAndWhoSaysIt) {
    const auto test = Action(R"({"kind": "DialogueTestAction", "consoleTestText": "hello there"})");
    DialogueNode reply("reply");
    // This flag decides whether the logged line says "Player" or "AI".
    reply.isPlayerSpeaking = true;
    LogCapture log;
    test->Execute(&line);
    test->Execute(&reply);
    // One log line for each execution. The size is asserted because the lines are indexed right
    // below.
    ASSERT_EQ(log.Lines().size(), 2u);
    EXPECT_EQ(log.Lines()[0].text, "line \nAI: hello there");
    EXPECT_EQ(log.Lines()[1].text, "reply \nPlayer: hello there");
}

TEST_F(DialogueActionsTest, APeacefulBossIsRecordedAndAnnounced) {
    // The dungeon manager has to exist before the action runs, since its common record is where
    // the boss's decision is looked up below.
    auto* dungeon = engine::GameObject::Create("DungeonManager")->AddComponent<Dungeon::DungeonManager>();
    decisions.clear();
    EventHandler::OnBossMadeDecision.Subscribe(&Decided);
    Action(R"({"kind": "DialogueActionDungeonBossPeaceful", "enemyType": "BossSlime"})")->Execute(&line);
    EventHandler::OnBossMadeDecision.Unsubscribe(&Decided);
    EXPECT_EQ(decisions, std::vector<std::string>{"BossSlime:BossPeaceful"});
    // The event tells listeners at once, while this key stays in the dungeon record. The action
    // has to do both.
    const auto& keys = *dungeon->CommonRecord().commonDungeonKeys;
    EXPECT_NE(std::find(keys.begin(), keys.end(), "BossSlime_BossPeaceful"), keys.end());
}

namespace {

// Raised when a quest was given: whether the apple was already in the bag then.
std::vector<int> applesWhenQuestUpdated;

class QuestActionsTest : public DialogueActionsTest {
protected:
    // The quest has an empty objectives list, so nothing remains to be met before the check action
    // finishes it. The resource is registered before Load asks for "Errand", and a failed
    // assertion here keeps the test body from running with a null quest.
    void SetUp() override {
        DialogueActionsTest::SetUp();
        engine::Content::RegisterResource("Quests/Errand", R"({"id": "Errand", "title": "Quest_VillageNeeds_Title",
            "description": "Quest_VillageNeeds_Description", "autoFinish": false, "objectives": [], "rewards": []})");
        auto* object = engine::GameObject::Create("QuestManager");
        object->AddComponent<GenerateGUID>()->SetGUID("0c6f7a3e-2b1d-4e55-9a7c-3f0e5d2b8a41");
        book = object->AddComponent<Quest::QuestManager>();
        // The quest book writes into the player's own message queue; LastMessage reads that queue,
        // so the new-quest line would not be seen there otherwise.
        book->messageQueue = player->messageQueue;
        errand = Quest::Quest::Load("Errand");
        ASSERT_NE(errand, nullptr);
    }
    // The quest's title is itself a catalogue key, so both halves are looked up, as the player
    // would read them.
    std::string NewQuestLine() const {
        return TextCatalog::Manager::GetText(WordIDs::Message_Quest_NewQuest) + " " +
               TextCatalog::Manager::GetText("Quest_VillageNeeds_Title");
    }
    Quest::QuestManager* book = nullptr;
    std::shared_ptr<Quest::Quest> errand;
};

}  // namespace

TEST_F(QuestActionsTest, GiveQuestHandsTheQuestOverOnceWithTheNewQuestLine) {
    const auto give = Action(R"({"kind": "GiveQuestAction", "quest": "Errand"})");
    give->Execute(&line);
    // A null status means that the player does not hold the quest.
    ASSERT_NE(book->GetQuestStatus(errand.get()), nullptr);
    EXPECT_EQ(LastMessage(), NewQuestLine());
    // One status now and still one after the second gift, so a repeated action adds no duplicate
    // entry.
    EXPECT_EQ(book->Statuses().size(), 1u);
    give->Execute(&line);
    EXPECT_EQ(book->Statuses().size(), 1u) << "a held quest is not given twice";
}

TEST_F(QuestActionsTest, ACombinedGiftOfAnItemAndAQuestGivesTheItemFirst) {
    // Looks into the bag at the moment the quest book reports a change. Checking after the action
    // would not tell the order, because by then both gifts have arrived.
    struct Watch {
        const engine::InvInventory* bag;
        const engine::InvItemDefinition* apple;
        void Updated(Quest::QuestStatus*) { applesWhenQuestUpdated.push_back(bag->GetItemAmount(*apple)); }
    } watch{player->playerInventory.get(), &Def("Apple")};
    applesWhenQuestUpdated.clear();
    book->QuestStatusUpdated.Subscribe(&watch, &Watch::Updated);
    Action(R"({"kind": "DialogueActonCombined", "dialogueActions": [
        {"kind": "DialogueActionGiveItem", "itemDefinition": "Apple", "amount": 1},
        {"kind": "GiveQuestAction", "quest": "Errand"}]})")
        ->Execute(&line);
    // The watcher lives on this test's stack and the quest book holds its address, so it has to be
    // unsubscribed before the test returns.
    book->QuestStatusUpdated.Unsubscribe(&watch, &Watch::Updated);
    ASSERT_FALSE(applesWhenQuestUpdated.empty());
    // The first report is the one that counts: it would read 0 if the quest had come before the
    // apple. Later reports would read 1 either way.
    EXPECT_EQ(applesWhenQuestUpdated.front(), 1) << "the apple was in the bag before the quest was given";
    EXPECT_EQ(LastMessage(), NewQuestLine());
}

TEST_F(QuestActionsTest, CheckFinishedQuestFinishesAQuestWhoseObjectivesAreMet) {
    const auto check = Action(R"({"kind": "DialogueActionCheckFinishedQuest", "quest": "Errand"})");
    // Run once before the quest is given: the check must not put a status into the book by itself.
    check->Execute(&line);
    EXPECT_EQ(book->GetQuestStatus(errand.get()), nullptr) << "nothing for a quest the player does not hold";
    Action(R"({"kind": "GiveQuestAction", "quest": "Errand"})")->Execute(&line);
    check->Execute(&line);
    // Finishing marks the status and leaves it in the book, so it has to be found here before its
    // flag is read.
    ASSERT_NE(book->GetQuestStatus(errand.get()), nullptr);
    EXPECT_TRUE(book->GetQuestStatus(errand.get())->isFinished);
}

TEST_F(QuestActionsTest, GiveKeySendsTheQuestsKeyToItsListeners) {
    // A function inside a local struct can't reach the test's ordinary locals, hence the static
    // list. It survives a repeated run of the test and is cleared for that reason.
    static std::vector<std::string> keys;
    keys.clear();
    struct Listener {
        static void Heard(Quest::Quest* quest, const std::string& key) {
            // A null quest is recorded as "none", so a missing quest shows up as a failed
            // comparison and not as a crash.
            keys.push_back((quest ? quest->id : "none") + ":" + key);
        }
    };
    EventHandler::OnQuestStringKey.Subscribe(&Listener::Heard);
    Action(R"({"kind": "DialogueActionGiveKey", "quest": "Errand", "key": "told"})")->Execute(&line);
    EventHandler::OnQuestStringKey.Unsubscribe(&Listener::Heard);
    EXPECT_EQ(keys, std::vector<std::string>{"Errand:told"});
}

TEST_F(QuestActionsTest, ABossAttackTakesAwayTheQuestToFailFirstThenAnnouncesTheFight) {
    engine::GameObject::Create("DungeonManager")->AddComponent<Dungeon::DungeonManager>();
    // Written by the listener at the moment of the announcement. These are static because the
    // listener's function can't see ordinary locals.
    static bool heldWhenAnnounced = true;
    static Quest::QuestManager* watchedBook = nullptr;
    static Quest::Quest* watchedQuest = nullptr;
    // Set anew on each run, since the book and the quest belong to this run's fixture.
    watchedBook = book;
    watchedQuest = errand.get();
    struct Listener {
        static void Decided(EnemyType type, const std::string& key) {
            decisions.push_back(std::string(ToString(type)) + ":" + key);
            heldWhenAnnounced = watchedBook->GetQuestStatus(watchedQuest) != nullptr;
        }
    };
    decisions.clear();
    EventHandler::OnBossMadeDecision.Subscribe(&Listener::Decided);
    Action(R"({"kind": "GiveQuestAction", "quest": "Errand"})")->Execute(&line);
    Action(
        R"({"kind": "DialogueActionDungeonBossAttack", "enemyType": "BossSlime", "questToFailWhenBossAttacked": "Errand"})")
        ->Execute(&line);
    // Has to be read before the second attack, whose announcement overwrites the flag while the
    // quest is held again.
    EXPECT_FALSE(heldWhenAnnounced) << "the quest only peace could complete is gone before the fight starts";
    EXPECT_EQ(book->GetQuestStatus(errand.get()), nullptr);
    // The book accepts the quest again after it was taken away. The next attack names no quest to
    // fail, so this one has to survive it.
    Action(R"({"kind": "GiveQuestAction", "quest": "Errand"})")->Execute(&line);
    Action(R"({"kind": "DialogueActionDungeonBossAttack", "enemyType": "BossGhost"})")->Execute(&line);
    EventHandler::OnBossMadeDecision.Unsubscribe(&Listener::Decided);
    EXPECT_EQ(decisions, (std::vector<std::string>{"BossSlime:BossAttack", "BossGhost:BossAttack"}));
    EXPECT_NE(book->GetQuestStatus(errand.get()), nullptr) << "without a quest to fail the fight only is announced";
}

namespace {

// Both kinds of event go into one list, so their order relative to each other is checked too.
std::vector<std::string> villagerEvents;
void Acquainted(NPC_Data* npc) {
    villagerEvents.push_back("acquainted " + (npc ? npc->charName : "none"));
}
void KeyGiven(NPC_Data* npc, const std::string& key) {
    villagerEvents.push_back("key " + (npc ? npc->charName : "none") + " " + key);
}

// Mila, known to the villager registry, with a shop.
class VillagerActionsTest : public DialogueActionsTest {
protected:
    // Mila's data is registered before it is loaded, and her objects are complete before the
    // manager looks for villagers and registers them. The shop sits on a counter that is a child
    // of Mila, so it has to be found from her downwards.
    void SetUp() override {
        DialogueActionsTest::SetUp();
        engine::Content::RegisterResource("Data/Villagers/Mila", R"({"charName": "Mila"})");
        manager = engine::GameObject::Create("NPCManager")->AddComponent<NPC::NPCManager>();
        engine::GameObject* mila = engine::GameObject::Create("Mila");
        relationships = mila->AddComponent<NPC::NPCRelationships>();
        relationships->npcData = NPC_Data::Load("Mila");
        ASSERT_NE(relationships->npcData, nullptr);
        mila->AddComponent<NPC::NPC>()->npcRelationships = relationships;
        engine::GameObject* counter = engine::GameObject::Create("Counter");
        counter->SetParent(mila);
        counter->AddComponent<engine::InvInventory>();
        counter->AddComponent<engine::InvShop>();
        counter->AddComponent<engine::InvShopMenuOpener>();
        shop = counter->AddComponent<NPC::NPCShop>();
        manager->FindNPCs();
        manager->RegisterNPCs();
        // Drops what an earlier test left. Subscribing comes after the registration, so events
        // raised by that step are not counted.
        villagerEvents.clear();
        EventHandler::OnNPCAcquainted.Subscribe(&Acquainted);
        EventHandler::OnNPCStringKey.Subscribe(&KeyGiven);
    }
    // The events are static and outlive the fixture, so the handlers are removed before the world
    // is torn down. Left in place, they would go on recording during later tests.
    void TearDown() override {
        EventHandler::OnNPCAcquainted.Unsubscribe(&Acquainted);
        EventHandler::OnNPCStringKey.Unsubscribe(&KeyGiven);
        DialogueActionsTest::TearDown();
    }
    NPC::NPCManager* manager = nullptr;
    NPC::NPCRelationships* relationships = nullptr;
    NPC::NPCShop* shop = nullptr;
};

}  // namespace

TEST_F(VillagerActionsTest, AcquaintanceKeysAndRelationshipsReachTheNamedVillager) {
    Action(R"({"kind": "DialogueActionAcquaintance", "npc": "Mila"})")->Execute(&line);
    Action(R"({"kind": "DialogueActionNPCGiveKey", "npc": "Mila", "key": "Berries"})")->Execute(&line);
    // Starts near the upper limit: 95 + 20 is held at 100, and 30 less gives 70. Had the sum of
    // 115 been kept, the second step would have ended at 85.
    relationships->SetRelationships(95);
    Action(R"({"kind": "DialogueActionChangeRelationships", "npc": "Mila", "value": 20})")->Execute(&line);
    EXPECT_EQ(relationships->Relationships(), 100);
    Action(R"({"kind": "DialogueActionChangeRelationships", "npc": "Mila", "value": -30})")->Execute(&line);
    EXPECT_EQ(relationships->Relationships(), 70);
    EXPECT_TRUE(relationships->Acquainted());
    // The acquaintance is kept as an info key as well, in front of the key given later. It raises
    // its own event and no key event, as the next check shows.
    EXPECT_EQ(relationships->NpcInfoKeys(), (std::vector<std::string>{"Acquainted", "Berries"}));
    EXPECT_EQ(villagerEvents, (std::vector<std::string>{"acquainted Mila", "key Mila Berries"}));
}

TEST_F(VillagerActionsTest, TheShopOpensOneFrameAfterTheReplyAndTheUpgradesAskTheirVillager) {
    Action(R"({"kind": "DialogueActionOpenShop", "npcData": "Mila"})")->Execute(&line);
    EXPECT_FALSE(shop->Initialized()) << "no menu changes inside a conversation step";
    // One frame is enough for the opening that the action put off.
    Tick();
    EXPECT_TRUE(shop->Initialized());
    LogCapture log;
    // Mila was built without an upgrade panel. The error naming her shows that the action found
    // the right villager and asked her.
    Action(R"({"kind": "DialogueActionOpenUpgradeMenu", "npcData": "Mila"})")->Execute(&line);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "villager Mila has no upgrade panel"));
}
