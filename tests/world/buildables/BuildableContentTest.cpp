#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <set>
#include <utility>

#include "BuildablesFixture.h"
#include "core/save/SaveLoadManager.h"
#include "core/scenes/SceneControllerManager.h"
#include "core/scenes/TitleScreenMenu.h"
#include "platform/engine/Log.h"
#include "platform/inventory/InvItemObject.h"
#include "platform/inventory/InvSerializationRecord.h"
#include "platform/storage/PersistentData.h"
#include "platform/storage/PreferencesStore.h"
#include "player/movement/MovementInfo.h"
#include "world/grid/GridPropertiesManager.h"
#include "world/items/SceneItemsManager.h"

using namespace engine;
using namespace buildablestest;

namespace {

using BuildableContentTest = BundledContentBuildablesTest;

}  // namespace

TEST_F(BuildableContentTest, StarterBuildablesAreRegisteredAndTheFarmsFixturesStandOnTheirCells) {
    const std::pair<BuildableItemType, const char*> starters[] = {
        {BuildableItemType::WoodenChest, "Chest"},
        {BuildableItemType::WoodenFence, "WoodFence"},
        {BuildableItemType::LampWithDarkWoodenBase, "Lamp"},
        {BuildableItemType::Coop, "SmallCoop"},
    };
    for (const auto& [type, templateName] : starters) {
        EXPECT_EQ(manager->GetTemplate(type), templateName);
        ASSERT_NE(manager->GetDefinition(type), nullptr) << templateName;
    }
    EXPECT_EQ(manager->GetInteriorForBuilding(BuildableItemType::Coop), "SmallCoopInterior");

    EnterScene("Scene1_Farm");
    for (const auto& [x, y] : std::set<std::pair<int, int>>{{15, 3}, {25, 9}, {8, 18}}) {
        const auto& cell = *Cell(x, y);
        EXPECT_EQ(cell.buildables.size(), 1u) << x << "," << y;
        EXPECT_TRUE(cell.isNPCObstacle && !cell.canPlaceFurniture) << x << "," << y;
    }
    const auto* parent = GameObject::FindWithTag("BuildingsParentTransform");
    ASSERT_NE(parent, nullptr);

    BuildableItemBase* coop = PlaceAt("Small Coop", 30, 15);
    ASSERT_NE(coop, nullptr);
    EXPECT_EQ(coop->itemPurpose, BuildableItemPurpose::Building);
    EXPECT_EQ(coop->gameObject().parent(), parent);
    EXPECT_EQ(coop->transform().position(), (Vector3{30.5f, 15, 0}));
    EXPECT_EQ(coop->occupiedTiles.size(), 6u);
    EXPECT_EQ(coop->GetName(), "Scene1_Farm | Coop | 30 15 0");

    // Leaving stores the starter chest and the coop, never the fixture lamps.
    LeaveScene("Scene1_Farm");
    const auto records = manager->GetBuildableItemInfoForScene("Scene1_Farm");
    ASSERT_TRUE(records.has_value());
    std::vector<std::pair<BuildableItemType, bool>> stored;
    for (const auto& record : *records) stored.emplace_back(record.type, record.buildedAtCompilationTime);
    EXPECT_EQ(std::count(stored.begin(), stored.end(), std::pair{BuildableItemType::WoodenChest, true}), 1);
    EXPECT_EQ(std::count(stored.begin(), stored.end(), std::pair{BuildableItemType::LampWithDarkWoodenBase, true}), 0);
    // The placed coop comes after everything authored.
    EXPECT_EQ(stored.back(), (std::pair{BuildableItemType::Coop, false}));
}

namespace {

// The shipped game from its title screen, as a headless run drives it.
class BuildableGameRunTest : public testsupport::EngineTest {
protected:
    std::filesystem::path folder;

    void SetUp() override {
        EngineTest::SetUp();
        Content::SetRoot(HOLLOWMERE_CONTENT_DIR);
        InvRegistry::Reset();
        folder = std::filesystem::temp_directory_path() / ("hollowmere-buildables-run-" + std::to_string(::getpid()));
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        PersistentData::SetFolder(folder);
        PreferencesStore::Instance().Unload();
    }
    void TearDown() override {
        EngineTest::TearDown();
        PersistentData::SetFolder({});
        PreferencesStore::Instance().Unload();
        std::filesystem::remove_all(folder);
        InvRegistry::Reset();
    }

    static bool TickUntil(const std::function<bool()>& done, int maxFrames = 1500) {
        for (int i = 0; i < maxFrames && !done(); ++i) Tick(1, 1.0 / 60.0);
        return done();
    }
    static bool Playable(const std::string& scene) {
        const SceneControllerManager* scenes = SceneControllerManager::Instance();
        return scenes && !scenes->IsInTransition() && SceneManager::GetActiveScene().name() == scene &&
               !SceneManager::IsLoaded("LoadingScreenScene") && !SceneManager::IsLoaded("TitleScreenScene");
    }
    static bool StartFromTitle(bool continueGame) {
        Engine::Reset();
        if (!TickUntilDone(SceneManager::LoadSceneAsync("TitleScreenScene"))) return false;
        Tick();
        auto* title = FindObjectOfType<TitleScreenMenu>();
        if (!title) return false;
        return continueGame ? title->continueButton->Click() : title->newGameButton->Click();
    }
    static void SwitchTo(SceneName scene) {
        SceneControllerManager::Instance()->FadeAndLoadScene(scene, {12.5f, 9.5f, 0});
    }
};

}  // namespace

TEST_F(BuildableGameRunTest, AChestPlacedOnTheFarmStandsWhereItWasAfterLeavingSavingAndContinuing) {
    ASSERT_TRUE(StartFromTitle(false));
    ASSERT_TRUE(TickUntil([] { return Playable("Scene1_Farm"); }));
    auto* manager = BuildableItemManager::Instance();
    ASSERT_NE(manager, nullptr);
    auto* grid = GridPropertiesManager::Instance();
    ASSERT_NE(grid, nullptr);
    ASSERT_NE(grid->GetGridPropertyDetails(30, 20), nullptr) << "the farm's live grid";

    // What the construction tool does.
    auto* cursor = manager->gameObject().GetComponent<FixedGridCursor>();
    ASSERT_NE(cursor, nullptr);
    cursor->cell = {30, 20, 0};
    const InvItemInfo chestInfo = InvRegistry::CreateItemInfo("Chest", 1);
    Vector2Int size;
    const auto cells = manager->GetAllOccupiedTilesForBuildable(size, cursor->cell, chestInfo);
    BuildableItemBase* chest = manager->InstantiateBuildingFromToolBuildableConstruction(chestInfo, cells);
    ASSERT_NE(chest, nullptr);
    const std::string id = chest->GetComponent<GenerateGUID>()->GUID();
    EXPECT_TRUE(grid->GetGridPropertyDetails(30, 20)->isNPCObstacle);

    // A coop's interior, never entered, holds nothing; one loose item stored inside changes that.
    cursor->cell = {34, 20, 0};
    const InvItemInfo coopInfo = InvRegistry::CreateItemInfo("Small Coop", 1);
    BuildableItemBase* coop = manager->InstantiateBuildingFromToolBuildableConstruction(
        coopInfo, manager->GetAllOccupiedTilesForBuildable(size, cursor->cell, coopInfo));
    ASSERT_NE(coop, nullptr);
    EXPECT_TRUE(manager->DoesBuildingContainsItems(*coop));
    SceneItemInfo hay;
    hay.itemName = "Chest";
    hay.amount = 1;
    SceneSave inside;
    inside.Strings().Set(std::string(SceneItemsManager::SAVE_DATA_KEY),
                         inv::WrapToJson(SceneItemsManager::ItemsSaveData{{hay}}));
    SceneItemsManager::Instance()->GetGameObjectSave()->sceneData.Set(coop->GetName(), std::move(inside));
    EXPECT_FALSE(manager->DoesBuildingContainsItems(*coop));
    ASSERT_TRUE(manager->ItemsInsideBuilding(*coop).has_value());
    EXPECT_EQ(manager->ItemsInsideBuilding(*coop)->front().itemName, "Chest");

    SwitchTo(SceneName::Scene2_Town);
    ASSERT_TRUE(TickUntil([] { return Playable("Scene2_Town"); }));
    SwitchTo(SceneName::Scene1_Farm);
    ASSERT_TRUE(TickUntil([] { return Playable("Scene1_Farm"); }));
    SaveLoadManager::Instance()->SaveDataToFile(true, false);

    ASSERT_TRUE(StartFromTitle(true));
    ASSERT_TRUE(TickUntil([] { return Playable("Scene1_Farm"); }));
    manager = BuildableItemManager::Instance();
    grid = GridPropertiesManager::Instance();
    const auto chests = manager->FindBuildings(BuildableItemType::WoodenChest);
    ASSERT_TRUE(chests.has_value());
    BuildableItemBase* back = nullptr;
    for (auto* b : *chests)
        if (b->GetComponent<GenerateGUID>()->GUID() == id) back = b;
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->position, Vector3IntSerializable(30, 20, 0));
    EXPECT_EQ(back->transform().position(), (Vector3{30.5f, 20.5f, 0}));
    const auto cell = grid->GetGridPropertyDetails(30, 20);
    ASSERT_NE(cell, nullptr);
    EXPECT_TRUE(cell->isNPCObstacle && !cell->canPlaceFurniture);
    EXPECT_EQ(cell->buildables, std::vector<BuildableItemBase*>{back});

    // Chopped: one chest lies where it stood, the cell is free again, and the next store forgets it.
    back->Chop(1, MovementInfo{}, nullptr);
    Tick();
    int chestsOnTheGround = 0;
    for (auto* item : FindObjectsOfType<InvItemObject>())
        if (item->GetItem() && item->GetItem()->name() == "Chest") ++chestsOnTheGround;
    EXPECT_EQ(chestsOnTheGround, 1);
    EXPECT_TRUE(cell->buildables.empty());
    EXPECT_FALSE(cell->isNPCObstacle);
    EXPECT_TRUE(cell->canPlaceFurniture);
    manager->ISaveableStoreScene("Scene1_Farm");
    const auto records = manager->GetBuildableItemInfoForScene("Scene1_Farm");
    ASSERT_TRUE(records.has_value());
    for (const auto& record : *records) EXPECT_NE(record.data[0], id);
}
