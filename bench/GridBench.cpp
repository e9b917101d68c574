#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "core/pool/ObjectPoolManager.h"
#include "core/save/GenerateGUID.h"
#include "core/scenes/SceneName.h"
#include "platform/engine/Content.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Random.h"
#include "platform/engine/SceneManager.h"
#include "platform/inventory/InvDatabaseLoader.h"
#include "platform/inventory/InvRegistry.h"
#include "platform/render/Grid.h"
#include "platform/render/Tile.h"
#include "platform/render/Tilemap.h"
#include "world/grid/GridPropertiesManager.h"
#include "world/grid/GridSaveStrings.h"
#include "world/grid/ground/GridPropertiesGround.h"
#include "world/grid/ground/GridPropertiesPlants.h"
#include "world/grid/ground/GridPropertiesWateringGround.h"
#include "world/grid/ground/Plant.h"

using namespace engine;

namespace {

constexpr int kSide = 100;

// Scenes of one grid asset each, and five interiors served by one procedural asset.
const std::vector<SceneName> kScenes = {SceneName::Scene1_Farm,
                                        SceneName::Scene2_Town,
                                        SceneName::Scene4_Dungeon,
                                        SceneName::Building_Tent,
                                        SceneName::Building_Coop,
                                        SceneName::Building_Cattleshed,
                                        SceneName::FishermansHut,
                                        SceneName::BlacksmithHouse,
                                        SceneName::VladHouse,
                                        SceneName::Scene5_NorthForest,
                                        SceneName::Building_House_PlayerTier1,
                                        SceneName::Building_House_PlayerTier2,
                                        SceneName::WitchHouse,
                                        SceneName::ForesterHouse,
                                        SceneName::SophiaHouse,
                                        SceneName::LadaHouse,
                                        SceneName::MayorHouse,
                                        SceneName::OyaHouse,
                                        SceneName::PrologueFlat,
                                        SceneName::PrologueOffice};
constexpr int kInteriors = 5;

std::string Asset(SceneName scene, bool procedural) {
    const std::string last = std::to_string(kSide - 1);
    return std::string(R"({"sceneName": ")") + std::string(SceneNameToString(scene)) +
           R"(", "theSceneIsProceduralAndCanHaveMultipleInstances": )" + (procedural ? "true" : "false") +
           R"(, "gridPropertyList": [{"from": [0, 0], "to": [)" + last + ", " + last +
           R"(], "gridBoolProperty": "Diggable", "gridBoolValue": true},
             {"from": [0, 0], "to": [)" +
           last + ", " + last + R"(], "gridBoolProperty": "CanDropItem", "gridBoolValue": true}]})";
}

// Half the cells dug, a quarter watered, a third of the dug ones planted.
void Cultivate(GridPropertyDetailsMap& cells) {
    cells.ForEach([](const Vector2IntSerializable& c, std::shared_ptr<GridPropertyDetails>& cell) {
        const int i = c.x * kSide + c.y;
        if (i % 2 == 0) cell->daysSinceDug = 0;
        if (i % 4 == 0) cell->daysSinceWatered = 0;
        if (i % 6 == 0) cell->plant = {2001, i % 9, false};
    });
}

GridPropertiesManager* MakeWorld() {
    Engine::Reset();
    Content::ClearRegistered();
    for (const SceneName scene : kScenes)
        Content::RegisterResource("Data/Maps/" + std::string(SceneNameToString(scene)) + ".json", Asset(scene, false));
    Content::RegisterResource("Data/Maps/Building_Hothouse.json", Asset(SceneName::Building_Hothouse, true));
    GameObject* object = GameObject::Create("GridPropertiesManager");
    object->SetActive(false);
    object->AddComponent<GenerateGUID>()->SetGUID("5d0c7e1a-2b3f-4a6d-9e8c-1f2a3b4c5d6e");
    auto* manager = object->AddComponent<GridPropertiesManager>();
    object->SetActive(true);
    manager->InitialiseGridProperties();
    for (const SceneName scene : kScenes)
        Cultivate(*manager->GetSceneSave(std::string(SceneNameToString(scene)))->gridPropertyDetailsDictionary);

    // Interiors are stored from a live grid, as on a visit.
    const auto hothouse = SO_GridProperties::FromJson(Asset(SceneName::Building_Hothouse, true), "bench");
    for (int i = 0; i < kInteriors; ++i) {
        const std::string key = "Scene1_Farm | Building_Hothouse | " + std::to_string(i) + " 0 0";
        manager->ISaveableRestoreScene(key);
        auto cells = SO_GridProperties::FillPropertiesDictionary(*hothouse);
        Cultivate(*cells);
        cells->ForEach([&](const Vector2IntSerializable& c, const std::shared_ptr<GridPropertyDetails>& cell) {
            manager->SetGridPropertyDetails(c.x, c.y, cell);
        });
        manager->ISaveableStoreScene(key);
    }
    manager->ISaveableRestoreScene("Scene1_Farm");
    return manager;
}

// One night over every scene: growth, watering or drying, and all strings rewritten.
void BM_DailyUpdate25Scenes100x100(benchmark::State& state) {
    GridPropertiesManager* manager = MakeWorld();
    Random::InitState(1);
    for (auto _ : state) {
        manager->UpdateGridProperties(true);
        benchmark::DoNotOptimize(manager->GetSceneSave("Scene1_Farm"));
    }
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(kScenes.size() + kInteriors) * kSide * kSide);
    Engine::Reset();
}
BENCHMARK(BM_DailyUpdate25Scenes100x100)->Unit(benchmark::kMillisecond);

// The same walk while a save file loads: no cell changes, only the strings are rewritten.
void BM_RewriteStrings25Scenes100x100(benchmark::State& state) {
    GridPropertiesManager* manager = MakeWorld();
    for (auto _ : state) {
        manager->UpdateGridProperties(false);
        benchmark::DoNotOptimize(manager->GetSceneSave("Scene1_Farm"));
    }
    Engine::Reset();
}
BENCHMARK(BM_RewriteStrings25Scenes100x100)->Unit(benchmark::kMillisecond);

// The strings of one 100 x 100 scene read back into cells, as a restore does.
void BM_RestoreOneScene100x100(benchmark::State& state) {
    GridPropertiesManager* manager = MakeWorld();
    manager->ISaveableStoreScene("Scene1_Farm");
    for (auto _ : state) {
        manager->ISaveableRestoreScene("Scene1_Farm");
        benchmark::DoNotOptimize(manager->GridPropertyDictionary());
    }
    Engine::Reset();
}
BENCHMARK(BM_RestoreOneScene100x100)->Unit(benchmark::kMillisecond);

// ---- a farm drawn with its crops ----

constexpr uint32_t kCropSeed = 1001;

GridPropertiesGround::TileSet TileSet() {
    GridPropertiesGround::TileSet set;
    for (size_t i = 0; i < GridPropertiesGround::TILE_COUNT; ++i) set.push_back(std::make_shared<Tile>());
    return set;
}

Tilemap* AddOverlay(GameObject* grid, const std::string& tag) {
    GameObject* object = GameObject::Create(tag);
    object->SetTag(tag);
    object->SetParent(grid, false);
    return object->AddComponent<Tilemap>();
}

// One 100 x 100 farm on a scene grid with its two overlays, `crops` cells sown (a crop drawn
// from an enforced pool each) and as many dug.
GridPropertiesManager* MakeFarm(int crops) {
    Engine::Reset();
    Content::ClearRegistered();
    Content::RegisterResource("Data/Maps/Scene1_Farm.json", Asset(SceneName::Scene1_Farm, false));
    Content::RegisterResource("Sprites/Crops.json", R"({"pixelsPerUnit": 16, "sprites": [
      {"name": "Stage0", "rect": [0, 0, 16, 16]}, {"name": "Stage1", "rect": [16, 0, 16, 16]},
      {"name": "Stage2", "rect": [32, 0, 16, 16]}, {"name": "Stage3", "rect": [48, 0, 16, 16]},
      {"name": "Withered", "rect": [64, 0, 16, 16]}]})");
    InvRegistry::Use(InvDatabaseLoader::LoadFromText(R"({"categories": [{"id": 1, "name": "Seeds"}],
      "items": [{"id": 1001, "name": "Parsnip Seeds", "category": "Seeds", "attributes": {
        "GrowthStages": {"IntList": [1, 2, 2, 3]},
        "GrowthStageSprites": {"SpriteList": ["Crops/Stage0", "Crops/Stage1", "Crops/Stage2", "Crops/Stage3"]},
        "WitheredSprite": {"Sprite": "Crops/Withered"}}}]})"));
    Content::RegisterTemplate("Crop", R"({"name": "Crop", "components": [{"type": "SpriteRenderer"},
      {"type": "BoxCollider2D", "isTrigger": true, "size": [0.8, 0.8]}, {"type": "Plant"}]})");

    auto* pools = GameObject::Create("ObjectPoolManager")->AddComponent<ObjectPoolManager>();
    pools->Add(ObjectTemplate("Crop"), "Crop", crops);
    pools->SetEnforcePooling(true);

    GameObject* object = GameObject::Create("GridPropertiesManager");
    object->SetActive(false);
    object->AddComponent<GenerateGUID>()->SetGUID("5d0c7e1a-2b3f-4a6d-9e8c-1f2a3b4c5d6e");
    auto* ground = object->AddComponent<GridPropertiesGround>();
    auto* watering = object->AddComponent<GridPropertiesWateringGround>();
    auto* plants = object->AddComponent<GridPropertiesPlants>();
    ground->dugGround = TileSet();
    ground->autumnGround = TileSet();
    ground->winterGround = TileSet();
    watering->wateredGround = TileSet();
    plants->plantPrefab = "Crop";
    auto* manager = object->AddComponent<GridPropertiesManager>();
    object->SetActive(true);
    manager->InitialiseGridProperties();

    GameObject* gridObject = GameObject::Create("Ground");
    gridObject->AddComponent<Grid>();
    AddOverlay(gridObject, "GroundDecoration1");
    AddOverlay(gridObject, "GroundDecoration2");
    manager->AfterSceneLoad("");
    manager->ISaveableRestoreScene("Scene1_Farm");
    for (int i = 0; i < crops; ++i) {
        auto cell = manager->GetGridPropertyDetails(i % kSide, i / kSide);
        cell->daysSinceDug = 0;
        cell->plant = {kCropSeed, i % 9, false};
    }
    return manager;
}

// The night of the farm alone: crops put back in their pool, the day, every crop drawn again.
void BM_FarmNightWithCrops(benchmark::State& state) {
    const int crops = static_cast<int>(state.range(0));
    GridPropertiesManager* manager = MakeFarm(crops);
    Random::InitState(1);
    manager->UpdateGridProperties(false);
    if (static_cast<int>(FindObjectsOfType<Plant>(false).size()) != crops) state.SkipWithError("crops not drawn");
    for (auto _ : state) {
        manager->UpdateGridProperties(true);
        benchmark::DoNotOptimize(manager->GetSceneSave("Scene1_Farm"));
    }
    Engine::Reset();
    InvRegistry::Reset();
}
BENCHMARK(BM_FarmNightWithCrops)->ArgName("crops")->Arg(0)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
