#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "core/types/Crop.h"
#include "platform/inventory/InvItemAmount.h"

namespace engine {
class InvAttributeHolder;
}

// The hit points and yield table of a stone or ore, the value of the item attribute
// "OreVeinInfo", authored as a record:
//   {"hitPoints": 3, "crops": [{"itemDefenition": "Stone", "minAmount": 1, "maxAmount": 2,
//                               "probabilityToYieldEachItem": 0.5}]}
class OreVeinInfo {
public:
    int32_t hitPoints = 0;
    std::vector<Crop> crops;

    // One entry per crop, in crop order; an amount may be 0.
    engine::InvItemAmounts GetCrops(int32_t skillLevel) const;

    // The attribute as the holder answers it; none (logged) when it is missing or malformed.
    static std::optional<OreVeinInfo> FromAttribute(const engine::InvAttributeHolder& holder);
};
