#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <set>
#include <utility>

#include "BuildablesFixture.h"
#include "core/events/EventHandler.h"
#include "core/save/SaveLoadManager.h"
#include "core/scenes/SceneControllerManager.h"
#include "core/scenes/TitleScreenMenu.h"
#include "platform/engine/Log.h"
#include "platform/inventory/InvItemObject.h"
#include "platform/inventory/InvSerializationRecord.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/storage/PersistentData.h"
#include "platform/storage/PreferencesStore.h"
#include "player/movement/MovementInfo.h"
#include "support/TestPaths.h"
#include "support/WalkOut.h"
#include "world/buildables/placement/BuildableRotatableMulticellularWhichAllowsToPlaceOtherBuildables.h"
#include "world/buildables/savers/LightInfoSaver.h"
#include "world/buildables/savers/RotationDirectionSaver.h"
#include "world/buildings/BuildingCoop.h"
#include "world/buildings/BuildingHothouse.h"
#include "world/grid/GridPropertiesManager.h"
#include "world/interactables/AnimalHouseDoorInteractable.h"
#include "world/interactables/LightInteractable.h"
#include "world/items/SceneItemsManager.h"
#include "world/seats/PlayerSittingOnChairInteractable.h"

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

    // Leaving stores the starter chest, the porch lamp and the coop, never the fixture lamps.
    LeaveScene("Scene1_Farm");
    const auto records = manager->GetBuildableItemInfoForScene("Scene1_Farm");
    ASSERT_TRUE(records.has_value());
    std::vector<std::pair<BuildableItemType, bool>> stored;
    for (const auto& record : *records) stored.emplace_back(record.type, record.buildedAtCompilationTime);
    EXPECT_EQ(std::count(stored.begin(), stored.end(), std::pair{BuildableItemType::WoodenChest, true}), 1);
    EXPECT_EQ(std::count(stored.begin(), stored.end(), std::pair{BuildableItemType::LampWithDarkWoodenBase, true}), 1);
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
        Content::SetRoot(testsupport::ContentDir());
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

    testsupport::WalkingOut walking;

    // A new game plays on from the flat to the farm as the game's runs play it.
    bool TickUntil(const std::function<bool()>& done, int maxFrames = 1500) {
        return walking.TickUntil(done, maxFrames);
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
    manager->SetCursorManager(cursor, cursor);  // placing at chosen cells, not under the pointer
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

namespace {

template <class T>
T* OnlyOneInScene(const std::string& scene) {
    T* found = nullptr;
    int count = 0;
    for (T* component : FindObjectsOfType<T>())
        if (component->gameObject().scene().name() == scene && !component->gameObject().IsDestroyPending()) {
            found = component;
            ++count;
        }
    return count == 1 ? found : nullptr;
}

}  // namespace

TEST_F(BuildableContentTest, TheFarmsPorchLampIsLitAndStaysSwitchedOffAcrossAVisit) {
    EnterScene("Scene1_Farm");
    auto* lamp = OnlyOneInScene<LightInfoSaver>("Scene1_Farm");
    ASSERT_NE(lamp, nullptr);
    ASSERT_NE(lamp->lightGameobject.get(), nullptr);
    EXPECT_TRUE(lamp->IsOn());
    EXPECT_TRUE(lamp->lightGameobject->activeSelf());
    auto* switcher = lamp->GetComponent<LightInteractable>();
    ASSERT_NE(switcher, nullptr);
    EXPECT_EQ(switcher->lightInfo.get(), lamp);
    EXPECT_NE(switcher->playerTriggerSensor.get(), nullptr);
    lamp->SetLight(false);

    LeaveScene("Scene1_Farm");
    EnterScene("Scene1_Farm");
    lamp = OnlyOneInScene<LightInfoSaver>("Scene1_Farm");
    ASSERT_NE(lamp, nullptr) << "rebuilt from its record, from the lamp's template";
    EXPECT_FALSE(lamp->IsOn());
    EXPECT_FALSE(lamp->lightGameobject->activeSelf());
}

TEST_F(BuildableContentTest, TheFarmChairKeepsItsFacingAcrossAVisit) {
    EnterScene("Scene1_Farm");
    auto* chair = OnlyOneInScene<PlayerSittingOnChairInteractable>("Scene1_Farm");
    ASSERT_NE(chair, nullptr);
    ASSERT_NE(chair->GetComponent<RotationDirectionSaver>(), nullptr);
    EXPECT_EQ(chair->RotationDirection(), Direction::Down);
    chair->SetRotationDirection(Direction::Left);

    LeaveScene("Scene1_Farm");
    EnterScene("Scene1_Farm");
    chair = OnlyOneInScene<PlayerSittingOnChairInteractable>("Scene1_Farm");
    ASSERT_NE(chair, nullptr);
    EXPECT_EQ(chair->RotationDirection(), Direction::Left);
    EXPECT_EQ(Cell(14, 16)->buildables.size(), 1u);
}

TEST_F(BuildableContentTest, TheFarmsTableFacesDownAndHoldsItsCandleAndTheBuildingsStandOnTheirCells) {
    EnterScene("Scene1_Farm");
    EventHandler::CallAfterSceneLoadAndDataRestored();
    auto* table = OnlyOneInScene<BuildableRotatableMulticellularWhichAllowsToPlaceOtherBuildables>("Scene1_Farm");
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->GetDirection(), Direction::Down);
    EXPECT_TRUE(table->down->activeSelf());
    EXPECT_FALSE(table->left->activeSelf());
    const BuildableItemBase* candle = nullptr;
    for (const auto* b : Cell(10, 22)->buildables)
        if (b->type == BuildableItemType::Candle) candle = b;
    ASSERT_NE(candle, nullptr);
    EXPECT_EQ(candle->gameObject().parent(), &table->gameObject()) << "the candle stands on the table";
    EXPECT_FALSE(table->CanBeChopped());

    const std::pair<BuildableItemType, std::pair<int, int>> buildings[] = {
        {BuildableItemType::Coop, {23, 20}}, {BuildableItemType::Building_Hothouse, {16, 21}}};
    for (const auto& [type, at] : buildings) {
        const auto cell = Cell(at.first, at.second);
        ASSERT_EQ(cell->buildables.size(), 1u) << BuildableItemTypeToString(type);
        EXPECT_EQ(cell->buildables.front()->type, type);
    }
    auto* coop = OnlyOneInScene<BuildingCoop>("Scene1_Farm");
    ASSERT_NE(coop, nullptr);
    auto* animalDoor = coop->GetComponentInChildren<AnimalHouseDoorInteractable>();
    ASSERT_NE(animalDoor, nullptr);
    Tick();
    coop->SetOpenedDoor(!coop->OpenedDoor());
    EXPECT_EQ(animalDoor->doorSpriteRenderer->sprite(),
              coop->OpenedDoor() ? animalDoor->doorOpened : animalDoor->doorClosed);
    EXPECT_NE(OnlyOneInScene<BuildingHothouse>("Scene1_Farm"), nullptr);
}
