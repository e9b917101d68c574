#pragma once

#include <array>
#include <concepts>
#include <cstdint>
#include <limits>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/save/GameSave.h"
#include "core/save/PerSceneSaveableBase.h"
#include "core/save/SavePriorities.h"
#include "core/save/SaveableManager.h"
#include "core/scenes/SceneName.h"
#include "platform/engine/Math.h"
#include "platform/engine/Object.h"
#include "world/grid/GridPropertyDetails.h"
#include "world/grid/GridPropertyDetailsMap.h"
#include "world/grid/SO_GridProperties.h"

namespace engine {
class Grid;
class Tilemap;
}  // namespace engine

class GridPropertiesGround;
class GridPropertiesWateringGround;
class GridPropertiesPlants;
class Plant;

// Owns the cell grids of every scene: the live grid of the active scene, one record per scene
// and building interior, and the authored cells of each grid asset. Grows crops and waters or
// dries dug cells of all scenes at each day's start. Content fields (all optional):
// {"type": "GridPropertiesManager", "so_runtimeDungeonGridProperties": "Data/Maps/<Asset>",
//  "gridPropertiesGround": "<path>", "gridPropertiesWateringGround": "<path>",
//  "gridPropertiesPlants": "<path>"}. The drawing components default to those on this object.
class GridPropertiesManager : public SaveableManager<GridPropertiesManager, PerSceneSaveableBase> {
public:
    using CellPtr = std::shared_ptr<GridPropertyDetails>;
    using MapPtr = std::shared_ptr<GridPropertyDetailsMap>;
    using AssetPtr = std::shared_ptr<SO_GridProperties>;
    using TileTable = std::array<uint8_t, 256>;

    static constexpr engine::Vector2Int MAX_VECTOR2_INT{std::numeric_limits<int32_t>::max(),
                                                        std::numeric_limits<int32_t>::max()};
    static constexpr engine::Vector2Int MIN_VECTOR2_INT{std::numeric_limits<int32_t>::min(),
                                                        std::numeric_limits<int32_t>::min()};
    static constexpr std::string_view DUNGEON_ERROR =
        "Something wrong because we here. The method must work only in dungeon.";
    static constexpr std::string_view TAG_GROUND_DECORATION_1 = "GroundDecoration1";
    static constexpr std::string_view TAG_GROUND_DECORATION_2 = "GroundDecoration2";
    static constexpr std::string_view TAG_BOOL_CAN_DROP_ITEM = "BoolCanDropItem";

    // Authored.
    AssetPtr so_runtimeDungeonGridProperties;
    engine::Ref<GridPropertiesGround> gridPropertiesGround;
    engine::Ref<GridPropertiesWateringGround> gridPropertiesWateringGround;
    engine::Ref<GridPropertiesPlants> gridPropertiesPlants;

    // Every grid asset, loaded when the component is created.
    std::vector<AssetPtr> so_gridPropertiesArray;

    void Configure(const engine::ConfigNode& fields) override;
    void Awake() override;
    void Start() override;
    void OnDisable() override;
    void OnDestroy() override;

    // --- Cells of the live grid ---
    // None when the cell is not part of the grid (or there is no live grid).
    CellPtr GetGridPropertyDetails(int32_t gridX, int32_t gridY) const;
    // The cell in another map (a scene's record map); none for a null map.
    CellPtr GetGridPropertyDetails(int32_t gridX, int32_t gridY, const GridPropertyDetailsMap* map) const;
    // Writes the coordinates into the record and stores it under that cell, replacing what was
    // there. Without a live grid one is started, so the change is not lost.
    void SetGridPropertyDetails(int32_t gridX, int32_t gridY, const CellPtr& details);
    void SetGridPropertyDetails(int32_t gridX, int32_t gridY, const CellPtr& details, GridPropertyDetailsMap& map);
    // The cell's centre in the world.
    engine::Vector3 GetGridPropertiesWorldPosition(const GridPropertyDetails& details) const;

    // The live grid (none until the first restore) and the active scene's grid object.
    const MapPtr& GridPropertyDictionary() const { return gridPropertyDictionary; }
    engine::Grid* Grid() const;
    void SetGrid(engine::Grid* value);
    engine::Tilemap* GroundDecoration1() const;
    engine::Tilemap* GroundDecoration2() const;
    const TileTable& TileToGetSpriteIndexDictionary() const { return tileToGetSpriteIndexDictionary; }

    // --- Scenes and assets ---
    // Size and origin of the first asset of that scene; false with zero outputs without one.
    bool GetGridDimensions(SceneName sceneName, engine::Vector2Int& gridDimensions,
                           engine::Vector2Int& gridOrigin) const;
    // The area of the live grid's furniture cells (far corner exclusive), cached per scene.
    bool GetGridDimensionsForFurniture(SceneName sceneName, engine::Vector2Int& gridDimensions,
                                       engine::Vector2Int& gridOrigin);
    // The asset of a scene key: a scene name's first asset, else a loaded run-time interior's
    // template asset, else none.
    AssetPtr GetGridPropertiesForScene(const std::string& sceneKey) const;
    // The key's asset and its three flags (all false without an asset).
    void GetTileInfoForScene(const std::string& sceneKey, bool& noDiggableTiles, bool& noFurnitureTiles,
                             bool& noTilesToSave, AssetPtr& asset) const;
    // The authored map of a non-procedural asset with noTilesToSave, else none.
    MapPtr TryToGetGridPropertiesFromGridPropertyDictionaryInitialCache(const std::string& sceneKey) const;
    // The authored map of an asset built at start-up, or none.
    MapPtr GetInitialCache(const SO_GridProperties* asset) const;
    // A building was removed: its interior's record goes.
    void RemoveProceduralBuildingGridProperties(const std::string& interiorKey);
    // True when the interior's record has cells and one of them holds a crop.
    bool DoesBuildingContainsPlants(const std::string& interiorKey) const;
    template <class Building>
    requires requires(const Building& b) {
        { b.GetName() } -> std::convertible_to<std::string>;
    }
    bool DoesBuildingContainsPlants(const Building& building) const {
        return DoesBuildingContainsPlants(std::string(building.GetName()));
    }

    // The record of a scene key, or none.
    SceneSave* GetSceneSave(const std::string& sceneKey);
    const SceneSave* GetSceneSave(const std::string& sceneKey) const;
    bool IsFirstTimeSceneLoaded() const { return isFirstTimeSceneLoaded; }

    // --- Seeding, days and the dungeon ---
    // One record per non-procedural asset; the current scene's map becomes the live grid.
    void InitialiseGridProperties();
    // Grows, waters and dries every scene's record (advanceDay), then redraws the active scene.
    void UpdateGridProperties(bool advanceDay);
    // One record's day; a record without cells first gets them rebuilt from its strings.
    void UpdateGridPropertyDetailsForSceneSave(const SO_GridProperties& asset, bool rain, SceneSave& record,
                                               bool advanceDay);
    void GenerateTemporaryGridPropertyDictionaryForDungeon();

    // --- Drawing and crops ---
    void DisplayDugGround(const CellPtr& details);
    void DisplayWateredGround(const CellPtr& details);
    void DisplayPlantedCrop(const CellPtr& details);
    void RemoveDugGround(const CellPtr& details);
    void RemoveWateredGround(const CellPtr& details);
    // Clears the drawn tiles; the crops shown wait for the next DisplayGridPropertyDetails, which
    // draws each again on its cell or gives it back to the pool.
    void ClearDisplayGridPropertyDetails();
    void DisplayGridPropertyDetails();
    void RefreshAllTilesToSetSeasonalTiles();
    // One hit; the fifth destroys the crop.
    void AttackPlant(const CellPtr& details, Plant* plant);
    // The cell holds no crop any more and the crop object goes back to its pool.
    void DestroyPlant(const CellPtr& details, Plant* plant);
    Plant* GetPlantObjectAtPos(const engine::Vector3Int& gridPosition) const;
    // Only the crop of that very cell, or none.
    Plant* GetPlantObjectAtGridLocation(const CellPtr& details) const;

    // --- Event handlers ---
    void AfterSceneLoad(const std::string& sceneName);
    void BeforeSceneUnload();
    void UpdateGridProperties_OnWeatherChanged();

    // --- ISaveable ---
    int SavePriority() const override { return SavePriorities::Save::DEFAULT; }
    int LoadPriority() const override { return SavePriorities::Load::GRID; }
    std::string ISaveableName() const override;
    void ISaveableStoreScene(const std::string& sceneName) override;
    void ISaveableRestoreScene(const std::string& sceneName) override;

    // 256 masks to the 47 tile indices; a corner counts only with both edges beside it.
    static TileTable FillDugTileToGetSpriteIndexDictionary();
    // The first element is the most significant bit.
    static uint8_t ConvertBoolArrayToByte(const std::vector<bool>& bits);

protected:
    void OnRecordLoaded() override { RebuildMissingMaps(); }

private:
    void DisplayAllCells();
    void OnNoUniqueID() override;
    void Subscribe(Subscriptions& to) override;
    void ListenToDungeonGeneration(bool listen);
    void RebuildMissingMaps();
    void EnsureMap(const std::string& key, SceneSave& record, const SO_GridProperties* asset);
    const SO_GridProperties* AssetForRecordKey(const std::string& key) const;
    static std::string SceneNameString(SceneName scene);

    MapPtr gridPropertyDictionary;
    std::map<const SO_GridProperties*, MapPtr> gridPropertyDictionaryInitialCache;
    bool isFirstTimeSceneLoaded = true;
    engine::Ref<engine::Grid> grid;
    engine::Ref<engine::Tilemap> groundDecoration1;
    engine::Ref<engine::Tilemap> groundDecoration2;
    TileTable tileToGetSpriteIndexDictionary{};
    std::map<SceneName, std::pair<engine::Vector2Int, engine::Vector2Int>> cachedGridDimensionsForFurniture;
    // Run-time interior assets made on first visits, kept alive for their records.
    std::map<std::string, AssetPtr> runtimeInteriorAssets;
    bool listeningToDungeon_ = false;
    bool seeded_ = false;
};
