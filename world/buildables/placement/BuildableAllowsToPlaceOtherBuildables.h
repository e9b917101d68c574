#pragma once

#include <string>
#include <vector>

#include "platform/engine/Math.h"
#include "world/buildables/BuildableItemBase.h"
#include "world/buildables/placement/IBuildableAllowsToPlaceOtherBuildables.h"
#include "world/buildables/placement/SmallObjectsSeating.h"

// A table-like host: small objects may stand on the cells at its allowed offsets, and it seats
// them on itself. Content fields: those of BuildableItemBase, and
// "allowedPositionsForOtherBuildables" ([[x, y], ...], offsets from the anchor cell).
class BuildableAllowsToPlaceOtherBuildables : public BuildableItemBase, public IBuildableAllowsToPlaceOtherBuildables {
public:
    std::vector<engine::Vector2Int> allowedPositionsForOtherBuildables;

    bool CanBeChopped() const override;
    std::string CantBeUsedByToolMessage() const override;
    void OnBuildableItemManagerFinishedInitialization() override;

    void CheckBuildUponThisBuildable();
    void CheckBuildUponThisBuildable(const engine::InvItemDefinition& definition);
    // Seats each listed object other than the host.
    void RecalculateOffsets(const std::vector<BuildableItemBase*>& objects);

    Vector3IntSerializable Position() const override { return position; }
    bool AllowedToBuildOtherInTile(const engine::Vector2Int& offset) const override;

    void Configure(const engine::ConfigNode& fields) override;
    void Awake() override;
    void OnDestroy() override;

private:
    placement::HostEvents events_{*this};
};
