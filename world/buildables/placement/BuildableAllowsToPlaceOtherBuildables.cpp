/*
 * Lets a piece carry small objects on chosen cells and refuses its removal while something stands
 * there. The rules themselves live in the placement helpers, which get this host or its allowed
 * offsets. Checks run when the manager has finished its setup and through the public methods,
 * while events_ stays connected from Awake to OnDestroy.
 */
#include "world/buildables/placement/BuildableAllowsToPlaceOtherBuildables.h"

#include "platform/engine/Content.h"
#include "platform/engine/GameObject.h"

bool BuildableAllowsToPlaceOtherBuildables::CanBeChopped() const {
    if (buildedAtCompilationTimeAndWontBeSaved) return false;
    return placement::NothingStandsOn(*this, allowedPositionsForOtherBuildables);
}

std::string BuildableAllowsToPlaceOtherBuildables::CantBeUsedByToolMessage() const {
    // The same test as in CanBeChopped, so the text appears just when standing objects are the
    // obstacle.
    return placement::NothingStandsOn(*this, allowedPositionsForOtherBuildables) ? std::string()
                                                                                 : placement::OtherBuildablesMessage();
}

void BuildableAllowsToPlaceOtherBuildables::OnBuildableItemManagerFinishedInitialization() {
    CheckBuildUponThisBuildable();
}

void BuildableAllowsToPlaceOtherBuildables::CheckBuildUponThisBuildable() {
    placement::CheckBuildUpon(*this);
}

void BuildableAllowsToPlaceOtherBuildables::CheckBuildUponThisBuildable(
    const engine::InvItemDefinition& /*definition*/) {
    // The definition plays no part; the host is checked as in the plain call.
    CheckBuildUponThisBuildable();
}

void BuildableAllowsToPlaceOtherBuildables::RecalculateOffsets(const std::vector<BuildableItemBase*>& objects) {
    placement::SeatSmallObjects(*this, objects);
}

bool BuildableAllowsToPlaceOtherBuildables::AllowedToBuildOtherInTile(const engine::Vector2Int& offset) const {
    return placement::IsAllowedOffset(allowedPositionsForOtherBuildables, offset);
}

void BuildableAllowsToPlaceOtherBuildables::Configure(const engine::ConfigNode& fields) {
    BuildableItemBase::Configure(fields);
    // Replaces the whole list instead of adding to it.
    allowedPositionsForOtherBuildables = placement::ReadAllowedOffsets(fields, "BuildableAllowsToPlaceOtherBuildables");
}

void BuildableAllowsToPlaceOtherBuildables::Awake() {
    events_.Connect();
}

void BuildableAllowsToPlaceOtherBuildables::OnDestroy() {
    // Disconnected before the base teardown, so that events do not reach a host already being
    // taken apart.
    events_.Disconnect();
    BuildableItemBase::OnDestroy();
}

HOLLOWMERE_REGISTER_COMPONENT(BuildableAllowsToPlaceOtherBuildables)
