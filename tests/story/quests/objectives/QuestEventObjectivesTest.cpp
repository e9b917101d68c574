/*
 * Checks quest objectives by building them from small JSON texts, raising the game events they
 * wait for and comparing their counts. The fixture's reader also hooks each objective's
 * StatusChanged to one shared tally, so a test can tell how often an objective spoke up as well as
 * what it counted. Events reach objectives by several routes: the global event handler, the
 * inventory event bus, the player's conversant and live changes of inventory and wallet. An
 * objective is expected to hear them only between its start and its close or finish, so the order
 * of those calls is what many tests vary. Some tests hand the objectives to the quest book and let
 * it start and stop them.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "core/events/EventHandler.h"
#include "core/quests/QuestKinds.h"
#include "core/quests/QuestStatus.h"
#include "core/quests/QuestWaitForStringKeyObjective.h"
#include "core/types/EnemyInfo.h"
#include "platform/engine/ConfigNode.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/inventory/InvCrafter.h"
#include "platform/inventory/InvCurrency.h"
#include "platform/inventory/InvCurrencyOwner.h"
#include "story/dialogue/Dialogue.h"
#include "story/dialogue/PlayerConversant.h"
#include "story/quests/objectives/QuestEventObjectives.h"
#include "tests/core/quests/QuestTestSupport.h"
#include "tests/story/quests/QuestWorldFixture.h"
#include "villagers/npc/NPC_Data.h"

using namespace BrindleMark::Quest;
using BrindleMark::NPC::Dialogue::Dialogue;
using BrindleMark::NPC::Dialogue::PlayerConversant;
using BrindleMark::NPC::Enemies::EnemyInfo;

namespace {

// One tally for all objectives made by Read, so with several alive it holds their sum. Tests zero
// it right before the stretch they measure.
int raises = 0;
void CountRaise() {
    ++raises;
}

class QuestEventObjectivesTest : public questworldtest::QuestWorldTest {
protected:
    // The base set-up has to run first, because the player it provides receives the conversant
    // here. The dialogue row later raises its event on this very component.
    void SetUp() override {
        QuestWorldTest::SetUp();
        raises = 0;
        conversant = player->gameObject().AddComponent<PlayerConversant>();
    }

    // The config node points at the local JSON, so everything the objective needs must be taken
    // from it before this returns. The tally is hooked up after reading, so raises during reading
    // are not counted. A null result is passed on without a subscription, which leaves it to the
    // caller to assert.
    static std::shared_ptr<QuestObjective> Read(const std::string& text) {
        const nlohmann::json fields = nlohmann::json::parse(text);
        std::shared_ptr<QuestObjective> objective =
            QuestKinds::ReadObjective(engine::ConfigNode(&fields, nullptr, "test objective"), "test objective");
        if (objective) objective->StatusChanged.Subscribe(&CountRaise);
        return objective;
    }

    // The info lives on the stack and is valid only while the event runs. The enemy pointer is
    // null, so a listener has to decide by the type in the info alone.
    static void Kill(EnemyType type) {
        EnemyInfo info;
        info.type = type;
        engine::InvEventBus::ExecuteGlobal(engine::InvEventNames::OnEnemyKilled_EnemyType_Enemy,
                                           static_cast<const EnemyInfo*>(&info),
                                           static_cast<BrindleMark::NPC::Enemies::Enemy*>(nullptr));
    }
    // The event calls used here take a non-const definition while Def gives a const one. The cast
    // only bridges that difference, and the definition stays the registry's own object, so
    // comparisons by address still hold.
    static engine::InvItemDefinition* Mutable(const char* name) {
        return const_cast<engine::InvItemDefinition*>(&Def(name));
    }
    void Gold(int64_t amount) {
        engine::InvCurrencyAmounts amounts;
        amounts.amounts.push_back({engine::InvRegistry::GetCurrency("Gold"), amount});
        player->CurrencyOwner()->AddCurrency(amounts);
    }

    PlayerConversant* conversant = nullptr;
};

// One row of the event table: the JSON to read, events that must leave the count alone, and the
// event that must raise it. Both are stored as functions so that the loop can fire them at chosen
// moments of the objective's life.
struct EventCase {
    const char* name;
    std::string content;
    std::function<void()> other;
    std::function<void()> match;
    // The count after two matching events: 2 for the counting kinds, 1 for the met-once kinds.
    int afterTwo;
};

}  // namespace

// Runs every row through the same life: a match before the start, two starts, a miss, two matches,
// two closes and a last match. Only the two matches in the middle may change anything.
TEST_F(QuestEventObjectivesTest, EachKindCountsItsOwnEventOnlyWhileListening) {
    const std::shared_ptr<NPC_Data> maya = NPC_Data::Load("Maya");
    const std::shared_ptr<NPC_Data> oya = NPC_Data::Load("Oya");
    ASSERT_TRUE(maya && oya);
    // The content names its dialogue by the text "Hello" and this object is made locally, so the
    // objective must recognise it by name and not by address.
    const Dialogue hello("Hello");
    const Dialogue other("Weather");
    auto* fire = engine::GameObject::Create("Fire")->AddComponent<engine::InvCrafter>();
    // Two categories on one crafter, while the content asks for "Campfire" alone: having the
    // wanted category among others has to be enough.
    fire->SetCraftingCategories({"Campfire", "Cooking"});
    auto* press = engine::GameObject::Create("Press")->AddComponent<engine::InvCrafter>();
    press->SetCraftingCategories({"Cheese"});
    // The lambdas hold references or pointers to the objects above, so the table must not outlive
    // them. In the "any fish" row no fish can be a miss, so its miss is a planting event, and its
    // match is a definition the content never mentions.
    const std::vector<EventCase> cases = {
        {"acquaintance", R"({"kind": "QuestAcquaintanceObjective", "needCount": 1, "npcData": "Maya"})",
         [&] { EventHandler::CallNPCAcquainted(oya.get()); }, [&] { EventHandler::CallNPCAcquainted(maya.get()); }, 1},
        {"kill", R"({"kind": "QuestKillEnemyTypeObjective", "needCount": 1, "enemyType": "Wasp"})",
         [] { Kill(EnemyType::Slime); }, [] { Kill(EnemyType::Wasp); }, 2},
        {"fish", R"({"kind": "QuestObjectiveCatchFish", "needCount": 1, "fishToCatch": "Wood"})",
         [] { EventHandler::CallFishingRodFishCought(Mutable("Sword")); },
         [] { EventHandler::CallFishingRodFishCought(Mutable("Wood")); }, 2},
        {"any fish", R"({"kind": "QuestObjectiveCatchFish", "needCount": 1, "anyFish": true})",
         [] { EventHandler::CallPlanted(Mutable("Sword")); },
         [] { EventHandler::CallFishingRodFishCought(Mutable("Sword")); }, 2},
        {"plant", R"({"kind": "QuestObjectivePlant", "needCount": 1, "itemToPlant": "Wood"})",
         [] { EventHandler::CallPlanted(Mutable("Sword")); }, [] { EventHandler::CallPlanted(Mutable("Wood")); }, 2},
        {"fuel",
         R"({"kind": "QuestObjectiveCraftingTransformerAddFuel", "needCount": 1, "craftingCategory": "Campfire",
             "fuel": "Wood"})",
         [=] {
             // Each of the three calls gets exactly one thing wrong: the crafter's category, the
             // fuel, and a crafter that is null. A check that ignored either half of the condition
             // would count one of them.
             EventHandler::CallCraftingTransformerAddedFuel(press, Mutable("Wood"));
             EventHandler::CallCraftingTransformerAddedFuel(fire, Mutable("Sword"));
             EventHandler::CallCraftingTransformerAddedFuel(nullptr, Mutable("Wood"));
         },
         [=] { EventHandler::CallCraftingTransformerAddedFuel(fire, Mutable("Wood")); }, 2},
        {"dialogue end", R"({"kind": "QuestObjectiveWaitForTheEndOfTheDialogue", "needCount": 1, "dialogue": "Hello"})",
         [&] { conversant->OnConversationEnded.Raise(&other); }, [&] { conversant->OnConversationEnded.Raise(&hello); },
         1},
    };
    for (const EventCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The previous row leaves its raises behind, so the tally starts afresh for each row.
        raises = 0;
        const std::shared_ptr<QuestObjective> objective = Read(c.content);
        ASSERT_NE(objective, nullptr);
        // Reading alone must not subscribe, so a match at this point has to go unheard.
        c.match();
        EXPECT_EQ(objective->GetCurrentCount(), 0) << "not started yet";

        // If the second start subscribed again, two matches would be heard four times: the
        // counting kinds would show 4 instead of 2, and the tally would be 4 for the others as
        // well.
        objective->OnObjectiveStart();
        objective->OnObjectiveStart();
        c.other();
        EXPECT_EQ(objective->GetCurrentCount(), 0);
        EXPECT_EQ(raises, 0);
        c.match();
        c.match();
        EXPECT_EQ(objective->GetCurrentCount(), c.afterTwo) << "a second start listens once";
        // Two raises are expected for the met-once kinds too: their count stays at 1, yet the
        // second match still announces a change.
        EXPECT_EQ(raises, 2);

        // The second close has nothing left to unsubscribe and must be tolerated.
        objective->OnObjectiveClose();
        objective->OnObjectiveClose();
        c.match();
        EXPECT_EQ(objective->GetCurrentCount(), c.afterTwo) << "closed";
    }
}

// The objective counts the event, not the state of knowing someone. An acquaintance made before
// the start is therefore not looked up afterwards, and the count stays 0.
TEST_F(QuestEventObjectivesTest, AcquaintanceBeforeTheQuestStaysUncounted) {
    const std::shared_ptr<NPC_Data> maya = NPC_Data::Load("Maya");
    EventHandler::CallNPCAcquainted(maya.get());
    const auto objective = Read(R"({"kind": "QuestAcquaintanceObjective", "needCount": 1, "npcData": "Maya"})");
    objective->OnObjectiveStart();
    EXPECT_EQ(objective->GetCurrentCount(), 0);
    objective->OnObjectiveClose();
}

// With a need of 2, three wasps give a count of 3, so the count is not capped, and 3 still
// satisfies the need. BossWasp is a type of its own and adds nothing.
TEST_F(QuestEventObjectivesTest, KillsCountPastTheirNeedAndRestartWhenTheQuestIsGivenAgain) {
    const auto kills = Read(R"({"kind": "QuestKillEnemyTypeObjective", "needCount": 2, "enemyType": "Wasp"})");
    const auto quest = questtest::MakeQuest("Wasps", {kills}, false);
    book->AddQuestToPlayer(quest.get());
    for (int i = 0; i < 3; ++i) Kill(EnemyType::Wasp);
    Kill(EnemyType::BossWasp);
    EXPECT_EQ(kills->GetCurrentCount(), 3);
    EXPECT_TRUE(book->AllObjectivesAreMetForUnfinishedQuestWithId("Wasps"));

    book->RemoveQuest(quest.get());
    // This kill falls while the quest is out of the book. The count of 0 after the quest is given
    // again shows that neither it nor the earlier three survive.
    Kill(EnemyType::Wasp);
    book->AddQuestToPlayer(quest.get());
    EXPECT_EQ(kills->GetCurrentCount(), 0);
    // One kill must give 1. A subscription left over from the first time would make it 2.
    Kill(EnemyType::Wasp);
    EXPECT_EQ(kills->GetCurrentCount(), 1);
    // The book was given a raw pointer while this test owns the quest, so the quest is taken out
    // before it goes.
    book->RemoveQuest(quest.get());
}

// These objectives report what the player holds right now instead of adding up events, so counts
// can fall as well as rise. Finishing removes the need and leaves any surplus.
TEST_F(QuestEventObjectivesTest, CoinsAndItemsAreReadLiveAndExactlyTheNeedIsTaken) {
    const auto gold = Read(R"({"kind": "QuestNeedGoldCoinsObjective", "needCount": 2})");
    const auto wood = Read(R"({"kind": "QuestNeedItemObjective", "needCount": 5, "itemDefinition": "Wood"})");
    const auto kept = Read(
        R"({"kind": "QuestNeedItemObjective", "needCount": 1, "itemDefinition": "Sword", "takeItemOnFinish": false})");
    // Coins and items are handed over before the start on purpose, since a kind that only listened
    // to changes would begin at 0.
    Gold(3);
    Inventory().AddItem(Def("Wood"), 7);
    Inventory().AddItem(Def("Sword"), 1);
    gold->OnObjectiveStart();
    wood->OnObjectiveStart();
    kept->OnObjectiveStart();
    EXPECT_EQ(gold->GetCurrentCount(), 3) << "held before the start counts at once";
    EXPECT_EQ(wood->GetCurrentCount(), 7);

    // The hand-over and the starts may already have raised changes, so the tally is cleared before
    // the measured part.
    raises = 0;
    Inventory().RemoveItem(Def("Sword"), 1);
    EXPECT_EQ(raises, 1) << "only the sword's objective hears the sword";
    Inventory().AddItem(Def("Sword"), 1);
    Inventory().AddItem(Def("Wood"), 1);
    Gold(1);
    // One raise from removing the sword, then one each for the sword, the wood and the gold coming
    // in: 1 + 3 = 4.
    EXPECT_EQ(raises, 4);
    EXPECT_EQ(gold->GetCurrentCount(), 4);
    EXPECT_EQ(wood->GetCurrentCount(), 8);

    // The needs are taken from what is held: gold 4 - 2 = 2 and wood 8 - 5 = 3. The sword stays at
    // 1 because its content turns the taking off.
    gold->OnQuestFinished();
    wood->OnQuestFinished();
    kept->OnQuestFinished();
    EXPECT_EQ(gold->GetCurrentCount(), 2);
    EXPECT_EQ(Inventory().GetItemAmount(Def("Wood")), 3);
    EXPECT_EQ(Inventory().GetItemAmount(Def("Sword")), 1);
    gold->OnObjectiveClose();
    wood->OnObjectiveClose();
    kept->OnObjectiveClose();
    raises = 0;
    Gold(1);
    EXPECT_EQ(raises, 0);
}

// Both quests receive the same key, so only the quest passed along with it can tell them apart.
// The key "finish" is not set here; the objective type brings it along.
TEST_F(QuestEventObjectivesTest, StringKeyOfOneQuestIgnoresTheSameKeyOfAnother) {
    const auto a = questtest::MakeQuest("A", {}, false);
    const auto b = questtest::MakeQuest("B", {}, false);
    QuestWaitForFinishKeyObjective finish;
    // Quest A is made with no objectives, so the link to it is set by hand, before the start and
    // before any key arrives.
    finish.quest = a.get();
    finish.needCount = 1;
    finish.OnObjectiveStart();
    EventHandler::CallQuestStringKey(b.get(), "finish");
    EXPECT_EQ(finish.GetCurrentCount(), 0);
    EventHandler::CallQuestStringKey(a.get(), "finish");
    EXPECT_EQ(finish.GetCurrentCount(), 1);
    finish.OnObjectiveClose();
}

// Unknown names must not stop the reading: an error naming the bad value is logged and an
// objective still comes back. The capture is opened first because those errors are logged during
// Read.
TEST_F(QuestEventObjectivesTest, BrokenContentIsLoggedAndClosingUnstartedIsHarmless) {
    engine::LogCapture capture;
    const auto kill = Read(R"({"kind": "QuestKillEnemyTypeObjective", "needCount": 1, "enemyType": "Dragon"})");
    EXPECT_TRUE(capture.Contains(engine::LogLevel::Error, "Dragon"));
    const auto item = Read(R"({"kind": "QuestNeedItemObjective", "needCount": 1, "itemDefinition": "Dragon Egg"})");
    EXPECT_TRUE(capture.Contains(engine::LogLevel::Error, "Dragon Egg"));
    ASSERT_TRUE(kill && item);
    // Neither objective was started, so closing has no subscription to undo. Finishing the item
    // objective likewise has no definition to take from the inventory.
    kill->OnObjectiveClose();
    item->OnObjectiveClose();
    EXPECT_EQ(item->GetCurrentCount(), 0);
    item->OnQuestFinished();

    QuestTestObjective test;
    test.OnQuestFinished();
    EXPECT_TRUE(capture.Contains(engine::LogLevel::Info, "On quest finished"));
}

// Runs two quests from the game's own content, so changing their needs or reward there changes the
// numbers here. Wood is met at 10, not at 9, and the slimes at 5.
TEST_F(QuestEventObjectivesTest, ShippedQuestsAreMetByTheirWoodAndTheirSlimes) {
    const std::shared_ptr<Quest> needs = Quest::Load("VillageNeeds");
    const std::shared_ptr<Quest> fauna = Quest::Load("ExplorationOfCaveFauna");
    ASSERT_TRUE(needs && fauna);
    book->AddQuestToPlayer(needs.get());
    book->AddQuestToPlayer(fauna.get());
    Inventory().AddItem(Def("Wood"), 9);
    EXPECT_FALSE(book->AllObjectivesAreMetForUnfinishedQuestWithId("VillageNeeds"));
    Inventory().AddItem(Def("Wood"), 1);
    EXPECT_TRUE(book->AllObjectivesAreMetForUnfinishedQuestWithId("VillageNeeds"));

    for (int i = 0; i < 4; ++i) Kill(EnemyType::Slime);
    // Four slimes and a wasp make five kills, which shows that the objective counts slimes and not
    // kills.
    Kill(EnemyType::Wasp);
    EXPECT_FALSE(book->CheckFinishedQuest("ExplorationOfCaveFauna"));
    Kill(EnemyType::Slime);
    EXPECT_TRUE(book->CheckFinishedQuest("ExplorationOfCaveFauna")) << "it finishes by itself";
    // The total is in the wallet's root unit. The coin reward test pays 5 silver as 500, so 2000
    // equals 20 silver.
    EXPECT_EQ(player->CurrencyOwner()->TotalInRoot(), 2000u);
    book->RemoveQuest(needs.get());
}

// A larger number lies deeper, so with a level of 3 to reach, 4 counts. Level 2 is too shallow,
// and level 5 belongs to another scene.
TEST_F(QuestEventObjectivesTest, DungeonLevelIsMetAtOrBelowItsLevelOfItsDungeonOnly) {
    const auto deep = Read(
        R"({"kind": "QuestDungeonLevelReachObjective", "needCount": 4, "dungeonSceneName": "Scene4_Dungeon", "levelToReach": 3})");
    ASSERT_NE(deep, nullptr);
    deep->OnObjectiveStart();
    // The content asks for 4, but being there once is all there is to count, so the need read from
    // content does not last.
    EXPECT_EQ(deep->needCount, 1) << "its need is always one";
    EventHandler::CallDungeonLevelReached(SceneName::Scene4_Dungeon, 2);
    EventHandler::CallDungeonLevelReached(SceneName::Scene5_NorthForest, 5);
    EXPECT_EQ(deep->GetCurrentCount(), 0);
    EventHandler::CallDungeonLevelReached(SceneName::Scene4_Dungeon, 4);
    EXPECT_EQ(deep->GetCurrentCount(), 1);
    deep->OnQuestFinished();
    // Resetting brings the count back to 0, so a listener that survived the finish would show up
    // as 1 on the next event.
    deep->ResetInfo();
    EventHandler::CallDungeonLevelReached(SceneName::Scene4_Dungeon, 4);
    EXPECT_EQ(deep->GetCurrentCount(), 0) << "finishing stops its listening";
}

// Here the count is left unreset after the finish, so a surviving listener would turn the 1 into
// 2. The close that follows must cope with an objective that has already stopped listening.
TEST_F(QuestEventObjectivesTest, TheFuelObjectiveStopsCountingOnceItsQuestFinishes) {
    auto* fire = engine::GameObject::Create("Fire")->AddComponent<engine::InvCrafter>();
    fire->SetCraftingCategories({"Campfire"});
    const auto fuel = Read(
        R"({"kind": "QuestObjectiveCraftingTransformerAddFuel", "needCount": 1, "craftingCategory": "Campfire", "fuel": "Wood"})");
    ASSERT_NE(fuel, nullptr);
    fuel->OnObjectiveStart();
    EventHandler::CallCraftingTransformerAddedFuel(fire, Mutable("Wood"));
    fuel->OnQuestFinished();
    EventHandler::CallCraftingTransformerAddedFuel(fire, Mutable("Wood"));
    EXPECT_EQ(fuel->GetCurrentCount(), 1);
    fuel->OnObjectiveClose();
}

// The seed tool announces the crop it planted; content names the seed the player plants.
TEST_F(QuestEventObjectivesTest, APlantObjectiveNamingASeedCountsTheCropThatSeedGrows) {
    // The registry is swapped before the objective is read, because its item name is looked up in
    // the current one. Each seed's "Plant" attribute names its crop, which is the link from
    // "Turnip Seeds" to "Turnip".
    engine::InvRegistry::Use(engine::InvDatabaseLoader::LoadFromText(R"({
      "categories": [{"id": 1, "name": "Pickupable"}],
      "items": [
        {"id": 40, "name": "Turnip", "category": "Pickupable", "stack": 50},
        {"id": 41, "name": "Beet", "category": "Pickupable", "stack": 50},
        {"id": 42, "name": "Turnip Seeds", "category": "Pickupable", "stack": 50,
         "attributes": {"Plant": {"ItemDefinition": "Turnip"}}},
        {"id": 43, "name": "Beet Seeds", "category": "Pickupable", "stack": 50,
         "attributes": {"Plant": {"ItemDefinition": "Beet"}}}
      ]
    })",
                                                                     "seed items"));
    const std::shared_ptr<QuestObjective> objective =
        Read(R"({"kind": "QuestObjectivePlant", "needCount": 1, "itemToPlant": "Turnip Seeds"})");
    ASSERT_NE(objective, nullptr);
    objective->OnObjectiveStart();
    // Another crop, another seed and no item at all: the null has to be ignored without matching
    // anything.
    EventHandler::CallPlanted(Mutable("Beet"));
    EventHandler::CallPlanted(Mutable("Beet Seeds"));
    EventHandler::CallPlanted(nullptr);
    EXPECT_EQ(objective->GetCurrentCount(), 0) << "another seed's crop";
    EventHandler::CallPlanted(Mutable("Turnip"));
    EXPECT_EQ(objective->GetCurrentCount(), 1);
    EventHandler::CallPlanted(Mutable("Turnip Seeds"));
    EXPECT_EQ(objective->GetCurrentCount(), 2) << "the seed itself counts too";
    objective->OnObjectiveClose();
}
