#include <gtest/gtest.h>

#include <string>

#include "platform/engine/Log.h"
#include "tests/villagers/npc/VillagerFixture.h"

namespace {

using namespace villagertest;

class NPCManagerTest : public VillagerTest {};

TEST_F(NPCManagerTest, RoutesAreKeyedByBothScenesAndTheFirstOfTwinsIsKept) {
    engine::LogCapture log;
    Build(SceneName::Scene1_Farm, {1, 1}, R"({"sceneRouteList": [
        {"fromSceneName": "Scene1_Farm", "toSceneName": "Scene2_Town", "scenePathList": [
            {"sceneName": "Scene1_Farm", "fromGridCell": [99999, 99999], "toGridCell": [9, 5]}]},
        {"fromSceneName": "Scene2_Town", "toSceneName": "Scene1_Farm", "scenePathList": []},
        {"fromSceneName": "Scene1_Farm", "toSceneName": "Scene2_Town", "scenePathList": []}]})");
    EXPECT_TRUE(log.Contains(
        "** Duplicate Scene Route Key Found ** Check for duplicate routes in the scriptable object scene route list"));
    ASSERT_EQ(manager->sceneRouteDictionary.size(), 2u);
    ASSERT_TRUE(manager->sceneRouteDictionary.contains("Scene1_FarmScene2_Town"));
    const SceneRoute* route = manager->GetSceneRoute("Scene1_Farm", "Scene2_Town");
    ASSERT_NE(route, nullptr);
    EXPECT_EQ(route->scenePathList.size(), 1u) << "the first listed stays";
    EXPECT_NE(manager->GetSceneRoute("Scene2_Town", "Scene1_Farm"), nullptr) << "the way back is its own route";

    EXPECT_EQ(manager->GetSceneRoute("Scene1_Farm", "Scene5_NorthForest"), nullptr);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "No scene route found. Add route to SceneRouteList"));
}

TEST_F(NPCManagerTest, ARouteListThatCannotBeReadLeavesTheTableEmpty) {
    engine::LogCapture log;
    Build(SceneName::Scene1_Farm, {1, 1}, R"({"sceneRouteList": [
        {"fromSceneName": "Scene1_Farm", "toSceneName": "Atlantis", "scenePathList": []}]})");
    EXPECT_TRUE(manager->sceneRouteDictionary.empty());
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Atlantis"));
    EXPECT_EQ(SO_SceneRouteList::FromJson("not json", "routes"), nullptr);
}

TEST_F(NPCManagerTest, FindsTheVillagersInStableOrderAndHandsThemItself) {
    Build(SceneName::Scene1_Farm, {1, 1});
    engine::GameObject* second = engine::GameObject::Create("Oya");
    auto* secondPath = second->AddComponent<NPCPath>();
    auto* secondMovement = second->AddComponent<NPCMovement>();
    secondMovement->npcCurrentScene = SceneName::Scene2_Town;
    manager->FindNPCs();
    ASSERT_EQ(manager->npcArray.size(), 2u);
    EXPECT_EQ(manager->npcArray[0].get(), movement);
    EXPECT_EQ(manager->npcArray[1].get(), secondMovement);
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
    EXPECT_EQ(stack.size(), 4u);
    auto shared = std::make_shared<NPCMovementStepStack>();
    auto task = manager->BuildPathInteruptable("Oya", SceneName::Scene2_Town, {0, 0}, {2, 2}, shared, false);
    ASSERT_NE(task, nullptr);
    EXPECT_EQ(finder->TaskAndStatuses().size(), 1u);
    manager->StopBuildPathInteruptable("Oya");
    EXPECT_TRUE(finder->TaskAndStatuses().empty());
}

}  // namespace
