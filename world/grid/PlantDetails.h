#pragma once

#include <cstdint>

// The crop on one cell. An id of 0 means the cell holds no crop.
struct PlantDetails {
    uint32_t id = 0;         // the crop's item in the item registry
    int32_t growthDays = 0;  // days grown; -1 once harvested or destroyed; negative stops growth
    bool withered = false;

    static const PlantDetails None;

    bool CanPlant() const;
    static bool CanPlant(const PlantDetails& plant);

    bool operator==(const PlantDetails&) const = default;
};
