#pragma once

#include <cstdint>

namespace BrindleMark::UI {

// Why a tool's target is invalid; the cursor shows the text of the reason. The numbers are fixed.
enum class CursorValidityErrorEnum : int32_t {
    None = 0,
    TooFar = 1,
    NotAllowedInThisLocation = 2,
    NotAllowedInThisTile = 3,
    TooManyAnimalsInTheBuilding = 4,
    TileOccupatedByOtherItem = 5,
    ThisPlaceHasNothingToChop = 6,
    SomeObjectPreventsPlowingTheLandInThisPlace = 7,
    YouCantDigInThisPlace = 8,
    ThePlantCantBeHarvestedItIsGrows = 9,
    ThePlaceAlreadyWatered = 10,
    ThisPlaceCannotBeUsedForConstruction = 11,
    TileOccupatedByOtherItemCantPutAnimal = 12,
};

}  // namespace BrindleMark::UI
