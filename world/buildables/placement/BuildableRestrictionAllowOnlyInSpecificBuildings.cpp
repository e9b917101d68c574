/*
 * Asks the scene controller which building the player is in and accepts only if a listed kind has
 * that number, so an empty list refuses everywhere.
 */
#include "world/buildables/placement/BuildableRestrictionAllowOnlyInSpecificBuildings.h"

#include <algorithm>

#include "core/scenes/SceneControllerManager.h"

using BrindleMark::UI::CursorValidityErrorEnum;

BuildableRestrictionBase::Result BuildableRestrictionAllowOnlyInSpecificBuildings::Validate() const {
    const auto* scenes = SceneControllerManager::Instance();
    // Without a scene controller the player counts as outdoors, which passes only if the list
    // holds the kind with that number.
    return ValidateIn(scenes ? scenes->CurrentlyPlayerInBuilding() : SceneControllerManager::kNotInBuilding);
}

BuildableRestrictionBase::Result BuildableRestrictionAllowOnlyInSpecificBuildings::ValidateIn(int building) const {
    const bool allowed = std::any_of(allowInBuildings.begin(), allowInBuildings.end(),
                                     [building](BuildableItemType type) { return static_cast<int>(type) == building; });
    if (allowed) return {true, CursorValidityErrorEnum::None};
    return {false, CursorValidityErrorEnum::NotAllowedInThisLocation};
}
