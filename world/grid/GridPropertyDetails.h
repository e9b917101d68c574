#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/save/SerializableVectors.h"
#include "world/grid/GridProperty.h"
#include "world/grid/PlantDetails.h"

class BuildableItemBase;

// The state of one grid cell. One object per cell, shared by every cell map that holds it, so
// copying is not allowed; NewFromInitialValues makes a fresh record from an authored one.
class GridPropertyDetails {
public:
    // Placed objects standing on the cell; never saved. The buildable manager empties the list
    // before a scene unloads and refills it as the next scene's objects are placed, so the
    // pointers never outlive the scene they were placed in.
    std::vector<BuildableItemBase*> buildables;
    int32_t daysSinceDug = -1;      // -1 not dug, 0 dug
    int32_t daysSinceWatered = -1;  // -1 dry, 0 watered
    PlantDetails plant;
    int32_t gridX = 0;
    int32_t gridY = 0;

    // Authored values from the grid asset; never saved.
    bool IsDiggableInitial = false;
    bool CanDropItemInitial = false;
    bool CanPlaceFurnitureInitial = false;
    bool IsPathInitial = false;
    bool IsNPCObstacleInitial = false;

    bool isDiggable = false;
    bool canDropItem = false;
    bool canPlaceFurniture = false;
    bool isPath = false;
    bool isNPCObstacle = false;

    GridPropertyDetails() = default;
    explicit GridPropertyDetails(const Vector2IntSerializable& cell);
    GridPropertyDetails(const GridPropertyDetails&) = delete;
    GridPropertyDetails& operator=(const GridPropertyDetails&) = delete;

    // The other's coordinates, and its authored flags as both authored and current values;
    // not its current flags, days or crop.
    static std::shared_ptr<GridPropertyDetails> NewFromInitialValues(const GridPropertyDetails& other);
    // The same into this fresh record.
    void CopyInitialValues(const GridPropertyDetails& other);
    // `count` fresh records side by side in one allocation, each keeping the whole block alive.
    // The night walks every cell of every scene; records made one by one lie scattered among the
    // map's own allocations and cost that walk a cache miss each.
    static std::vector<std::shared_ptr<GridPropertyDetails>> NewBlock(size_t count);

    const std::vector<BuildableItemBase*>& Buildables() const { return buildables; }

    void InitDiggable(bool value);
    void InitCanDropItem(bool value);
    void InitCanPlaceFurniture(bool value);
    void InitIsPath(bool value);
    void InitIsNPCObstacle(bool value);
    void RestoreGridToInitialValues();

    void AddBuildableItem(BuildableItemBase* buildable);
    void RemoveBuildableItem(BuildableItemBase* buildable);
    void ClearBuildableItems();

    bool CanPlantSeed() const;

    // Sets the current and authored value of one flag; NoProperty changes nothing.
    void InitProperty(GridBoolProperty property, bool value);

    // One line for diagnostic listings.
    std::string ToString() const;
};
