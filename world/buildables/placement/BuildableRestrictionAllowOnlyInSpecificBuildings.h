#pragma once

#include <vector>

#include "world/buildables/BuildableItemType.h"
#include "world/buildables/placement/BuildableRestrictionBase.h"

// Allows a placement only while the player is inside one of the listed kinds of building
// (outdoors the kind is None). Resource fields: "allowInBuildings" (member names or numbers).
class BuildableRestrictionAllowOnlyInSpecificBuildings : public BuildableRestrictionBase {
public:
    std::vector<BuildableItemType> allowInBuildings;

    // Against the building the scene controller says the player is in.
    Result Validate() const override;
    // Against a given building kind (its number; 99999 outdoors).
    Result ValidateIn(int building) const;
};
