/*
 * Follows what belongs to a building's interior: it must survive leaving, saving and loading,
 * block demolition while it is there, and go when the building is removed. Tests either walk the
 * player in and out, so the managers write their records themselves, or put records straight into
 * the managers' save data under the interior's key. That key is the building's GetName, which is
 * also the name of the interior scene, and it ties buildables, loose items and grid cells to one
 * building.
 */
#include <gtest/gtest.h>

#include "core/save/GenerateGUID.h"
#include "platform/engine/Engine.h"
#include "platform/inventory/InvItemInfo.h"
#include "platform/inventory/InvItemObject.h"
#include "platform/inventory/InvSerializationRecord.h"
#include "world/buildings/Building.h"
#include "world/buildings/BuildingHothouse.h"
#include "world/buildings/BuildingsWorld.h"
#include "world/grid/GridPropertiesManager.h"
#include "world/items/SceneItemsManager.h"

using namespace engine;

namespace {

class BuildingTest : public buildingstest::BuildingsWorld {
protected:
    // Points into the loaded farm, so it must be fetched again after each visit to the interior;
    // key is text and stays good.
    Building* house = nullptr;
    std::string key;

    void BuildHouse() {
        StartGame();
        SwitchTo(SceneName::Scene1_Farm);
        house = dynamic_cast<Building*>(Place("Test House", 10, 10));
        ASSERT_NE(house, nullptr);
        key = house->GetName();
    }

    // Run this from inside the interior, since both the item search and the grid lookup answer for
    // the scene the player is in. It expects the three Wood as one object and cell (6, 4) still
    // dug.
    static void ExpectTheInteriorAsLeft() {
        const auto items = InActiveScene<InvItemObject>();
        ASSERT_EQ(items.size(), 1u);
        EXPECT_EQ(items[0]->ItemInfo().Amount(), 3);
        EXPECT_EQ(items[0]->transform().position(), Vector3(5.5f, 5.5f, 0));
        const auto cell = GridPropertiesManager::Instance()->GetGridPropertyDetails(6, 4);
        ASSERT_NE(cell, nullptr);
        EXPECT_EQ(cell->daysSinceDug, 0);
    }

    // Writes the items as JSON text into the manager's save data and replaces the record under
    // that key, so no visit is needed. Only names and amounts are filled in.
    static void StoreItems(const std::string& interiorKey, const std::vector<std::string>& names) {
        SceneItemsManager::ItemsSaveData data;
        for (const std::string& name : names) {
            SceneItemInfo item;
            item.itemName = name;
            item.amount = 1;
            data.items.emplace_back(item);
        }
        SceneSave scene;
        scene.Strings().Set(std::string(SceneItemsManager::SAVE_DATA_KEY), inv::WrapToJson(data));
        SceneItemsManager::Instance()->GetGameObjectSave()->sceneData.Set(interiorKey, std::move(scene));
    }
    static void StoreBuildables(const std::string& interiorKey, const std::vector<BuildableItemType>& types) {
        BuildableItemManager::SaveDataContainer data;
        int x = 1;
        for (const BuildableItemType type : types) {
            BuildableItemInfo info;
            info.type = type;
            info.positionInt = Vector3IntSerializable(x++, 2, 0);
            // x has already moved on here: the first object sits at cell (1, 2) with guid-2, the
            // second at (2, 2) with guid-3.
            info.data = {"guid-" + std::to_string(x), ""};
            data.buildingInfos.push_back(info);
        }
        SceneSave scene;
        scene.Strings().Set(std::string(BuildableItemManager::SAVE_DATA_KEY), inv::WrapToJson(data));
        Buildables().GetGameObjectSave()->sceneData.Set(interiorKey, std::move(scene));
    }
    // Unlike items and buildables, grid cells are kept as a map of objects and not as JSON text.
    // One cell with a plant is enough for a hothouse to refuse.
    static void StorePlant(const std::string& interiorKey) {
        auto cells = std::make_shared<GridPropertyDetailsMap>();
        auto cell = std::make_shared<GridPropertyDetails>(Vector2IntSerializable{2, 2});
        cell->plant.id = 203;
        cells->Set(Vector2IntSerializable{2, 2}, cell);
        SceneSave scene;
        scene.gridPropertyDetailsDictionary = cells;
        GridPropertiesManager::Instance()->GetGameObjectSave()->sceneData.Set(interiorKey, std::move(scene));
    }
};

}  // namespace

TEST_F(BuildingTest, TheInteriorKeepsWhatWasPlacedInsideAcrossVisitsSavesAndLoads) {
    BuildHouse();
    WalkInto(*DoorOf(*house));
    ASSERT_EQ(ActiveScene(), key);
    EXPECT_EQ(Scenes().CurrentlyPlayerInBuilding(), static_cast<int>(BuildableItemType::PlayerHouseTier1));
    // The interior has the cells of its template's grid asset to build on.
    BuildableItemBase* chest = Place("Test Chest", 2, 3);
    ASSERT_NE(chest, nullptr);
    const std::string chestId = chest->GetComponent<GenerateGUID>()->GUID();
    // The name joins the scene, the type and the cell, so the interior's key is part of it.
    EXPECT_EQ(chest->GetName(), key + " | WoodenChest | 2 3 0");
    // Wood dropped on the floor, and a dug cell.
    ASSERT_NE(SceneItemsManager::Instance()->InstantiateSceneItem(
                  *InvRegistry::GetItemDefinition(std::string_view("Wood")), 3, {5.5f, 5.5f, 0}),
              nullptr);
    auto cell = GridPropertiesManager::Instance()->GetGridPropertyDetails(6, 4);
    ASSERT_NE(cell, nullptr);
    // 0 marks a freshly dug cell; an untouched one has -1, as the farm cell at the end shows.
    cell->daysSinceDug = 0;
    GridPropertiesManager::Instance()->SetGridPropertyDetails(6, 4, cell);

    WalkInto(*InteriorDoor());
    ASSERT_EQ(ActiveScene(), "Scene1_Farm");
    std::vector<BuildableItemInfo> inside;
    ASSERT_TRUE(Buildables().GetBuildingsForScene(key, inside));
    ASSERT_EQ(inside.size(), 1u);
    EXPECT_EQ(inside[0].type, BuildableItemType::WoodenChest);

    // A second visit finds the chest, the wood and the dug cell as they were, once.
    house = InActiveScene<Building>().at(0);
    WalkInto(*DoorOf(*house));
    auto restored = InActiveScene();
    ASSERT_EQ(restored.size(), 1u);
    EXPECT_EQ(restored[0]->GetComponent<GenerateGUID>()->GUID(), chestId);
    ExpectTheInteriorAsLeft();
    WalkInto(*InteriorDoor());

    SaveLoadManager::Instance()->SaveDataToFile(false, false);
    ASSERT_TRUE(SaveLoadManager::SaveFileExists());

    // Quit and continue: the house stands on the farm again and its interior still holds the chest.
    Engine::Reset();
    // The content is registered again before the game starts, because the reset leaves an empty
    // engine. The data folder is left alone, and the SaveLoadManager in the persistent scene is
    // set to load the file by itself.
    RegisterContent();
    StartGame();
    ASSERT_EQ(ActiveScene(), "Scene1_Farm");
    auto houses = InActiveScene<Building>();
    // Nothing places a house after the reset, so this one can only come from the file.
    ASSERT_EQ(houses.size(), 1u);
    EXPECT_EQ(houses[0]->GetName(), key);
    WalkInto(*DoorOf(*houses[0]));
    ASSERT_EQ(ActiveScene(), key);
    restored = InActiveScene();
    ASSERT_EQ(restored.size(), 1u);
    EXPECT_EQ(restored[0]->GetComponent<GenerateGUID>()->GUID(), chestId);
    EXPECT_EQ(restored[0]->position.x, 2);
    EXPECT_EQ(restored[0]->position.y, 3);
    ExpectTheInteriorAsLeft();
    // The farm's own grid is not the interior's.
    WalkInto(*InteriorDoor());
    auto farmCell = GridPropertiesManager::Instance()->GetGridPropertyDetails(6, 4);
    ASSERT_NE(farmCell, nullptr);
    EXPECT_EQ(farmCell->daysSinceDug, -1);
}

TEST_F(BuildingTest, DemolitionIsRefusedWhileTheInteriorHoldsSomethingWithTheItemsOrObjectsNamed) {
    BuildHouse();
    struct Case {
        const char* what;
        std::vector<std::string> items;
        std::vector<BuildableItemType> buildables;
        bool chop;
        std::string text;
    };
    // Loose items hide the objects in the message, so the chest is not named beside Wood and
    // Stone. The localized word for the lamp ends in a carriage return, which must not reach the
    // text.
    const std::vector<Case> cases = {
        {"empty", {}, {}, true, ""},
        {"objects",
         {},
         {BuildableItemType::WoodenChest, BuildableItemType::LampWithDarkWoodenBase},
         false,
         "Can't destroy the building, there are object(s) inside: Wooden chest, Lamp"},
        {"loose items win over objects",
         {"Wood", "Stone"},
         {BuildableItemType::WoodenChest},
         false,
         "Can't destroy the building, there are object(s) inside: Wood, Stone"},
        {"one item", {"Wood"}, {}, false, "Can't destroy the building, there are object(s) inside: Wood"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The cases share one key, so what the previous case stored is taken out first. Empty
        // lists below then leave no record at all.
        SceneItemsManager::Instance()->GetGameObjectSave()->sceneData.Remove(key);
        Buildables().GetGameObjectSave()->sceneData.Remove(key);
        if (!c.items.empty()) StoreItems(key, c.items);
        if (!c.buildables.empty()) StoreBuildables(key, c.buildables);
        EXPECT_EQ(house->CanBeChopped(), c.chop);
        EXPECT_EQ(house->CantBeUsedByToolMessage(), c.text);
    }

    // Authored into its scene: never, and with nothing to say.
    SceneItemsManager::Instance()->GetGameObjectSave()->sceneData.Remove(key);
    Buildables().GetGameObjectSave()->sceneData.Remove(key);
    house->buildedAtCompilationTimeAndWontBeSaved = true;
    EXPECT_FALSE(house->CanBeChopped());
    EXPECT_EQ(house->CantBeUsedByToolMessage(), "");
}

TEST_F(BuildingTest, AHothouseAlsoStaysWhilePlantsGrowInside) {
    BuildHouse();
    GameObject* object = GameObject::Create("Hothouse");
    auto* hothouse = object->AddComponent<BuildingHothouse>();
    hothouse->type = BuildableItemType::Building_Hothouse;
    hothouse->position = Vector3IntSerializable(3, 3, 0);
    // GetName depends on type and position, so both are set before it is read.
    const std::string hothouseKey = hothouse->GetName();
    EXPECT_TRUE(hothouse->CanBeChopped());

    StorePlant(hothouseKey);
    EXPECT_FALSE(hothouse->CanBeChopped());
    EXPECT_EQ(hothouse->CantBeUsedByToolMessage(), "Can't destroy the building there are plants inside.");

    // The plant from the step above is still stored, so both reasons are reported, items first.
    StoreItems(hothouseKey, {"Wood"});
    EXPECT_EQ(hothouse->CantBeUsedByToolMessage(),
              "Can't destroy the building, there are object(s) inside: WoodCan't destroy the building there are plants "
              "inside.");
}

TEST_F(BuildingTest, RemovingABuildingDeletesItsInteriorRecords) {
    BuildHouse();
    WalkInto(*DoorOf(*house));
    ASSERT_NE(Place("Test Chest", 2, 3), nullptr);
    WalkInto(*InteriorDoor());
    house = InActiveScene<Building>().at(0);
    std::vector<BuildableItemInfo> inside;
    // Confirms that leaving wrote the records; without this the checks after the removal would
    // also pass for an interior that never had any.
    ASSERT_TRUE(Buildables().GetBuildingsForScene(key, inside));
    ASSERT_NE(GridPropertiesManager::Instance()->GetSceneSave(key), nullptr);

    Buildables().RemoveBuildable(*house);
    EXPECT_FALSE(Buildables().GetBuildingsForScene(key, inside));
    EXPECT_EQ(GridPropertiesManager::Instance()->GetSceneSave(key), nullptr);
}
