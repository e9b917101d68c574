#include "world/grid/GridPropertiesManager.h"

#include <algorithm>
#include <exception>
#include <nlohmann/json.hpp>

#include "core/constants/Tags.h"
#include "core/events/EventHandler.h"
#include "core/save/SaveLoadManager.h"
#include "core/scenes/SceneControllerManager.h"
#include "dungeon/levels/DungeonManager.h"
#include "platform/engine/Content.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/ObjectBuilder.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Transform.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Physics2D.h"
#include "platform/render/Grid.h"
#include "platform/render/Tilemap.h"
#include "player/stats/CharacterStats.h"
#include "world/grid/GridSaveStrings.h"
#include "world/grid/TilemapGridProperties.h"
#include "world/grid/ground/GridPropertiesGround.h"
#include "world/grid/ground/GridPropertiesPlants.h"
#include "world/grid/ground/GridPropertiesWateringGround.h"
#include "world/grid/ground/Plant.h"
#include "world/weather/WeatherManager.h"

HOLLOWMERE_REGISTER_COMPONENT(GridPropertiesManager)

namespace {

bool InDungeon() {
    const auto* dungeon = BrindleMark::Dungeon::DungeonManager::Instance();
    return dungeon && dungeon->IsInDungeon();
}

float ChanceToGrowOneMoreDay() {
    using BrindleMark::Stats::CharacterStats;
    CharacterStats* stats = CharacterStats::OfPlayer();
    // Without the player's stats the Agronomy level counts as 0.
    if (!stats || !stats->HasSkill(SkillName::Agronomy)) return 0.1f;
    return stats->GetAgronomySkillModifierChanceToGrowOneMoreDayDueToWatering();
}

// The first component type="TilemapGridProperties" in a template document, children included
// down to the depth objects are built to.
const nlohmann::json* FindTilemapGridProperties(const nlohmann::json& object, int depth = 0) {
    if (const auto components = object.find("components"); components != object.end() && components->is_array())
        for (const auto& component : *components)
            if (component.is_object() && component.value("type", std::string()) == "TilemapGridProperties")
                return &component;
    if (depth + 1 >= engine::ObjectBuilder::kMaxNestingDepth) return nullptr;
    if (const auto children = object.find("children"); children != object.end() && children->is_array())
        for (const auto& child : *children)
            if (child.is_object())
                if (const nlohmann::json* found = FindTilemapGridProperties(child, depth + 1)) return found;
    return nullptr;
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Creation and lifecycle

void GridPropertiesManager::Configure(const engine::ConfigNode& fields) {
    const std::string dungeonAsset = fields.String("so_runtimeDungeonGridProperties");
    if (!dungeonAsset.empty()) {
        if (const auto text = engine::Content::LoadText(dungeonAsset))
            so_runtimeDungeonGridProperties = SO_GridProperties::FromJson(*text, dungeonAsset);
        else
            engine::Log::Error("GridPropertiesManager: dungeon grid asset " + dungeonAsset + " cannot be read");
    }
    fields.Reference("gridPropertiesGround", gridPropertiesGround);
    fields.Reference("gridPropertiesWateringGround", gridPropertiesWateringGround);
    fields.Reference("gridPropertiesPlants", gridPropertiesPlants);
}

void GridPropertiesManager::Awake() {
    SaveableManager::Awake();
    if (!IsTheInstance()) return;

    so_gridPropertiesArray = SO_GridProperties::LoadAll();
    if (!so_runtimeDungeonGridProperties) {
        so_runtimeDungeonGridProperties = std::make_shared<SO_GridProperties>();
        so_runtimeDungeonGridProperties->sceneName = SceneName::DungeonRuntimeScene;
    }

    tileToGetSpriteIndexDictionary = FillDugTileToGetSpriteIndexDictionary();
    if (!gridPropertiesGround) gridPropertiesGround = GetComponent<GridPropertiesGround>();
    if (!gridPropertiesWateringGround) gridPropertiesWateringGround = GetComponent<GridPropertiesWateringGround>();
    if (!gridPropertiesPlants) gridPropertiesPlants = GetComponent<GridPropertiesPlants>();
    if (gridPropertiesGround) gridPropertiesGround->Initiailze(this, &tileToGetSpriteIndexDictionary);
    if (gridPropertiesWateringGround) gridPropertiesWateringGround->Initialize(this, &tileToGetSpriteIndexDictionary);
}

void GridPropertiesManager::Start() {
    if (IsTheInstance() && !seeded_) InitialiseGridProperties();
}

void GridPropertiesManager::OnNoUniqueID() {
    engine::Log::Error("GridPropertiesManager on " + gameObject().name() +
                       " has no unique ID; its record cannot be saved apart");
}

void GridPropertiesManager::Subscribe(Subscriptions& to) {
    to.Add(EventHandler::AfterSceneLoadEvent, this, &GridPropertiesManager::AfterSceneLoad);
    to.Add(EventHandler::OnWeatherChanged, this, &GridPropertiesManager::UpdateGridProperties_OnWeatherChanged);
    to.Add(EventHandler::BeforeSceneUnloadEvent, this, &GridPropertiesManager::BeforeSceneUnload);
}

void GridPropertiesManager::OnDisable() {
    SaveableManager::OnDisable();
    ListenToDungeonGeneration(false);
}

void GridPropertiesManager::OnDestroy() {
    OnDisable();
    Singleton::OnDestroy();
}

void GridPropertiesManager::ListenToDungeonGeneration(bool listen) {
    if (listen == listeningToDungeon_) return;
    if (listen)
        EventHandler::OnDungeonGenerationFinished.Subscribe(
            this, &GridPropertiesManager::GenerateTemporaryGridPropertyDictionaryForDungeon);
    else
        EventHandler::OnDungeonGenerationFinished.Unsubscribe(
            this, &GridPropertiesManager::GenerateTemporaryGridPropertyDictionaryForDungeon);
    listeningToDungeon_ = listen;
}

// ---------------------------------------------------------------------------------------------
// Cells of the live grid

GridPropertiesManager::CellPtr GridPropertiesManager::GetGridPropertyDetails(int32_t gridX, int32_t gridY) const {
    return gridPropertyDictionary ? gridPropertyDictionary->Get(gridX, gridY) : nullptr;
}

GridPropertiesManager::CellPtr GridPropertiesManager::GetGridPropertyDetails(int32_t gridX, int32_t gridY,
                                                                             const GridPropertyDetailsMap* map) const {
    return map ? map->Get(gridX, gridY) : nullptr;
}

void GridPropertiesManager::SetGridPropertyDetails(int32_t gridX, int32_t gridY, const CellPtr& details) {
    if (!gridPropertyDictionary) gridPropertyDictionary = std::make_shared<GridPropertyDetailsMap>();
    SetGridPropertyDetails(gridX, gridY, details, *gridPropertyDictionary);
}

void GridPropertiesManager::SetGridPropertyDetails(int32_t gridX, int32_t gridY, const CellPtr& details,
                                                   GridPropertyDetailsMap& map) {
    if (!details) {
        engine::Log::Error("SetGridPropertyDetails: no record given for cell " + std::to_string(gridX) + ", " +
                           std::to_string(gridY));
        return;
    }
    details->gridX = gridX;
    details->gridY = gridY;
    map.Set(Vector2IntSerializable(gridX, gridY), details);
}

engine::Vector3 GridPropertiesManager::GetGridPropertiesWorldPosition(const GridPropertyDetails& details) const {
    const engine::Vector3Int cell{details.gridX, details.gridY, 0};
    if (const engine::Grid* g = grid.get()) return g->GetCellCenterWorld(cell);
    return {details.gridX + 0.5f, details.gridY + 0.5f, 0};
}

engine::Grid* GridPropertiesManager::Grid() const {
    return grid.get();
}
void GridPropertiesManager::SetGrid(engine::Grid* value) {
    grid = value;
}
engine::Tilemap* GridPropertiesManager::GroundDecoration1() const {
    return groundDecoration1.get();
}
engine::Tilemap* GridPropertiesManager::GroundDecoration2() const {
    return groundDecoration2.get();
}

// ---------------------------------------------------------------------------------------------
// Scenes and assets

std::string GridPropertiesManager::SceneNameString(SceneName scene) {
    return std::string(SceneNameToString(scene));
}

bool GridPropertiesManager::GetGridDimensions(SceneName sceneName, engine::Vector2Int& gridDimensions,
                                              engine::Vector2Int& gridOrigin) const {
    gridDimensions = {};
    gridOrigin = {};
    for (const AssetPtr& asset : so_gridPropertiesArray)
        if (asset && asset->sceneName == sceneName) {
            gridDimensions = {asset->gridWidth, asset->gridHeight};
            gridOrigin = {asset->originX, asset->originY};
            return true;
        }
    return false;
}

bool GridPropertiesManager::GetGridDimensionsForFurniture(SceneName sceneName, engine::Vector2Int& gridDimensions,
                                                          engine::Vector2Int& gridOrigin) {
    gridDimensions = {};
    gridOrigin = MAX_VECTOR2_INT;
    auto found = cachedGridDimensionsForFurniture.find(sceneName);
    if (found == cachedGridDimensionsForFurniture.end()) {
        engine::Vector2Int far = MIN_VECTOR2_INT;
        engine::Vector2Int origin = MAX_VECTOR2_INT;
        if (gridPropertyDictionary)
            gridPropertyDictionary->ForEach([&](const Vector2IntSerializable&, const CellPtr& cell) {
                if (!cell || !cell->canPlaceFurniture) return;
                if (cell->gridX <= origin.x && cell->gridY <= origin.y) origin = {cell->gridX, cell->gridY};
                if (cell->gridX >= far.x && cell->gridY >= far.y) far = {cell->gridX, cell->gridY};
            });
        found = cachedGridDimensionsForFurniture.emplace(sceneName, std::make_pair(far, origin)).first;
    }
    const auto& [far, origin] = found->second;
    if (origin == MAX_VECTOR2_INT || far == MIN_VECTOR2_INT) return false;
    gridOrigin = origin;
    gridDimensions = {far.x - origin.x, far.y - origin.y};
    return true;
}

GridPropertiesManager::AssetPtr GridPropertiesManager::GetGridPropertiesForScene(const std::string& sceneKey) const {
    if (const auto scene = TryParseSceneName(sceneKey)) {
        for (const AssetPtr& asset : so_gridPropertiesArray)
            if (asset && asset->sceneName == *scene) return asset;
        return nullptr;
    }
    if (const auto made = runtimeInteriorAssets.find(sceneKey); made != runtimeInteriorAssets.end())
        return made->second;
    const auto* scenes = SceneControllerManager::Instance();
    if (scenes && scenes->LoadedRuntimeScene() && !scenes->RuntimePrefab().empty()) {
        // The live interior's own component first, then the template as authored.
        for (TilemapGridProperties* tilemapGrid : engine::FindObjectsOfType<TilemapGridProperties>(true))
            if (tilemapGrid && tilemapGrid->gridProperties &&
                tilemapGrid->gameObject().scene() == engine::SceneManager::GetActiveScene())
                return tilemapGrid->gridProperties;
        if (const auto document = engine::Content::TemplateDocument(scenes->RuntimePrefab()))
            if (const nlohmann::json* component = FindTilemapGridProperties(*document)) {
                const std::string path = component->value("gridProperties", std::string());
                if (const auto text = path.empty() ? std::nullopt : engine::Content::LoadText(path))
                    return SO_GridProperties::FromJson(*text, path);
            }
    }
    return nullptr;
}

void GridPropertiesManager::GetTileInfoForScene(const std::string& sceneKey, bool& noDiggableTiles,
                                                bool& noFurnitureTiles, bool& noTilesToSave, AssetPtr& asset) const {
    asset = GetGridPropertiesForScene(sceneKey);
    noDiggableTiles = asset && asset->NoDiggableTiles();
    noFurnitureTiles = asset && asset->NoFurnitureTiles();
    noTilesToSave = asset && asset->NoTilesToSave();
}

GridPropertiesManager::MapPtr GridPropertiesManager::GetInitialCache(const SO_GridProperties* asset) const {
    const auto found = gridPropertyDictionaryInitialCache.find(asset);
    return found == gridPropertyDictionaryInitialCache.end() ? nullptr : found->second;
}

GridPropertiesManager::MapPtr GridPropertiesManager::TryToGetGridPropertiesFromGridPropertyDictionaryInitialCache(
    const std::string& sceneKey) const {
    const AssetPtr asset = GetGridPropertiesForScene(sceneKey);
    if (!asset || !asset->NoTilesToSave() || asset->TheSceneIsProceduralAndCanHaveMultipleInstances()) return nullptr;
    return GetInitialCache(asset.get());
}

void GridPropertiesManager::RemoveProceduralBuildingGridProperties(const std::string& interiorKey) {
    if (gameObjectSave) gameObjectSave->sceneData.Remove(interiorKey);
    runtimeInteriorAssets.erase(interiorKey);
}

bool GridPropertiesManager::DoesBuildingContainsPlants(const std::string& interiorKey) const {
    const SceneSave* record = GetSceneSave(interiorKey);
    if (!record || !record->gridPropertyDetailsDictionary) return false;
    bool plants = false;
    record->gridPropertyDetailsDictionary->ForEach([&](const Vector2IntSerializable&, const CellPtr& cell) {
        if (cell && cell->plant.id != 0) plants = true;
    });
    return plants;
}

SceneSave* GridPropertiesManager::GetSceneSave(const std::string& sceneKey) {
    return gameObjectSave ? gameObjectSave->sceneData.Find(sceneKey) : nullptr;
}

const SceneSave* GridPropertiesManager::GetSceneSave(const std::string& sceneKey) const {
    return gameObjectSave ? gameObjectSave->sceneData.Find(sceneKey) : nullptr;
}

const SO_GridProperties* GridPropertiesManager::AssetForRecordKey(const std::string& key) const {
    if (const auto scene = TryParseSceneName(key)) {
        for (const AssetPtr& asset : so_gridPropertiesArray)
            if (asset && asset->sceneName == *scene) return asset.get();
        return nullptr;
    }
    for (const AssetPtr& asset : so_gridPropertiesArray)
        if (asset && asset->TheSceneIsProceduralAndCanHaveMultipleInstances() &&
            key.find(SceneNameToString(asset->sceneName)) != std::string::npos)
            return asset.get();
    return nullptr;
}

// A record read from the file carries strings only; its cells are rebuilt as a restore would, so
// that the day's growth, watering and drying reach it.
void GridPropertiesManager::EnsureMap(const std::string& key, SceneSave& record, const SO_GridProperties* asset) {
    if (record.gridPropertyDetailsDictionary) return;
    if (asset && asset->NoTilesToSave() && !asset->TheSceneIsProceduralAndCanHaveMultipleInstances()) {
        record.gridPropertyDetailsDictionary = GetInitialCache(asset);
        return;
    }
    const SceneSave::StringMap* strings = record.stringDictionary ? &*record.stringDictionary : nullptr;
    if (!strings) return;
    try {
        record.gridPropertyDetailsDictionary = GridSaveStrings::LoadGridPropertiesUsingStringDictionary(
            asset, strings, asset ? GetInitialCache(asset).get() : nullptr);
    } catch (const std::exception& failure) {
        engine::Log::Error("GridPropertiesManager: the saved cells of " + key + " cannot be read (" + failure.what() +
                           ")");
    }
}

void GridPropertiesManager::RebuildMissingMaps() {
    if (!gameObjectSave) return;
    gameObjectSave->sceneData.ForEach(
        [&](const std::string& key, SceneSave& record) { EnsureMap(key, record, AssetForRecordKey(key)); });
}

// ---------------------------------------------------------------------------------------------
// Seeding, store and restore

void GridPropertiesManager::InitialiseGridProperties() {
    seeded_ = true;
    gridPropertyDictionaryInitialCache.clear();
    if (!gameObjectSave) gameObjectSave = std::make_shared<GameObjectSave>();
    const auto* scenes = SceneControllerManager::Instance();
    for (const AssetPtr& asset : so_gridPropertiesArray) {
        if (!asset || asset->TheSceneIsProceduralAndCanHaveMultipleInstances()) continue;
        MapPtr map = SO_GridProperties::FillPropertiesDictionary(*asset);
        SceneSave record;
        record.gridPropertyDetailsDictionary = map;
        if (scenes && asset->sceneName == scenes->CurrentScene()) gridPropertyDictionary = map;
        record.Bools().Set(std::string(GridSaveStrings::IS_FIRST_TIME_SCENE_LOADED), true);
        gameObjectSave->sceneData.Set(SceneNameString(asset->sceneName), std::move(record));
        gridPropertyDictionaryInitialCache[asset.get()] = map;
    }
}

void GridPropertiesManager::ISaveableStoreScene(const std::string& sceneName) {
    if (InDungeon()) return;
    ListenToDungeonGeneration(false);
    if (!gridPropertyDictionary) {
        // Without a live grid the record is all there is; writing an empty grid would lose it.
        engine::Log::Warning("GridPropertiesManager: no grid to store for " + sceneName + "; its record is kept");
        return;
    }
    SceneSave record;
    const AssetPtr asset = GetGridPropertiesForScene(sceneName);
    GridSaveStrings::SaveGridPropertiesUsingStringDictionary(asset.get(), record, *gridPropertyDictionary);
    record.gridPropertyDetailsDictionary = gridPropertyDictionary;
    record.Bools().Set(std::string(GridSaveStrings::IS_FIRST_TIME_SCENE_LOADED), isFirstTimeSceneLoaded);
    ReplaceSceneRecord(sceneName, std::move(record));
}

void GridPropertiesManager::ISaveableRestoreScene(const std::string& sceneName) {
    gridPropertyDictionary = nullptr;
    if (InDungeon()) {
        ListenToDungeonGeneration(true);
    } else {
        ListenToDungeonGeneration(false);
        if (so_runtimeDungeonGridProperties) so_runtimeDungeonGridProperties->gridPropertyList.clear();
    }

    const auto* scenes = SceneControllerManager::Instance();
    if (scenes && scenes->LoadedRuntimeScene() && !scenes->RuntimePrefab().empty() && !GetSceneSave(sceneName)) {
        const AssetPtr authored = GetGridPropertiesForScene(sceneName);
        if (authored) {
            auto copy = std::make_shared<SO_GridProperties>();
            copy->Copy(SceneName::BuildingRuntimeScene, *authored);
            runtimeInteriorAssets[sceneName] = copy;
            gridPropertyDictionary = SO_GridProperties::FillPropertiesDictionary(*copy);
            ISaveableStoreScene(sceneName);
        } else {
            engine::Log::Error("GridPropertiesManager: the interior " + sceneName + " has no grid asset");
        }
    }

    SceneSave* record = GetSceneSave(sceneName);
    if (!record) return;

    bool noDiggableTiles = false, noFurnitureTiles = false, noTilesToSave = false;
    AssetPtr asset;
    GetTileInfoForScene(sceneName, noDiggableTiles, noFurnitureTiles, noTilesToSave, asset);
    if (!noTilesToSave) {
        const SceneSave::StringMap* strings = record->stringDictionary ? &*record->stringDictionary : nullptr;
        try {
            gridPropertyDictionary = GridSaveStrings::LoadGridPropertiesUsingStringDictionary(
                asset.get(), strings, asset ? GetInitialCache(asset.get()).get() : nullptr);
        } catch (const std::exception& failure) {
            engine::Log::Error("GridPropertiesManager: the saved cells of " + sceneName + " cannot be read (" +
                               failure.what() + ")");
            gridPropertyDictionary = nullptr;
        }
    } else if (asset && !asset->TheSceneIsProceduralAndCanHaveMultipleInstances()) {
        gridPropertyDictionary = GetInitialCache(asset.get());
    }
    // The record shares the live grid, so the day's changes and the next store see one map.
    if (gridPropertyDictionary) record->gridPropertyDetailsDictionary = gridPropertyDictionary;

    if (record->boolDictionary)
        if (const bool* first = record->boolDictionary->Find(std::string(GridSaveStrings::IS_FIRST_TIME_SCENE_LOADED)))
            isFirstTimeSceneLoaded = *first;

    if (gridPropertyDictionary && !gridPropertyDictionary->empty()) {
        ClearDisplayGridPropertyDetails();
        DisplayGridPropertyDetails();
    }
    isFirstTimeSceneLoaded = false;
}

std::string GridPropertiesManager::ISaveableName() const {
    return gameObject().name();
}

// ---------------------------------------------------------------------------------------------
// Scene events

void GridPropertiesManager::AfterSceneLoad(const std::string& sceneName) {
    // A scene without an overlay keeps the previous scene's reference, which is dead by now.
    if (auto* object = engine::GameObject::FindWithTag(std::string(TAG_GROUND_DECORATION_1)))
        groundDecoration1 = object->GetComponent<engine::Tilemap>();
    if (auto* object = engine::GameObject::FindWithTag(std::string(TAG_GROUND_DECORATION_2)))
        groundDecoration2 = object->GetComponent<engine::Tilemap>();

    // The grid that holds the overlays, else the scene's first grid.
    engine::Grid* found = groundDecoration1 ? groundDecoration1->layoutGrid() : nullptr;
    if (!found) {
        engine::Scene scene = engine::SceneManager::GetSceneByName(sceneName);
        if (!scene.isLoaded()) scene = engine::SceneManager::GetActiveScene();
        for (engine::GameObject* root : scene.GetRootGameObjects()) {
            if (!root) continue;
            const auto grids = root->GetComponentsInChildren<engine::Grid>(true);
            if (!grids.empty()) {
                found = grids.front();
                break;
            }
        }
    }
    grid = found;

    if (gridPropertiesPlants) gridPropertiesPlants->AfterSceneLoad();
    RefreshAllTilesToSetSeasonalTiles();
}

void GridPropertiesManager::BeforeSceneUnload() {
    if (gridPropertyDictionary)
        gridPropertyDictionary->ForEach([](const Vector2IntSerializable&, CellPtr& cell) {
            if (cell) cell->ClearBuildableItems();
        });
    // Crops go back to the pool before their scene takes them down with it.
    if (gridPropertiesPlants) gridPropertiesPlants->ClearPlants();
}

// ---------------------------------------------------------------------------------------------
// The day's update

void GridPropertiesManager::UpdateGridProperties_OnWeatherChanged() {
    const auto* saves = SaveLoadManager::Instance();
    UpdateGridProperties(!(saves && saves->IsLoading()));
}

void GridPropertiesManager::UpdateGridProperties(bool advanceDay) {
    ClearDisplayGridPropertyDetails();
    const auto* weather = WeatherManager::Instance();
    const bool rain = weather && weather->IsRainy();
    if (gameObjectSave) {
        for (const AssetPtr& asset : so_gridPropertiesArray) {
            if (!asset) continue;
            if (asset->TheSceneIsProceduralAndCanHaveMultipleInstances()) {
                const std::string_view kind = SceneNameToString(asset->sceneName);
                gameObjectSave->sceneData.ForEach([&](const std::string& key, SceneSave& record) {
                    if (!kind.empty() && key.find(kind) != std::string::npos)
                        UpdateGridPropertyDetailsForSceneSave(*asset, false, record, advanceDay);
                });
            } else if (SceneSave* record = GetSceneSave(SceneNameString(asset->sceneName))) {
                UpdateGridPropertyDetailsForSceneSave(*asset, rain, *record, advanceDay);
            }
        }
    }
    DisplayGridPropertyDetails();
    RefreshAllTilesToSetSeasonalTiles();
}

void GridPropertiesManager::UpdateGridPropertyDetailsForSceneSave(const SO_GridProperties& asset, bool rain,
                                                                  SceneSave& record, bool advanceDay) {
    EnsureMap(SceneNameString(asset.sceneName), record, &asset);
    const MapPtr map = record.gridPropertyDetailsDictionary;
    if (!map) return;
    // The record keeps its map object, which may be the live grid, so the two stay one. The day
    // and the strings take one walk over the cells.
    if (!advanceDay || asset.NoDiggableTiles()) {
        GridSaveStrings::SaveGridPropertiesUsingStringDictionary(&asset, record, *map);
        return;
    }
    GridSaveStrings::SaveGridPropertiesUsingStringDictionary(&asset, record, *map,
                                                             GridSaveStrings::Night{ChanceToGrowOneMoreDay(), rain});
}

void GridPropertiesManager::GenerateTemporaryGridPropertyDictionaryForDungeon() {
    if (!InDungeon()) engine::Log::Error(std::string(DUNGEON_ERROR));
    if (!so_runtimeDungeonGridProperties) {
        so_runtimeDungeonGridProperties = std::make_shared<SO_GridProperties>();
        so_runtimeDungeonGridProperties->sceneName = SceneName::DungeonRuntimeScene;
    }
    so_runtimeDungeonGridProperties->gridPropertyList.clear();
    engine::Tilemap* dropTilemap = nullptr;
    if (const engine::Grid* g = grid.get())
        for (engine::Tilemap* tilemap : g->gameObject().GetComponentsInChildren<engine::Tilemap>(true))
            if (tilemap && tilemap->gameObject().CompareTag(std::string(TAG_BOOL_CAN_DROP_ITEM))) {
                dropTilemap = tilemap;
                break;
            }
    if (!dropTilemap) {
        engine::Log::Error(
            "GridPropertiesManager: the dungeon level has no tilemap tagged \"BoolCanDropItem\"; its grid is empty");
        gridPropertyDictionary = std::make_shared<GridPropertyDetailsMap>();
        return;
    }
    so_runtimeDungeonGridProperties->gridPropertyList =
        TilemapGridProperties::GetGridPropertiesInRuntime(*dropTilemap, GridBoolProperty::CanDropItem);
    TilemapGridProperties::SetOriginAndSize(so_runtimeDungeonGridProperties.get(), nullptr, {dropTilemap});
    gridPropertyDictionary = SO_GridProperties::FillPropertiesDictionary(*so_runtimeDungeonGridProperties);
}

// ---------------------------------------------------------------------------------------------
// Drawing and crops

void GridPropertiesManager::DisplayDugGround(const CellPtr& details) {
    if (details && gridPropertiesGround && groundDecoration1 && details->daysSinceDug >= 0)
        gridPropertiesGround->ConnectDugGround(*details, *groundDecoration1);
}

void GridPropertiesManager::DisplayWateredGround(const CellPtr& details) {
    if (!details || !gridPropertiesWateringGround || !groundDecoration2 || details->daysSinceWatered < 0) return;
    groundDecoration2->SetTile({details->gridX, details->gridY, 0},
                               gridPropertiesWateringGround->SetWateredTile(details->gridX, details->gridY));
    gridPropertiesWateringGround->SetAdjacentTiles(*details, *groundDecoration2);
}

void GridPropertiesManager::DisplayPlantedCrop(const CellPtr& details) {
    if (details && gridPropertiesPlants && groundDecoration2)
        gridPropertiesPlants->DisplayPlantedCrop(details, *groundDecoration2);
}

void GridPropertiesManager::RemoveDugGround(const CellPtr& details) {
    if (details && gridPropertiesGround && groundDecoration1)
        gridPropertiesGround->RemoveDugGround(*details, *groundDecoration1);
}

void GridPropertiesManager::RemoveWateredGround(const CellPtr& details) {
    if (details && gridPropertiesWateringGround && groundDecoration2)
        gridPropertiesWateringGround->RemoveWateredGround(*details, *groundDecoration2);
}

void GridPropertiesManager::ClearDisplayGridPropertyDetails() {
    if (groundDecoration1) groundDecoration1->ClearAllTiles();
    if (groundDecoration2) groundDecoration2->ClearAllTiles();
    if (gridPropertiesPlants) gridPropertiesPlants->KeepShownPlantsForRedraw();
}

void GridPropertiesManager::DisplayGridPropertyDetails() {
    if (gridPropertiesPlants) gridPropertiesPlants->ReleaseKeptPlantsWithoutCrop(gridPropertyDictionary.get());
    if (gridPropertyDictionary) DisplayAllCells();
    if (gridPropertiesPlants) gridPropertiesPlants->ReleaseKeptPlants();
}

void GridPropertiesManager::DisplayAllCells() {
    // Every cell is drawn, so each dug or watered cell draws only its own tile from its
    // neighbours: re-tiling the neighbours too, as one changed cell must, gives the same tiles
    // about five times over.
    gridPropertyDictionary->ForEach([&](const Vector2IntSerializable&, const CellPtr& cell) {
        if (!cell) return;
        if (cell->daysSinceDug >= 0 && gridPropertiesGround && groundDecoration1)
            gridPropertiesGround->DrawDugTile(*cell, *groundDecoration1);
        if (cell->daysSinceWatered >= 0 && gridPropertiesWateringGround && groundDecoration2)
            groundDecoration2->SetTile({cell->gridX, cell->gridY, 0},
                                       gridPropertiesWateringGround->SetWateredTile(cell->gridX, cell->gridY));
        DisplayPlantedCrop(cell);
    });
}

void GridPropertiesManager::RefreshAllTilesToSetSeasonalTiles() {
    if (!grid) {
        const engine::Scene scene = engine::SceneManager::GetActiveScene();
        for (engine::GameObject* root : scene.GetRootGameObjects()) {
            if (!root) continue;
            if (auto* found = root->GetComponentInChildren<engine::Grid>(false)) {
                grid = found;
                break;
            }
        }
    }
    if (!grid) return;
    for (engine::Tilemap* tilemap : grid->gameObject().GetComponentsInChildren<engine::Tilemap>(false))
        if (tilemap) tilemap->RefreshAllTiles();
}

void GridPropertiesManager::AttackPlant(const CellPtr& details, Plant* plant) {
    if (!plant) return;
    plant->AttackPlant();
    if (plant->HealthPoints() <= 0) DestroyPlant(details, plant);
}

void GridPropertiesManager::DestroyPlant(const CellPtr& details, Plant* plant) {
    if (details) {
        details->plant.id = 0;
        details->plant.growthDays = -1;
        SetGridPropertyDetails(details->gridX, details->gridY, details);
    }
    if (plant) GridPropertiesPlants::ReleasePlant(*plant);
}

Plant* GridPropertiesManager::GetPlantObjectAtPos(const engine::Vector3Int& gridPosition) const {
    return GetPlantObjectAtGridLocation(GetGridPropertyDetails(gridPosition.x, gridPosition.y));
}

Plant* GridPropertiesManager::GetPlantObjectAtGridLocation(const CellPtr& details) const {
    if (!details) return nullptr;
    const engine::Vector3 centre = GetGridPropertiesWorldPosition(*details);
    const auto isThisCell = [&](const Plant* plant) {
        return plant && plant->GridPropertyDetails() &&
               (plant->GridPropertyDetails() == details || (plant->GridPropertyDetails()->gridX == details->gridX &&
                                                            plant->GridPropertyDetails()->gridY == details->gridY));
    };
    for (engine::Collider2D* collider : engine::Physics2D::OverlapPointAll({centre.x, centre.y})) {
        if (!collider) continue;
        if (Plant* plant = collider->gameObject().GetComponentInParent<Plant>(); isThisCell(plant)) return plant;
        if (Plant* plant = collider->gameObject().GetComponentInChildren<Plant>(); isThisCell(plant)) return plant;
    }
    // A neighbour's crop whose collider reaches over this cell is not this cell's crop.
    return nullptr;
}

// ---------------------------------------------------------------------------------------------
// Autotile table

uint8_t GridPropertiesManager::ConvertBoolArrayToByte(const std::vector<bool>& bits) {
    uint8_t value = 0;
    for (const bool bit : bits) value = static_cast<uint8_t>((value << 1) | (bit ? 1 : 0));
    return value;
}

GridPropertiesManager::TileTable GridPropertiesManager::FillDugTileToGetSpriteIndexDictionary() {
    // Tile index by reduced mask (corners kept only with both edges beside them).
    static constexpr uint8_t kReducedMasks[47] = {
        2,  11,  31,  22,  66,  107, 255, 214, 64, 104, 248, 208, 8,  24, 16, 0,  88, 26, 82,  74,  90,  126, 219, 91,
        94, 127, 223, 122, 218, 251, 254, 10,  18, 106, 210, 72,  80, 75, 86, 30, 27, 95, 123, 216, 120, 250, 222};
    std::array<uint8_t, 256> tileOfReduced{};
    for (uint8_t tile = 0; tile < 47; ++tile) tileOfReduced[kReducedMasks[tile]] = tile;

    constexpr uint8_t UpLeft = 128, Up = 64, UpRight = 32, Left = 16, Right = 8, DownLeft = 4, Down = 2, DownRight = 1;
    TileTable table{};
    for (int mask = 0; mask < 256; ++mask) {
        uint8_t reduced = static_cast<uint8_t>(mask);
        if (!((mask & Up) && (mask & Left))) reduced &= static_cast<uint8_t>(~UpLeft);
        if (!((mask & Up) && (mask & Right))) reduced &= static_cast<uint8_t>(~UpRight);
        if (!((mask & Down) && (mask & Left))) reduced &= static_cast<uint8_t>(~DownLeft);
        if (!((mask & Down) && (mask & Right))) reduced &= static_cast<uint8_t>(~DownRight);
        table[mask] = tileOfReduced[reduced];
    }
    return table;
}
