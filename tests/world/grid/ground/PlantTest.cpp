/*
 * Checks crops from sowing to destruction: which stage they show, when they wither or ripen, how
 * they share a pool, and how they are hit and looked up. SetUp registers sprites, one seed item
 * and two crop templates; a test then calls MakePool and writes crops into cells with Sow. Nothing
 * appears until the manager draws the grid, through a restore, a daily update or Redraw, and the
 * tests then find each Plant by the cell it holds. Growth and withering are kept in the cell,
 * while hit points belong to the drawn plant.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/constants/Layers.h"
#include "core/events/EventHandler.h"
#include "core/pool/ObjectPoolManager.h"
#include "core/scenes/SceneControllerManager.h"
#include "platform/engine/Log.h"
#include "platform/engine/SceneManager.h"
#include "platform/inventory/InvDatabaseLoader.h"
#include "platform/inventory/InvRegistry.h"
#include "platform/physics/Collider2D.h"
#include "platform/render/SpriteRenderer.h"
#include "tests/world/grid/ground/GridDrawingFixture.h"
#include "world/grid/GridSaveStrings.h"
#include "world/grid/ground/Plant.h"
#include "world/time/TimeManager.h"

namespace {

// Has to match the item id in SetUp's database text, because a crop whose id the registry does not
// know is not shown.
constexpr uint32_t kParsnip = 1001;

// Kept at file scope for the plain function that is subscribed to the event, so SetUp must put it
// back to 0 for each test.
int harvestableRaised = 0;
void CountHarvestable() {
    ++harvestableRaised;
}

// Crops on the farm, drawn from an enforced pool of a crop template whose collider is one cell
// (or, for "WideCrop", three cells wide).
class PlantTest : public gridtest::GridDrawingTest {
protected:
    void SetUp() override {
        GridDrawingTest::SetUp();
        engine::Content::RegisterResource("Sprites/Crops.json", R"({"pixelsPerUnit": 16, "sprites": [
          {"name": "Stage0", "rect": [0, 0, 16, 16]}, {"name": "Stage1", "rect": [16, 0, 16, 16]},
          {"name": "Stage2", "rect": [32, 0, 16, 16]}, {"name": "Stage3", "rect": [48, 0, 16, 16]},
          {"name": "Withered", "rect": [64, 0, 16, 16]}]})");
        engine::InvRegistry::Use(engine::InvDatabaseLoader::LoadFromText(R"({"categories": [{"id": 1, "name": "Seeds"}],
          "items": [{"id": 1001, "name": "Parsnip Seeds", "category": "Seeds", "attributes": {
            "GrowthStages": {"IntList": [1, 2, 2, 3]},
            "GrowthStageSprites": {"SpriteList": ["Crops/Stage0", "Crops/Stage1", "Crops/Stage2", "Crops/Stage3"]},
            "WitheredSprite": {"Sprite": "Crops/Withered"}}}]})"));
        // A collider 0.8 wide, centred on its cell, stays inside it. A width of 3 reaches from 1.0
        // to 4.0 for a crop at x = 2.5 and so covers both neighbours.
        for (const char* name : {"Crop", "WideCrop"})
            engine::Content::RegisterTemplate(name, std::string(R"({"name": ")") + name + R"(", "components": [
              {"type": "SpriteRenderer"}, {"type": "BoxCollider2D", "isTrigger": true, "size": [)" +
                                                        (std::string(name) == "Crop" ? "0.8, 0.8" : "3, 0.8") +
                                                        R"(]}, {"type": "Plant"}]})");
        harvestableRaised = 0;
        EventHandler::PlantCanBeHarvested.Subscribe(&CountHarvestable);
    }
    void TearDown() override {
        EventHandler::PlantCanBeHarvested.Unsubscribe(&CountHarvestable);
        engine::InvRegistry::Reset();
        GridDrawingTest::TearDown();
    }

    ObjectPoolManager& MakePool(const std::string& templateName, int amount) {
        auto* pools = engine::GameObject::Create("ObjectPoolManager")->AddComponent<ObjectPoolManager>();
        pools->Add(engine::ObjectTemplate(templateName), templateName, amount);
        // With pooling enforced, amount is a hard limit: a crop that finds no free copy is left
        // undrawn instead of getting a new object.
        pools->SetEnforcePooling(true);
        plants->plantPrefab = templateName;
        return *pools;
    }

    // Writes only the cell's data, so a draw must follow before the crop can be seen. growthDays
    // is measured against the item's GrowthStages to find the stage.
    void Sow(int x, int y, int32_t growthDays, bool withered = false) {
        auto cell = manager->GetGridPropertyDetails(x, y);
        cell->daysSinceDug = 0;
        cell->plant = {kParsnip, growthDays, withered};
    }

    // The shown crops, in the order they were drawn.
    static std::vector<Plant*> Shown() { return engine::FindObjectsOfType<Plant>(false); }
    // Matches on the cell the plant holds, not on its position, and gives null when no shown crop
    // belongs to (x, y).
    Plant* ShownAt(int x, int y) {
        for (Plant* plant : Shown())
            if (plant->GridPropertyDetails()->gridX == x && plant->GridPropertyDetails()->gridY == y) return plant;
        return nullptr;
    }
    void Redraw() {
        manager->ClearDisplayGridPropertyDetails();
        manager->DisplayGridPropertyDetails();
    }
};

TEST(PlantStages, TheStageIsWhereTheRunningSumFirstReachesTheDays) {
    const std::vector<int32_t> stages = {1, 2, 2, 3};
    // The running sums are 1, 3, 5 and 8: 2 days pass the 1 but not the 3, giving stage 1, and 6
    // to 8 days give stage 3. Past the last sum the final stage stays, and an empty list gives 0.
    const int expected[] = {0, 0, 1, 1, 2, 2, 3, 3, 3, 3};
    for (int days = 0; days < 10; ++days) EXPECT_EQ(Plant::GetStageIndex(stages, days), expected[days]) << days;
    EXPECT_EQ(Plant::GetStageIndex(stages, 1000), 3);
    EXPECT_EQ(Plant::GetStageIndex({}, 4), 0);
}

TEST_F(PlantTest, CropsAreDrawnAtTheirStageAfterARestore) {
    MakePool("Crop", 4);
    Sow(1, 1, 0);
    Sow(2, 1, 4);
    Sow(3, 1, 8);
    manager->ISaveableStoreScene("Scene1_Farm");
    manager->ISaveableRestoreScene("Scene1_Farm");
    ASSERT_EQ(Shown().size(), 3u);

    Plant* seed = ShownAt(1, 1);
    ASSERT_TRUE(seed);
    EXPECT_EQ(seed->StageIndex(), 0);
    EXPECT_FALSE(seed->plantCollider->enabled());
    EXPECT_EQ(seed->plantSprite->sortingLayerName(), "Ground Decoration 1");
    EXPECT_EQ(seed->plantSprite->sortingOrder(), 1);
    EXPECT_EQ(seed->plantSprite->sprite()->name(), "Stage0");
    EXPECT_EQ(seed->transform().position(), (engine::Vector3{1.5f, 1.5f, 0}));

    Plant* growing = ShownAt(2, 1);
    EXPECT_EQ(growing->plantSprite->sprite()->name(), "Stage2");
    EXPECT_EQ(growing->plantSprite->sortingLayerName(), "Instances");
    EXPECT_TRUE(growing->plantCollider->enabled());
    EXPECT_FALSE(growing->CanBeHarvested());
    // The crop holds the live grid's cell, restored from the strings.
    EXPECT_EQ(growing->GridPropertyDetails(), manager->GetGridPropertyDetails(2, 1));

    // Its 8 days reach the full sum of the stages, 1 + 2 + 2 + 3. The other two crops are not
    // ripe, so the event was raised once.
    EXPECT_TRUE(ShownAt(3, 1)->CanBeHarvested());
    EXPECT_EQ(harvestableRaised, 1);
    Redraw();
    EXPECT_EQ(harvestableRaised, 2);  // raised each time a ripe crop is shown

    // A cell whose item the registry does not know shows nothing.
    manager->GetGridPropertyDetails(4, 4)->plant = {999999, 1, false};
    Redraw();
    EXPECT_EQ(Shown().size(), 3u);
}

TEST_F(PlantTest, WinterWithersGrownCropsOutdoorsOnly) {
    MakePool("Crop", 4);
    auto* clock = engine::GameObject::Create("TimeManager")->AddComponent<TimeManager>();
    clock->TimeInfo().gameSeason = Season::Winter;
    Sow(1, 1, 0);
    // Two days put this crop in stage 1, so it withers; the seed in stage 0 does not.
    Sow(2, 1, 2);
    Redraw();
    EXPECT_FALSE(ShownAt(1, 1)->Withered());
    Plant* grown = ShownAt(2, 1);
    EXPECT_TRUE(grown->Withered());
    EXPECT_FALSE(grown->CanBeHarvested());
    EXPECT_EQ(grown->gameObject().layer(), BrindleMark::Layers::Reapables);
    EXPECT_EQ(grown->plantSprite->sprite()->name(), "Withered");
    // Withering is written back to the cell, which is what lets it outlast the change of season
    // below.
    EXPECT_TRUE(manager->GetGridPropertyDetails(2, 1)->plant.withered);

    clock->TimeInfo().gameSeason = Season::Spring;
    Redraw();
    EXPECT_TRUE(ShownAt(2, 1)->Withered());  // the saved flag keeps it withered

    auto* scenes = engine::GameObject::Create("Scenes")->AddComponent<SceneControllerManager>();
    scenes->SetSceneToLoad(SceneName::BuildingRuntimeScene);
    clock->TimeInfo().gameSeason = Season::Winter;
    manager->DestroyPlant(manager->GetGridPropertyDetails(2, 1), ShownAt(2, 1));
    Sow(3, 1, 2);
    Redraw();
    EXPECT_FALSE(ShownAt(3, 1)->Withered());
    // Its copy may be the one a withered crop had: the reaping layer is not kept.
    for (Plant* plant : Shown()) EXPECT_NE(plant->gameObject().layer(), BrindleMark::Layers::Reapables);
}

TEST_F(PlantTest, CropsGoBackToThePoolAndAnEmptyPoolIsSurvived) {
    MakePool("Crop", 2);
    Sow(1, 1, 2);
    Sow(2, 1, 2);
    // Each update draws both crops again. If their copies were not given back or kept in use, the
    // pool of two would run out on the second night.
    for (int night = 0; night < 4; ++night) manager->UpdateGridProperties(true);
    EXPECT_EQ(Shown().size(), 2u);  // every redraw reused the same two copies

    Sow(3, 1, 2);
    engine::LogCapture cap;
    manager->UpdateGridProperties(true);
    EXPECT_EQ(Shown().size(), 2u);
    EXPECT_TRUE(cap.Contains("is empty; a crop is not shown"));

    // A destroyed crop frees its copy for the next one.
    Plant* first = ShownAt(1, 1);
    manager->DestroyPlant(manager->GetGridPropertyDetails(1, 1), first);
    // The copy is switched off, not deleted, so the pointer can still be read here.
    EXPECT_FALSE(first->gameObject().activeSelf());
    Redraw();
    EXPECT_EQ(Shown().size(), 2u);
    EXPECT_TRUE(ShownAt(3, 1));
}

TEST_F(PlantTest, ARedrawKeepsEachCropOnItsObjectAndAFullPoolServesAMovedCrop) {
    MakePool("Crop", 2);
    Sow(1, 1, 2);
    Sow(2, 1, 2);
    Redraw();
    Plant* first = ShownAt(1, 1);
    ASSERT_TRUE(first);
    // One hit lowers the health, so finding MAX_HEALTH_POINTS after the redraw proves that it was
    // reset on an object that stayed the same.
    first->AttackPlant();

    // Every copy is out: the new crop can only have the one its emptied neighbour gives back.
    manager->GetGridPropertyDetails(2, 1)->plant = {};
    Sow(3, 1, 5);
    engine::LogCapture cap;
    Redraw();
    EXPECT_FALSE(cap.Contains("is empty"));
    EXPECT_EQ(Shown().size(), 2u);
    EXPECT_EQ(ShownAt(1, 1), first);
    EXPECT_EQ(first->HealthPoints(), Plant::MAX_HEALTH_POINTS);
    EXPECT_FALSE(ShownAt(2, 1));
    ASSERT_TRUE(ShownAt(3, 1));
    // This copy last stood at (2, 1), so position and stage must both be set anew: 5 days reach
    // the third sum, hence stage 2.
    EXPECT_EQ(ShownAt(3, 1)->transform().position(), (engine::Vector3{3.5f, 1.5f, 0}));
    EXPECT_EQ(ShownAt(3, 1)->StageIndex(), 2);

    // A crop shown at a scene's unload still goes back.
    manager->BeforeSceneUnload();
    EXPECT_TRUE(Shown().empty());
}

TEST_F(PlantTest, FiveHitsDestroyACropAndEmptyItsCell) {
    MakePool("Crop", 2);
    Sow(2, 2, 3);
    Redraw();
    Plant* plant = ShownAt(2, 2);
    auto cell = manager->GetGridPropertyDetails(2, 2);
    // Each hit takes one point, so four of them leave 1 and a fifth would destroy the crop.
    for (int hit = 1; hit <= 4; ++hit) manager->AttackPlant(cell, plant);
    EXPECT_EQ(plant->HealthPoints(), 1);
    Redraw();  // a redraw forgets the hits
    plant = ShownAt(2, 2);
    EXPECT_EQ(plant->HealthPoints(), Plant::MAX_HEALTH_POINTS);
    for (int hit = 1; hit <= 5; ++hit) manager->AttackPlant(cell, plant);
    EXPECT_EQ(cell->plant.id, 0u);
    EXPECT_EQ(cell->plant.growthDays, -1);
    EXPECT_TRUE(cell->CanPlantSeed());
    EXPECT_TRUE(Shown().empty());
}

TEST_F(PlantTest, TheCropAtACellIsOnlyThatCellsCrop) {
    MakePool("WideCrop", 2);
    Sow(2, 2, 3);  // its collider reaches over (1, 2) and (3, 2)
    Sow(4, 4, 0);  // a seed's collider is off
    Redraw();
    Tick();
    Plant* plant = ShownAt(2, 2);
    EXPECT_EQ(manager->GetPlantObjectAtPos({2, 2, 0}), plant);
    // The wide collider covers this cell as well, but the plant's own cell is (2, 2), so the
    // lookup must not return it.
    EXPECT_EQ(manager->GetPlantObjectAtPos({3, 2, 0}), nullptr);
    EXPECT_EQ(manager->GetPlantObjectAtPos({1, 2, 0}), nullptr);
    EXPECT_EQ(manager->GetPlantObjectAtPos({4, 4, 0}), nullptr);
    // Far outside the 6 x 6 grid there is no cell to look up, and the answer has to be null, as it
    // is for a null cell.
    EXPECT_EQ(manager->GetPlantObjectAtPos({40, 40, 0}), nullptr);
    EXPECT_EQ(manager->GetPlantObjectAtGridLocation(nullptr), nullptr);
}

}  // namespace
