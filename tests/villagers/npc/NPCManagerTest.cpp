/*
 * Covers the manager that ties the villagers together: its scene route table, finding and
 * registering villagers, path requests, relationship changes, shops and the conditions asked about
 * villagers. FindNPCs fills npcArray, and RegisterNPCs then maps each identity to its villager, so
 * the lookups work only after both. Two fixtures are used: the villager scene for most tests, and
 * a player scene for the conditions, since HasItem reads the player's inventory. Many results are
 * seen only in the log, which is why a LogCapture is opened just before the call being tested.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/predicates/PredicateType.h"
#include "core/text/TextCatalogManager.h"
#include "platform/engine/Log.h"
#include "platform/inventory/InvInventory.h"
#include "platform/inventory/InvRegistry.h"
#include "platform/inventory/InvShop.h"
#include "platform/inventory/InvShopMenu.h"
#include "support/PlayerScene.h"
#include "tests/villagers/npc/VillagerFixture.h"
#include "villagers/shops/NPCShop.h"
#include "villagers/shops/NPCUpgradesToItems.h"

namespace {

using namespace villagertest;
using BrindleMark::Predicates::PredicateType;

class NPCManagerTest : public VillagerTest {};

// The subscribed handlers are free functions without a context, so they record into these globals.
// A test that uses them has to clear them first.
std::vector<NPC_Data*> acquaintedWith;
std::vector<std::string> keysGiven;
void OnAcquainted(NPC_Data* data) {
    acquaintedWith.push_back(data);
}
void OnKey(NPC_Data*, const std::string& key) {
    keysGiven.push_back(key);
}

// Takes both words from the text catalog instead of spelling them out, so the expected line
// follows the catalog's texts. The tag picks the smiley's name.
std::string RelationshipLine(const char* tag) {
    using BrindleMark::TextCatalog::Manager;
    return std::string("Message: <sprite=\"emotionSmilesSPR\" name=\"emotionSmiles_") + tag + "\">    " +
           Manager::GetText(BrindleMark::WordIDs::Message_YouVeChangedRelationship) + " " + Manager::GetText("Mila") +
           " .";
}

TEST_F(NPCManagerTest, RoutesAreKeyedByBothScenesAndTheFirstOfTwinsIsKept) {
    // Opened before Build, because the route table is filled there and the duplicate is reported
    // at that moment.
    engine::LogCapture log;
    Build(SceneName::Scene1_Farm, {1, 1}, R"({"sceneRouteList": [
        {"fromSceneName": "Scene1_Farm", "toSceneName": "Scene2_Town", "scenePathList": [
            {"sceneName": "Scene1_Farm", "fromGridCell": [99999, 99999], "toGridCell": [9, 5]}]},
        {"fromSceneName": "Scene2_Town", "toSceneName": "Scene1_Farm", "scenePathList": []},
        {"fromSceneName": "Scene1_Farm", "toSceneName": "Scene2_Town", "scenePathList": []}]})");
    EXPECT_TRUE(log.Contains(
        "** Duplicate Scene Route Key Found ** Check for duplicate routes in the scriptable object scene route list"));
    ASSERT_EQ(manager->sceneRouteDictionary.size(), 2u);
    // The key is the two scene names joined without a separator, start first. Swapping them gives
    // another key, so a way back must be listed as its own route.
    ASSERT_TRUE(manager->sceneRouteDictionary.contains("Scene1_FarmScene2_Town"));
    const SceneRoute* route = manager->GetSceneRoute("Scene1_Farm", "Scene2_Town");
    ASSERT_NE(route, nullptr);
    // The twins differ in length: the first has one path entry and the last has none, so a size of
    // 1 shows which was kept.
    EXPECT_EQ(route->scenePathList.size(), 1u) << "the first listed stays";
    EXPECT_NE(manager->GetSceneRoute("Scene2_Town", "Scene1_Farm"), nullptr) << "the way back is its own route";

    EXPECT_EQ(manager->GetSceneRoute("Scene1_Farm", "Scene5_NorthForest"), nullptr);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "No scene route found. Add route to SceneRouteList"));
}

TEST_F(NPCManagerTest, ARouteListThatCannotBeReadLeavesTheTableEmpty) {
    engine::LogCapture log;
    Build(SceneName::Scene1_Farm, {1, 1}, R"({"sceneRouteList": [
        {"fromSceneName": "Scene1_Farm", "toSceneName": "Atlantis", "scenePathList": []}]})");
    // One unknown scene name rejects the whole list instead of dropping just that route, and the
    // error names the scene.
    EXPECT_TRUE(manager->sceneRouteDictionary.empty());
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Atlantis"));
    EXPECT_EQ(SO_SceneRouteList::FromJson("not json", "routes"), nullptr);
}

TEST_F(NPCManagerTest, FindsTheVillagersInStableOrderAndHandsThemItself) {
    Build(SceneName::Scene1_Farm, {1, 1});
    engine::GameObject* second = engine::GameObject::Create("Oya");
    auto* secondPath = second->AddComponent<NPCPath>();
    auto* secondMovement = second->AddComponent<NPCMovement>();
    // Placed in the town while the fixture's villager is on the farm, so each scene load below
    // must show exactly one of the two and hide the other.
    secondMovement->npcCurrentScene = SceneName::Scene2_Town;
    auto* secondNPC = second->AddComponent<NPC>();
    secondNPC->npcMovement = secondMovement;
    // Has the movement but no NPC component, so it must not appear in npcArray.
    engine::GameObject::Create("Mover without a record")->AddComponent<NPCMovement>();
    manager->FindNPCs();
    ASSERT_EQ(manager->npcArray.size(), 2u) << "a villager is found by its record";
    EXPECT_EQ(manager->npcArray[0].get(), npc);
    EXPECT_EQ(manager->npcArray[1].get(), secondNPC);
    EXPECT_EQ(secondPath->npcManager.get(), manager);
    EXPECT_EQ(path->npcManager.get(), manager);

    LoadScene("Scene2_Town");
    EXPECT_FALSE(movement->NpcActiveInScene()) << "every scene load shows only the villagers standing there";
    EXPECT_TRUE(secondMovement->NpcActiveInScene());
    LoadScene("Scene1_Farm");
    EXPECT_TRUE(movement->NpcActiveInScene());
    EXPECT_FALSE(secondMovement->NpcActiveInScene());
}

TEST_F(NPCManagerTest, ThePathWrappersForwardToTheFinders) {
    Build(SceneName::Scene1_Farm, {1, 1});
    NPCMovementStepStack stack;
    EXPECT_TRUE(manager->BuildPath(SceneName::Scene2_Town, {0, 0}, {3, 0}, stack));
    // From (0, 0) to (3, 0) is 3 moves; the start cell is on the stack as well, which makes 4.
    EXPECT_EQ(stack.size(), 4u);
    auto shared = std::make_shared<NPCMovementStepStack>();
    // The name is only the key of the running search, as no villager called Oya exists in this
    // test. The same name has to be given to stop it.
    auto task = manager->BuildPathInteruptable("Oya", SceneName::Scene2_Town, {0, 0}, {2, 2}, shared, false);
    ASSERT_NE(task, nullptr);
    // The search stays listed until it is stopped or done, so no frame may run between the two
    // calls if the entry is to be seen here.
    EXPECT_EQ(finder->TaskAndStatuses().size(), 1u);
    manager->StopBuildPathInteruptable("Oya");
    EXPECT_TRUE(finder->TaskAndStatuses().empty());
}

// The value is held between 0 and 100, while the sign of the amount alone picks the line. At 0 a
// change of -5 leaves 0 but still tells the sad line, and 95 + 20 ends at 100 with the smile. An
// amount of 0 tells nothing.
TEST_F(NPCManagerTest, ARelationshipChangeIsClampedAndToldEvenWhenTheValueCannotMove) {
    Build(SceneName::Scene1_Farm, {1, 1});
    struct Case {
        int before, amount, after;
        const char* line;
    };
    for (const Case& c : {Case{95, 20, 100, "smile"}, Case{0, -5, 0, "sad"}, Case{40, 0, 40, nullptr},
                          Case{100, 1, 100, "smile"}, Case{30, -12, 18, "sad"}}) {
        SCOPED_TRACE(std::to_string(c.before) + " + " + std::to_string(c.amount));
        relationships->SetRelationships(c.before);
        // A new capture for each case, so that a line from an earlier case cannot satisfy or spoil
        // this one.
        engine::LogCapture log;
        manager->ChangeRelationshipsWithNPC(identity.get(), c.amount);
        EXPECT_EQ(relationships->Relationships(), c.after);
        if (c.line) {
            EXPECT_TRUE(log.Contains(RelationshipLine(c.line)));
        } else {
            EXPECT_FALSE(log.Contains("emotionSmiles")) << "no change, no line";
        }
    }
}

TEST_F(NPCManagerTest, AcquaintanceIsRaisedOnceAndAGivenKeyIsStoredOnceButRaisedEachTime) {
    Build(SceneName::Scene1_Farm, {1, 1});
    acquaintedWith.clear();
    keysGiven.clear();
    EventHandler::OnNPCAcquainted.Subscribe(&OnAcquainted);
    EventHandler::OnNPCStringKey.Subscribe(&OnKey);
    manager->NPCAcquaintanceHappened(identity.get());
    manager->NPCAcquaintanceHappened(identity.get());
    manager->NPCGivenKey(identity.get(), "Berries");
    manager->NPCGivenKey(identity.get(), "Berries");
    // The events are static and outlive the test, so the handlers are taken off again or they
    // would go on recording during later tests.
    EventHandler::OnNPCAcquainted.Unsubscribe(&OnAcquainted);
    EventHandler::OnNPCStringKey.Unsubscribe(&OnKey);
    EXPECT_EQ(acquaintedWith, (std::vector<NPC_Data*>{identity.get()}));
    EXPECT_EQ(keysGiven, (std::vector<std::string>{"Berries", "Berries"}));
    // Being acquainted is stored as a key of its own, in the same list as the given keys and in
    // the order of arrival. The second Berries adds no entry although its event was raised again.
    EXPECT_EQ(relationships->NpcInfoKeys(), (std::vector<std::string>{"Acquainted", "Berries"}));
    EXPECT_TRUE(relationships->Acquainted());
}

TEST_F(NPCManagerTest, CallsNamingNoRegisteredVillagerOrNoShopChangeNothingAndAreLogged) {
    Build(SceneName::Scene1_Farm, {1, 1});
    NPC_Data stranger;
    stranger.charName = "Stranger";
    // A value other than 0 for the registered villager, so that a change meant for the stranger
    // but applied to Mila would show at the end.
    relationships->SetRelationships(10);
    engine::LogCapture log;
    EXPECT_EQ(manager->GetNPC(&stranger), nullptr);
    manager->ChangeRelationshipsWithNPC(&stranger, 30);
    manager->NPCAcquaintanceHappened(&stranger);
    manager->NPCGivenKey(&stranger, "Key");
    manager->OpenNPCShop(&stranger);
    manager->OpenNPCUpgrades(nullptr);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "no villager registered as Stranger"));
    manager->OpenNPCShop(identity.get());
    manager->OpenNPCUpgrades(identity.get());
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "villager Mila has no shop"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "villager Mila has no upgrade panel"));
    // A shop opens one frame after the call, so frames are run before checking that the refused
    // calls left nothing behind.
    Tick(2);
    EXPECT_EQ(relationships->Relationships(), 10);
    EXPECT_TRUE(relationships->NpcInfoKeys().empty());
}

TEST_F(NPCManagerTest, TheFirstVillagerOfAnIdentityKeepsIt) {
    Build(SceneName::Scene1_Farm, {1, 1});
    engine::GameObject* twin = engine::GameObject::Create("Twin");
    auto* twinRelationships = twin->AddComponent<NPCRelationships>();
    // Both villagers point to the same NPC_Data object, and the identity is looked up by that
    // pointer.
    twinRelationships->npcData = identity;
    twin->AddComponent<NPC>()->npcRelationships = twinRelationships;
    manager->FindNPCs();
    // Opened after FindNPCs, so the error seen must come from registering, not from finding.
    engine::LogCapture log;
    manager->RegisterNPCs();
    EXPECT_EQ(manager->GetNPC(identity.get()), npc);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Twin shares the identity Mila"));
}

TEST_F(NPCManagerTest, AVillagersShopOpensInTheFrameAfterTheCall) {
    Build(SceneName::Scene1_Farm, {1, 1});
    engine::GameObject* counter = engine::GameObject::Create("Counter");
    // The shop sits on a child object, not on the villager itself, so the manager has to search
    // below the villager to find it.
    counter->SetParent(villagerObject);
    counter->AddComponent<engine::InvInventory>();
    counter->AddComponent<engine::InvShop>();
    counter->AddComponent<engine::InvShopMenuOpener>();
    auto* shop = counter->AddComponent<BrindleMark::NPC::NPCShop>();
    manager->OpenNPCShop(identity.get());
    // The opening is put off to the next frame, so a caller must not expect a ready shop straight
    // after OpenNPCShop.
    EXPECT_FALSE(shop->Initialized()) << "not in the frame of the call";
    Tick();
    EXPECT_TRUE(shop->Initialized());
}

// Sets up one registered villager beside a real player with an empty bag. The identity is filled
// in and linked to the villager before FindNPCs and RegisterNPCs, because registration reads it
// from there.
class NPCManagerEvaluateTest : public testsupport::PlayerSceneTest {
protected:
    void SetUp() override {
        PlayerSceneTest::SetUp();
        engine::GameObject* managerObject = engine::GameObject::Create("NPCManager");
        manager = managerObject->AddComponent<NPCManager>();
        engine::GameObject* villager = engine::GameObject::Create("Mila");
        relationships = villager->AddComponent<NPCRelationships>();
        identity = std::make_shared<NPC_Data>();
        identity->charName = "Mila";
        relationships->npcData = identity;
        villager->AddComponent<NPC>()->npcRelationships = relationships;
        manager->FindNPCs();
        manager->RegisterNPCs();
        bag = player->gameObject().AddComponent<engine::InvInventory>();
        player->playerInventory = bag;
    }
    // An empty optional means the manager gives no answer, which is different from false: the
    // condition is not one of its own, the villager is unknown or a parameter is missing.
    std::optional<bool> Ask(PredicateType predicate, std::vector<std::string> parameters) {
        return manager->Evaluate(predicate, parameters);
    }

    NPCManager* manager = nullptr;
    NPCRelationships* relationships = nullptr;
    std::shared_ptr<NPC_Data> identity;
    engine::InvInventory* bag = nullptr;
};

TEST_F(NPCManagerEvaluateTest, EachVillagerConditionOnATable) {
    relationships->SetRelationships(40);
    relationships->SetKey("Gift");
    struct Case {
        PredicateType predicate;
        std::vector<std::string> parameters;
        std::optional<bool> answer;
    };
    // Relationships holds from the given number up, so 40 meets 40. Text that is no number passes
    // like a low threshold, so the false for " 41 " proves that spaces around a number are
    // accepted. Names match by case, so "mila" is unknown. Acquaintance and HaveNotKey ask for an
    // absence: they are true while the villager has not been met or the key is not held.
    const std::vector<Case> cases = {
        {PredicateType::Relationships, {"Mila", "40"}, true},
        {PredicateType::Relationships, {"Mila", " 41 "}, false},
        {PredicateType::Relationships, {"Mila", "abc"}, true},
        {PredicateType::Relationships, {"Mila", "-5"}, true},
        {PredicateType::Acquaintance, {"Mila"}, true},
        {PredicateType::HaveNotKey, {"Mila", "Gift"}, false},
        {PredicateType::HaveNotKey, {"Mila", "Letter"}, true},
        {PredicateType::Relationships, {"Nobody", "0"}, std::nullopt},
        {PredicateType::Acquaintance, {"mila"}, std::nullopt},
        {PredicateType::HasQuest, {"Mila"}, std::nullopt},
        {PredicateType::QuestFinished, {}, std::nullopt},
        {PredicateType::AndCombined, {}, std::nullopt},
        {PredicateType::Relationships, {"Mila"}, std::nullopt},
        {PredicateType::Acquaintance, {}, std::nullopt},
        {PredicateType::HaveNotKey, {"Mila"}, std::nullopt},
        {PredicateType::HasItem, {"1"}, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(static_cast<int>(c.predicate)) + " " +
                     (c.parameters.empty() ? std::string("-") : c.parameters[0]));
        // Compares whole optionals, so an answer of false does not pass where no answer is
        // expected.
        EXPECT_EQ(Ask(c.predicate, c.parameters), c.answer);
    }
    manager->NPCAcquaintanceHappened(identity.get());
    EXPECT_EQ(Ask(PredicateType::Acquaintance, {"Mila"}), false) << "met: the condition no longer holds";
}

// The parameters are the item's ID and the amount wanted. With 50 stones held, 50 is met and 51 is
// not. Amounts of 0, below 0 or not a number are answered false, as is an item given by name
// instead of ID. A missing second parameter gives no answer at all.
TEST_F(NPCManagerEvaluateTest, HasItemCountsTheAmountHeldOverAllStacks) {
    const auto* seeds = engine::InvRegistry::GetItemDefinition(std::string_view("Parsnip Seeds"));
    const auto* stone = engine::InvRegistry::GetItemDefinition(std::string_view("Stone"));
    // Asserted rather than expected, because both pointers are dereferenced below.
    ASSERT_NE(seeds, nullptr);
    ASSERT_NE(stone, nullptr);
    bag->AddItem(*stone, 50);
    const std::string stoneID = std::to_string(stone->ID());
    struct Case {
        std::vector<std::string> parameters;
        bool answer;
    };
    for (const Case& c : {Case{{stoneID, "2"}, true}, Case{{stoneID, "50"}, true}, Case{{stoneID, "51"}, false},
                          Case{{stoneID, "0"}, false}, Case{{stoneID, "-1"}, false}, Case{{stoneID, "two"}, false},
                          Case{{"stone", "1"}, false}, Case{{std::to_string(seeds->ID()), "1"}, false}}) {
        SCOPED_TRACE(c.parameters[0] + " " + c.parameters[1]);
        EXPECT_EQ(Ask(PredicateType::HasItem, c.parameters), c.answer);
    }
    // Registering again from an empty array leaves no villager known, which shows that HasItem is
    // answered before any villager is looked up.
    manager->npcArray.clear();
    manager->RegisterNPCs();
    EXPECT_EQ(Ask(PredicateType::HasItem, {stoneID, "1"}), true) << "no villager needed";
}

}  // namespace
