/*
 * Passes a host's questions and events on to the shared placement helpers, together with the host
 * itself or its allowed offsets. Configure fills the offset list that the removal and placement
 * checks read. Seating is redone when the manager finishes its initialization, and on the events
 * that events_ listens to between Awake and OnDestroy.
 */
#include "world/buildables/placement/BuildableRotatableMulticellularWhichAllowsToPlaceOtherBuildables.h"

#include "platform/engine/Content.h"
#include "platform/engine/GameObject.h"

using Host = BuildableRotatableMulticellularWhichAllowsToPlaceOtherBuildables;

bool Host::CanBeChopped() const {
    // These refusals need no look at the grid, so they come before the scan of the cells.
    if (buildedAtCompilationTimeAndWontBeSaved || SaverRefusesRemoval()) return false;
    return placement::NothingStandsOn(*this, allowedPositionsForOtherBuildables);
}

// Speaks only of objects on top: when CanBeChopped refuses because of the flag or the saver, this
// text can still be empty.
std::string Host::CantBeUsedByToolMessage() const {
    return placement::NothingStandsOn(*this, allowedPositionsForOtherBuildables) ? std::string()
                                                                                 : placement::OtherBuildablesMessage();
}

void Host::OnBuildableItemManagerFinishedInitialization() {
    CheckBuildUponThisBuildable();
}

void Host::CheckBuildUponThisBuildable() {
    placement::CheckBuildUpon(*this);
}

void Host::CheckBuildUponThisBuildable(const engine::InvItemDefinition& /*definition*/) {
    CheckBuildUponThisBuildable();
}

void Host::RecalculateOffsetsAndParentSmallObjects(const std::vector<BuildableItemBase*>& objects) {
    placement::SeatSmallObjects(*this, objects);
}

bool Host::AllowedToBuildOtherInTile(const engine::Vector2Int& offset) const {
    return placement::IsAllowedOffset(allowedPositionsForOtherBuildables, offset);
}

void Host::Configure(const engine::ConfigNode& fields) {
    BuildableRotatableMulticellularItem::Configure(fields);
    allowedPositionsForOtherBuildables =
        placement::ReadAllowedOffsets(fields, "BuildableRotatableMulticellularWhichAllowsToPlaceOtherBuildables");
}

void Host::Awake() {
    BuildableRotatableMulticellularItem::Awake();
    events_.Connect();
}

void Host::OnDestroy() {
    // Undoes Awake in reverse, so events stop before the base class is torn down.
    events_.Disconnect();
    BuildableRotatableMulticellularItem::OnDestroy();
}

HOLLOWMERE_REGISTER_COMPONENT(BuildableRotatableMulticellularWhichAllowsToPlaceOtherBuildables)
