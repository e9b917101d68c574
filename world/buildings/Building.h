#pragma once

#include <string>
#include <vector>

#include "world/buildables/BuildableItemBase.h"

// A placed object that owns an interior: a run-time scene whose state (loose items, placed
// objects, grid cells, animals) every saveable keeps under the building's name (GetName).
// It may be taken down only while that interior is empty.
// Content fields: those of BuildableItemBase and "buildingInterior" (a template name).
class Building : public BuildableItemBase {
public:
    static constexpr const char* kObjectsInsideText = "Can't destroy the building, there are object(s) inside: ";

    Building();

    // The interior template authored on the building, for kinds the item database gives none.
    std::string buildingInterior;
    void Configure(const engine::ConfigNode& fields) override;

    bool CanBeChopped() const override;
    std::string CantBeUsedByToolMessage() const override;

protected:
    // What the interior held when it was last left; empty for a never-visited interior.
    std::vector<std::string> LooseItemsInside() const;
    std::vector<BuildableItemType> BuildablesInside() const;

    // Reused for the refusal text.
    mutable std::string stringBuilder;
};
