#include "world/grid/PlantDetails.h"

const PlantDetails PlantDetails::None{0, 0, false};

bool PlantDetails::CanPlant() const {
    return id == 0;
}

bool PlantDetails::CanPlant(const PlantDetails& plant) {
    return plant.CanPlant();
}
