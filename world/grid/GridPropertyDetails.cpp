#include "world/grid/GridPropertyDetails.h"

#include <algorithm>

namespace {

const char* Flag(bool value) {
    return value ? "True" : "False";
}

}  // namespace

GridPropertyDetails::GridPropertyDetails(const Vector2IntSerializable& cell) : gridX(cell.x), gridY(cell.y) {}

std::shared_ptr<GridPropertyDetails> GridPropertyDetails::NewFromInitialValues(const GridPropertyDetails& other) {
    auto record = std::make_shared<GridPropertyDetails>();
    record->CopyInitialValues(other);
    return record;
}

void GridPropertyDetails::CopyInitialValues(const GridPropertyDetails& other) {
    gridX = other.gridX;
    gridY = other.gridY;
    InitDiggable(other.IsDiggableInitial);
    InitCanDropItem(other.CanDropItemInitial);
    InitCanPlaceFurniture(other.CanPlaceFurnitureInitial);
    InitIsPath(other.IsPathInitial);
    InitIsNPCObstacle(other.IsNPCObstacleInitial);
}

std::vector<std::shared_ptr<GridPropertyDetails>> GridPropertyDetails::NewBlock(size_t count) {
    std::vector<std::shared_ptr<GridPropertyDetails>> records;
    if (count == 0) return records;
    const std::shared_ptr<GridPropertyDetails[]> block(new GridPropertyDetails[count]);
    records.reserve(count);
    for (size_t i = 0; i < count; ++i) records.emplace_back(block, &block[i]);
    return records;
}

void GridPropertyDetails::InitDiggable(bool value) {
    isDiggable = IsDiggableInitial = value;
}

void GridPropertyDetails::InitCanDropItem(bool value) {
    canDropItem = CanDropItemInitial = value;
}

void GridPropertyDetails::InitCanPlaceFurniture(bool value) {
    canPlaceFurniture = CanPlaceFurnitureInitial = value;
}

void GridPropertyDetails::InitIsPath(bool value) {
    isPath = IsPathInitial = value;
}

void GridPropertyDetails::InitIsNPCObstacle(bool value) {
    isNPCObstacle = IsNPCObstacleInitial = value;
}

void GridPropertyDetails::RestoreGridToInitialValues() {
    isDiggable = IsDiggableInitial;
    canDropItem = CanDropItemInitial;
    canPlaceFurniture = CanPlaceFurnitureInitial;
    isPath = IsPathInitial;
    isNPCObstacle = IsNPCObstacleInitial;
}

void GridPropertyDetails::AddBuildableItem(BuildableItemBase* buildable) {
    if (std::find(buildables.begin(), buildables.end(), buildable) == buildables.end()) buildables.push_back(buildable);
}

void GridPropertyDetails::RemoveBuildableItem(BuildableItemBase* buildable) {
    const auto it = std::find(buildables.begin(), buildables.end(), buildable);
    if (it != buildables.end()) buildables.erase(it);
}

void GridPropertyDetails::ClearBuildableItems() {
    buildables.clear();
}

bool GridPropertyDetails::CanPlantSeed() const {
    return daysSinceDug >= 0 && plant.id == 0;
}

void GridPropertyDetails::InitProperty(GridBoolProperty property, bool value) {
    switch (property) {
        case GridBoolProperty::Diggable:
            InitDiggable(value);
            break;
        case GridBoolProperty::CanDropItem:
            InitCanDropItem(value);
            break;
        case GridBoolProperty::CanPlaceFurniture:
            InitCanPlaceFurniture(value);
            break;
        case GridBoolProperty::IsPath:
            InitIsPath(value);
            break;
        case GridBoolProperty::IsNPCobstacle:
            InitIsNPCObstacle(value);
            break;
        case GridBoolProperty::NoProperty:
            break;
    }
}

std::string GridPropertyDetails::ToString() const {
    std::string text = "dug " + std::to_string(daysSinceDug) + " watered " + std::to_string(daysSinceWatered);
    text += " plant " + std::to_string(plant.id) + "|" + std::to_string(plant.growthDays) + "|" +
            (plant.withered ? "+" : "-");
    text += std::string(" diggable ") + Flag(isDiggable) + " drop " + Flag(canDropItem) + " furniture " +
            Flag(canPlaceFurniture) + " path " + Flag(isPath) + " obstacle " + Flag(isNPCObstacle);
    text += " buildables " + std::to_string(buildables.size());
    return text;
}
