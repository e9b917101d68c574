/*
 * Joins two roles in one component: a multi-cell object that turns, and a host that tells others
 * which of its cells take small objects. The work of seating and checking lies in the placement
 * helpers, and this class holds only the offset list and the event subscriptions.
 */
#pragma once

#include <string>
#include <vector>

#include "platform/engine/Math.h"
#include "world/buildables/placement/BuildableRotatableMulticellularItem.h"
#include "world/buildables/placement/IBuildableAllowsToPlaceOtherBuildables.h"
#include "world/buildables/placement/SmallObjectsSeating.h"

// A rotatable multi-cell host (a large table that turns); the allowed offsets are the same for
// every facing. Content fields: those of BuildableRotatableMulticellularItem, and
// "allowedPositionsForOtherBuildables" ([[x, y], ...]).
class BuildableRotatableMulticellularWhichAllowsToPlaceOtherBuildables : public BuildableRotatableMulticellularItem,
                                                                         public IBuildableAllowsToPlaceOtherBuildables {
public:
    // Whole cells counted from position: with the host at (5, 3), the entry [1, 0] means the cell
    // (6, 3).
    std::vector<engine::Vector2Int> allowedPositionsForOtherBuildables;

    bool CanBeChopped() const override;
    std::string CantBeUsedByToolMessage() const override;
    void OnBuildableItemManagerFinishedInitialization() override;

    void CheckBuildUponThisBuildable();
    void CheckBuildUponThisBuildable(const engine::InvItemDefinition& definition);
    // Seats the objects the caller passes, without searching the footprint for them.
    void RecalculateOffsetsAndParentSmallObjects(const std::vector<BuildableItemBase*>& objects);

    Vector3IntSerializable Position() const override { return position; }
    bool AllowedToBuildOtherInTile(const engine::Vector2Int& offset) const override;

    void Configure(const engine::ConfigNode& fields) override;
    void Awake() override;
    void OnDestroy() override;

private:
    // Refers back to this object; its destructor disconnects too, in case OnDestroy has not run.
    placement::HostEvents events_{*this};
};
