#pragma once

#include <string>

#include "world/buildings/Building.h"

// A building whose interior grows crops; it also stays while plants grow inside.
class BuildingHothouse : public Building {
public:
    static constexpr const char* kPlantsInsideText = "Can't destroy the building there are plants inside.";

    bool CanBeChopped() const override;
    std::string CantBeUsedByToolMessage() const override;

private:
    bool HasPlantsInside() const;
};
