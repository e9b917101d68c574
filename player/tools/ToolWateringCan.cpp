/*
 * Waters dug cells once the lifting animation is over, either one cell or a whole group after a
 * long press. Both ways end in Water, which updates the record, the display and the energy.
 * Finishing and cancelling alike hide the long-hold effect.
 */
#include "player/tools/ToolWateringCan.h"

#include "platform/engine/Random.h"
#include "platform/engine/Time.h"
#include "player/movement/MovementInfo.h"
#include "player/tools/ToolLibrary.h"
#include "world/grid/GridPropertiesManager.h"
#include "world/grid/GridPropertyDetails.h"

namespace {

[[maybe_unused]] const bool registered =
    ToolLibrary::RegisterKind("ToolWateringCan", [] { return std::make_shared<ToolWateringCan>(); });

}  // namespace

// A counter of -1 for watering means dry, and any dug count from 0 up means dug. A cell dug today
// and watered today has 0 in both and is refused.
bool ToolWateringCan::CanWater(const Cell& cell) {
    return cell && cell->daysSinceDug >= 0 && cell->daysSinceWatered == -1;
}

Tool::Validity ToolWateringCan::Validate(const engine::Vector3& /*cursorPosition*/, const Cell& cell,
                                         const engine::InvItemInfo& /*item*/) {
    return {CanWater(cell), BrindleMark::UI::CursorValidityErrorEnum::None};
}

void ToolWateringCan::DoBeforeUseToolAnimation(const Cell& /*cell*/, const engine::InvItemInfo& /*item*/,
                                               const engine::Vector3Int& direction, MovementInfo& movementInfo) {
    tooldirection::SetLiftingTool(movementInfo, direction);
    SetVibration(0.2f, 0.5f);
}

void ToolWateringCan::DoAfterUseToolAnimation(const Cell& cell, const engine::InvItemInfo& /*item*/,
                                              const engine::Vector3Int& /*direction*/) {
    Water(cell);
    toolservices::HideLongHoldEffect();
}

void ToolWateringCan::DoAfterUseToolLongPressAnimation(const Cells& cells, const engine::InvItemInfo& /*item*/,
                                                       const engine::Vector3Int& /*direction*/) {
    // The filter belongs here because Water itself does not check for dug ground; without it,
    // undug cells of the group would be marked as watered.
    for (const Cell& cell : cells)
        if (CanWater(cell)) Water(cell);
    toolservices::HideLongHoldEffect();
}

// No direction is passed in, so all four lifting flags are cleared; the setter that raised one
// never lowers it.
void ToolWateringCan::DoToCancelUseToolLongPressAnimation(MovementInfo& movementInfo) {
    movementInfo.isLiftingToolUp = false;
    movementInfo.isLiftingToolRight = false;
    movementInfo.isLiftingToolLeft = false;
    movementInfo.isLiftingToolDown = false;
    movementInfo.holding = false;
    toolservices::HideLongHoldEffect();
}

void ToolWateringCan::Water(const Cell& cell) {
    if (!cell) return;
    // Remembered before the counter changes, since it also decides about energy further down. A
    // cell already wet is displayed again and makes a sound, but costs nothing.
    const bool dry = cell->daysSinceWatered == -1;
    if (dry) cell->daysSinceWatered = 0;
    if (GridPropertiesManager* grid = toolservices::Grid()) {
        grid->SetGridPropertyDetails(cell->gridX, cell->gridY, cell);
        grid->DisplayWateredGround(cell);
    }
    if (dry) ConsumeEnergyOnToolSuccessfulUse();
    // One draw serves both comparisons: 0.7 picks the first sound, 0.5 the second and 0.2 the
    // third, roughly a third each.
    const float r = engine::Random::value();
    toolservices::PlaySound(r > 0.66f   ? SoundName::PlantWateringVar1
                            : r > 0.33f ? SoundName::PlantWateringVar2
                                        : SoundName::PlantWateringVar3);
}
