#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/events/Event.h"
#include "core/save/GameSave.h"
#include "core/save/KeptRecords.h"
#include "core/save/PerSceneSaveableBase.h"
#include "core/save/SavePriorities.h"
#include "core/save/SaveableManager.h"
#include "core/save/SerializableVectors.h"
#include "core/types/Direction.h"
#include "platform/engine/Math.h"
#include "platform/engine/Object.h"
#include "world/buildables/BuildableItemBase.h"
#include "world/buildables/BuildableItemType.h"
#include "world/buildables/BuildingRecordCache.h"
#include "world/items/SceneItemInfo.h"

class GridPropertyDetails;
class IGridCursor;
class IBuildableChangingDependingOnNeighbors;
class GenerateGUID;

namespace engine {
class InvItem;
class InvItemDefinition;
class InvItemInfo;
class InvItemCategory;
class Transform;
}  // namespace engine

// One placed object in a scene's stored record.
struct BuildableItemInfo {
    static constexpr std::string_view TypeName = "BuildableItemInfo";
    bool buildedAtCompilationTime = false;
    BuildableItemType type = BuildableItemType::None;
    Vector3IntSerializable positionInt;
    // Never written: always zeros.
    Vector3SerializableStruct position;
    // [0] GUID, [1] the object's own save string, [2] a multi-cell object's facing as a number.
    std::vector<std::string> data;

    template <class V>
    void Visit(V& v) {
        v("buildedAtCompilationTime", buildedAtCompilationTime);
        v("type", type);
        v("positionInt", positionInt);
        v("position", position);
        v("data", data);
    }
};

// Turns buildable items into placed objects on the cell grid and takes them away again; keeps
// the placed objects of the current scene indexed by kind, and stores one record per scene.
// Content fields: "cursorManager" (path of an object whose component implements IGridCursor),
// "parentForBuildings" (path of the parent for placed objects until a scene provides one).
class BuildableItemManager : public SaveableManager<BuildableItemManager, PerSceneSaveableBase> {
public:
    using Cells = BuildableItemBase::Cells;

    static constexpr std::string_view SAVE_DATA_KEY = "BuildingManager";

    struct SaveDataContainer {
        static constexpr std::string_view TypeName = "BuildableItemManager+SaveDataContainer";
        std::vector<BuildableItemInfo> buildingInfos;
        template <class V>
        void Visit(V& v) {
            v("buildingInfos", buildingInfos);
        }
    };

    // Raised after the player placed an object, with the placed item's definition.
    Event<const engine::InvItemDefinition&> ItemBuilded;

    // --- Registry -------------------------------------------------------------------------
    // Every definition of the category "Buildable" and its descendants whose default item names
    // a template ("BuildableItem") enters the registry under the template's buildable type.
    void BuildRegistry();
    // Also used to register kinds by hand (tests, tools). A second definition for a kind is
    // logged as an authoring error and replaces the first.
    void RegisterBuildable(BuildableItemType type, const std::string& templateName,
                           const engine::InvItemDefinition* definition);
    // Empty / none when the kind is not registered.
    std::string GetTemplate(BuildableItemType type) const;
    const engine::InvItemDefinition* GetDefinition(BuildableItemType type) const;

    // --- Placing --------------------------------------------------------------------------
    // The construction tool's entry: places at the grid cursor, offset by the item in the
    // player's hands (the item itself when nothing is held), and raises ItemBuilded.
    BuildableItemBase* InstantiateBuildingFromToolBuildableConstruction(const engine::InvItemInfo& itemInfo,
                                                                        const Cells& cells);
    BuildableItemBase* InstantiateBuildingFromToolBuildableConstruction(const engine::InvItem& item,
                                                                        const Cells& cells);
    // Offset taken from the item in the player's hands (or the item itself when nothing is held).
    BuildableItemBase* InstantiateBuildingFromInPosition(const engine::InvItem& item, const Cells& cells,
                                                         const engine::Vector3Int& gridPosition);
    // Does not raise ItemBuilded. None when the item names no template.
    BuildableItemBase* InstantiateBuildingFromInPosition(const engine::InvItem& item, const Cells& cells,
                                                         const engine::Vector3Int& gridPosition,
                                                         const engine::InvItem& itemForOffset);
    // A null data text means "no saved state" (LoadData is not called); an empty GUID draws a fresh one.
    BuildableItemBase* InstantiateBuildingInternal(const Cells& cells, const engine::Vector3Int& position,
                                                   const engine::Vector3& offset, const std::string& templateName,
                                                   const std::string* data, const std::string& guid, bool authored,
                                                   Direction rotation);
    BuildableItemBase* InstantiateBuildableRotatableMulticellularInternal(
        const Cells& cells, const engine::Vector3Int& position, Direction direction, const engine::Vector3& offset,
        const std::string& templateName, const std::string* data, const std::string& guid, bool authored);

    // --- Footprints, offsets and positions --------------------------------------------------
    // Cells by "Size"; (0, 0) and no cells without the attribute. Cells outside the grid are null entries.
    static Cells GetAllOccupiedTiles(engine::Vector2Int& size, const engine::Vector3Int& anchor,
                                     const engine::InvItem& item);
    static Cells GetAllOccupiedTiles(engine::Vector2Int& size, const engine::Vector3Int& anchor,
                                     const engine::InvItemInfo& itemInfo);
    // For a rotatable multi-cell item, the footprint for the grid cursor's rotation.
    Cells GetAllOccupiedTilesForBuildable(engine::Vector2Int& size, const engine::Vector3Int& anchor,
                                          const engine::InvItemInfo& itemInfo) const;
    // "SizeLeftRight" for Left and Right, "SizeUpDown" otherwise.
    static Cells GetAllOccupiedTilesForBuildableRotatableMulticellular(engine::Vector2Int& size, Direction direction,
                                                                       const engine::Vector3Int& anchor,
                                                                       const engine::InvItemInfo& itemInfo);
    static Cells GetAllOccupiedTilesForBuildableRotatableMulticellular(engine::Vector2Int& size, Direction direction,
                                                                       const engine::Vector3Int& anchor,
                                                                       const engine::InvItem& item);
    // The footprint rule: columns centred on the anchor (right of the middle for even widths),
    // rows upward from it; column by column, bottom to top. Returns the size read.
    static engine::Vector2Int AddAllOccupiedTiles(engine::Vector2Int& size, const engine::Vector3Int& anchor,
                                                  const std::optional<engine::Vector2Int>& sizeAttribute, Cells& list);
    bool IsBuildableRotatableMulticellular(const engine::InvItem& item) const;
    bool IsBuildableRotatable(const engine::InvItem& item) const;
    static engine::Vector3 GetSizeOffsetForRegularBuildable(const engine::InvItem& item);
    static engine::Vector3 GetSizeOffsetForBuildableRotatableMulticellular(const engine::InvItem& item,
                                                                           Direction direction);
    static engine::Vector3 GetOffsetForBuildableWithAttribut(const std::optional<engine::Vector2Int>& sizeAttribute);
    engine::Vector3 GetSizeOffsetForBuilding() const;
    engine::Vector3 GetCenterOfBuildingPosition(int width, int height, bool isRotatableMulticellular) const;
    std::optional<engine::Vector3Int> GetClosestCellGridPositionToPlayer(
        const engine::InvItemInfo& itemInfo, const engine::Vector3Int& anchor,
        const engine::Vector3Int& playerGridPosition) const;

    // --- Cells ----------------------------------------------------------------------------
    static void MakeBuildableOccupiyTiles(const Cells& cells, BuildableItemBase& buildable);
    static void ForbidToUseAllOccupiedTiles(const Cells& cells);
    static void ForbidToUseAllButNPCNavigationOccupiedTiles(const Cells& cells);
    static void RestoreToInitialValuesOccupiedTiles(const Cells& cells);

    // --- Indexes, queries and removal ----------------------------------------------------------
    void AddToAllBuildingsOnScene(BuildableItemBase& buildable);
    // A null data text leaves LoadData uncalled; an empty GUID draws a fresh one.
    static void GenerateGUIDAndLoadData(const std::string* data, const std::string& guid,
                                        engine::GameObject& sceneObject, BuildableItemBase& buildable);
    // None when the kind had no object since the last scene load; else the live ones (possibly empty).
    std::optional<std::vector<BuildableItemBase*>> FindBuildings(BuildableItemType type) const;
    BuildableItemBase* FindBuildingByPurpose(BuildableItemPurpose purpose) const;
    std::vector<BuildableItemBase*> FindAllBuildingsByPurpose(BuildableItemPurpose purpose) const;
    bool ContainsBuilding(const BuildableItemBase* buildable) const;
    // Off the grid and out of the indexes; a building's interior record and grid go with it.
    void RemoveBuildable(BuildableItemBase& buildable);
    // The "BuildingInterior" template of the kind's default item; empty when there is none.
    std::string GetInteriorForBuilding(BuildableItemType type) const;
    // Appends (without clearing) every piece of the kind with a cell at distance exactly 1 from
    // one of the cells: per given cell, per piece in index order, per piece cell. A piece next to
    // two of the cells is appended twice. Objects of the kind that are no such piece are skipped.
    void FindNeighboursOfIBuildableChangingDependingOnNeighbors(
        const std::vector<Vector3IntSerializable>& cells, BuildableItemType type,
        std::vector<IBuildableChangingDependingOnNeighbors*>& list) const;
    const std::vector<engine::Ref<BuildableItemBase>>& allBuildingsOnScene() const { return allBuildingsOnScene_; }

    // --- Scene records ----------------------------------------------------------------------
    // True when the scene has a record (its list may be empty); the SceneSave is then set.
    bool GetBuildingsForScene(const std::string& sceneName, std::vector<BuildableItemInfo>& records,
                              const SceneSave** sceneSave = nullptr) const;
    std::optional<std::vector<BuildableItemInfo>> GetBuildableItemInfoForScene(const std::string& sceneName) const;
    // The scene's stored record of the object with this ID; null when there is none. Parses the
    // scene's record at most once while it is unchanged, and logs nothing.
    const BuildableItemInfo* StoredBuilding(const std::string& sceneName, const std::string& id) const;
    void InstantiateSceneBuildings(const std::vector<BuildableItemInfo>& records);
    // One stored object; false (logged) when the record cannot be rebuilt.
    bool InstantiateSceneBuilding(const BuildableItemInfo& record);
    void DestroySceneBuildings(const std::vector<BuildableItemBase*>& buildables);
    void BuildedAtCompilationTimeAndWontBeSavedBuildingsRestore(const std::vector<BuildableItemBase*>& buildables);
    void BuildedAtCompilationTimeBuildingsOccupyTiles(const std::vector<BuildableItemBase*>& buildables);

    // Interior queries, answering from what was stored when the interior was last left. The
    // names say the opposite of the answer: "contains" is true when the interior holds nothing.
    bool DoesBuildingContainsItems(const BuildableItemBase& building) const;
    bool DoesBuildingContainsOtherBuildings(const BuildableItemBase& building) const;
    // The interior's stored loose items; none when there are none.
    std::optional<std::vector<SceneItemInfo>> ItemsInsideBuilding(const BuildableItemBase& building) const;
    std::optional<std::vector<BuildableItemInfo>> BuildingsInsideBuilding(const BuildableItemBase& building) const;

    // Where footprint cells come from; by default (an empty source) the grid manager's live grid.
    using CellSource = std::function<std::shared_ptr<GridPropertyDetails>(int32_t x, int32_t y)>;
    static void SetCellSource(CellSource source);
    // The live grid's cell, or none when the grid has no such cell.
    static std::shared_ptr<GridPropertyDetails> GetCell(int32_t x, int32_t y);

    // --- Cursor -----------------------------------------------------------------------------
    void SetCursorManager(IGridCursor* cursor, engine::Object* owner);
    const IGridCursor* cursorManager() const;
    engine::GameObject* parentForBuildings() const { return parentForBuildings_.get(); }
    void SetParentForBuildings(engine::GameObject* parent) { parentForBuildings_ = parent; }

    // ISaveable
    int SavePriority() const override { return SavePriorities::Save::BUILDABLES; }
    int LoadPriority() const override { return SavePriorities::Load::BUILDABLES; }
    std::string ISaveableName() const override;
    void ISaveableStoreScene(const std::string& sceneName) override;
    void ISaveableRestoreScene(const std::string& sceneName) override;

    void Configure(const engine::ConfigNode& fields) override;
    void Awake() override;

    void EventHandler_AfterSceneLoadEvent(const std::string& sceneName);

private:
    struct Entry {
        std::string templateName;
        // By name: the database may be replaced while the registry stands.
        std::string definitionName;
    };

    void OnNoUniqueID() override;
    void Subscribe(Subscriptions& to) override;
    static engine::Vector3Int AnchorOfFixture(const BuildableItemBase& buildable);
    void OccupyAuthoredCells(BuildableItemBase& buildable, const engine::Vector3Int& anchor);
    BuildableItemBase* Instantiate(const Cells& cells, const engine::Vector3Int& position,
                                   const engine::Vector3& offset, const std::string& templateName,
                                   const std::string* data, const std::string& guid, bool authored,
                                   std::optional<Direction> multicellDirection, Direction rotation);
    const engine::InvItem* HeldItem() const;

    std::map<BuildableItemType, Entry> registry_;
    std::vector<engine::Ref<BuildableItemBase>> allBuildingsOnScene_;
    std::map<BuildableItemType, std::vector<engine::Ref<BuildableItemBase>>> allBuildingsOnSceneByType_;
    engine::Ref<engine::GameObject> parentForBuildings_;
    engine::Ref<engine::Object> cursorOwner_;
    // The configured object whose component is the cursor.
    engine::Ref<engine::GameObject> cursorObject_;
    IGridCursor* cursor_ = nullptr;
    mutable BuildingRecordCache storedRecords_;
    // What StoredBuilding last answered from; kept so that its pointer stays valid.
    mutable std::shared_ptr<const BuildingRecordCache::Parsed> lastLookedUp_;
    // Stored objects of the restored scene that could not be rebuilt (unknown kind, template or item).
    KeptRecords<BuildableItemInfo> unrebuilt_;
};
