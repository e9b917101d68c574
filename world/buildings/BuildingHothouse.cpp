#include "world/buildings/BuildingHothouse.h"

#include "platform/engine/Content.h"
#include "world/grid/GridPropertiesManager.h"

bool BuildingHothouse::HasPlantsInside() const {
    const GridPropertiesManager* grid = GridPropertiesManager::Instance();
    return grid && grid->DoesBuildingContainsPlants(GetName());
}

bool BuildingHothouse::CanBeChopped() const {
    return Building::CanBeChopped() && !HasPlantsInside();
}

std::string BuildingHothouse::CantBeUsedByToolMessage() const {
    std::string text = Building::CantBeUsedByToolMessage();
    if (HasPlantsInside()) text += kPlantsInsideText;
    return text;
}

HOLLOWMERE_REGISTER_COMPONENT(BuildingHothouse)
