/*
 * Runs the shared course of a use-up item: any target is accepted, the character turns, and at the
 * animation's end one item is removed before the derived class's EffectOnUse runs. Subclasses
 * supply that effect and may extend the step before the animation. The removal is the gate: when
 * it fails, neither the effect nor the vibration happens.
 */
#include "player/tools/ToolConsumeItem.h"

#include "platform/engine/Log.h"
#include "platform/inventory/InvInventory.h"
#include "platform/inventory/InvItem.h"
#include "platform/inventory/InvItemDefinition.h"
#include "platform/inventory/InvItemInfo.h"
#include "player/Player.h"
#include "player/movement/MovementInfo.h"
#include "player/tools/ToolSupport.h"

bool ToolConsumeItem::CanCursorBeUsedInInvalidState(const engine::Vector3& /*cursorPosition*/, const Cell& /*cell*/,
                                                    const engine::InvItemInfo& /*item*/) {
    return true;
}

Tool::Validity ToolConsumeItem::Validate(const engine::Vector3& /*cursorPosition*/, const Cell& /*cell*/,
                                         const engine::InvItemInfo& /*item*/) {
    return {true, BrindleMark::UI::CursorValidityErrorEnum::None};
}

PartVariantType ToolConsumeItem::GetAnimationType() const {
    return PartVariantType::None;
}

void ToolConsumeItem::DoBeforeUseToolAnimation(const Cell& /*cell*/, const engine::InvItemInfo& /*item*/,
                                               const engine::Vector3Int& direction, MovementInfo& movementInfo) {
    // A direction that maps to None leaves movementInfo.direction as the caller set it.
    if (const Direction facing = tooldirection::ToDirection(direction); facing != Direction::None)
        movementInfo.direction = facing;
}

void ToolConsumeItem::DoAfterUseToolAnimation(const Cell& /*cell*/, const engine::InvItemInfo& item,
                                              const engine::Vector3Int& /*direction*/) {
    if (!TakeOneFromInventory(item)) return;
    EffectOnUse(item);
    SetVibration(0.5f, 0.15f);
}

bool ToolConsumeItem::TakeOneFromInventory(const engine::InvItemInfo& item) {
    // item.Item() is dereferenced below, so an empty hand has to be turned away first.
    if (item.IsNone()) {
        engine::Log::Error("Nothing in hand to use up");
        return false;
    }
    const Player* player = Player::Instance();
    engine::InvInventory* inventory = player ? player->playerInventory.get() : nullptr;
    const std::string& name = item.Item()->GetItemDefinition().name();
    // RemoveItem's result is read as a count: asked for 1, a result of 0 or less means nothing was
    // taken. The inventory test comes first, so a missing player or inventory fails without the
    // call.
    if (!inventory || inventory->RemoveItem(item.Item()->GetItemDefinition(), 1) <= 0) {
        engine::Log::Error("Can't use " + name + ": none could be taken from the player's inventory");
        return false;
    }
    return true;
}
