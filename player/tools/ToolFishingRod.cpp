/*
 * Casts the rod: a point test for water decides validity, the start of use sets the animation
 * flags and raises an event, and the end of use hands over to the menu state machine. The
 * mini-game is reached through the Fishing menu input, so nothing about the catch is decided in
 * these methods. Water is tested in Validate and not again after the animation.
 */
#include "player/tools/ToolFishingRod.h"

#include "core/constants/Layers.h"
#include "core/events/EventHandler.h"
#include "menus/states/MenuLocator.h"
#include "menus/states/MenuStateMachine.h"
#include "platform/physics/Physics2D.h"
#include "player/movement/MovementInfo.h"
#include "player/tools/ToolLibrary.h"
#include "player/tools/ToolSupport.h"

namespace {

[[maybe_unused]] const bool registered =
    ToolLibrary::RegisterKind("ToolFishingRod", [] { return std::make_shared<ToolFishingRod>(); });

}  // namespace

bool ToolFishingRod::CanCursorBeUsedInInvalidState(const engine::Vector3& /*cursorPosition*/, const Cell& /*cell*/,
                                                   const engine::InvItemInfo& /*item*/) {
    return true;
}

Tool::Validity ToolFishingRod::Validate(const engine::Vector3& cursorPosition, const Cell& /*cell*/,
                                        const engine::InvItemInfo& /*item*/) {
    // The test is two-dimensional: the cursor's z is dropped, and one overlapping collider within
    // WaterMask is enough.
    const bool water = engine::Physics2D::OverlapPoint({cursorPosition.x, cursorPosition.y},
                                                       BrindleMark::Layers::WaterMask) != nullptr;
    return {water, BrindleMark::UI::CursorValidityErrorEnum::None};
}

PartVariantType ToolFishingRod::GetAnimationType() const {
    return PartVariantType::FishingRod;
}

void ToolFishingRod::DoBeforeUseToolAnimation(const Cell& /*cell*/, const engine::InvItemInfo& /*item*/,
                                              const engine::Vector3Int& direction, MovementInfo& movementInfo) {
    movementInfo.fishingRod = true;
    movementInfo.reel = true;
    const Direction facing = tooldirection::ToDirection(direction);
    // None would overwrite a usable facing, so the previous direction stays.
    if (facing != Direction::None) movementInfo.direction = facing;
    SetVibration(0.6f, 0.1f);
    EventHandler::CallFishingRodDoBeforeToolAnimationEnded();
}

void ToolFishingRod::DoAfterUseToolAnimation(const Cell& /*cell*/, const engine::InvItemInfo& /*item*/,
                                             const engine::Vector3Int& /*direction*/) {
    // The locator and the machine may each be absent; then no menu opens, while the energy below
    // is still spent.
    if (auto* locator = BrindleMark::Menu::MenuLocator::Instance())
        if (auto* machine = locator->MenuStateMachine()) machine->HandleInput(BrindleMark::Menu::Menu::Fishing);
    ConsumeEnergyOnToolSuccessfulUse();
}

bool ToolFishingRod::UsesButtonDownClick() const {
    return true;
}
