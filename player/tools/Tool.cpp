/*
 * Supplies the fallback behaviour of a tool and the helpers the kinds share for rumble, item
 * attributes and energy. The single-use steps default to doing nothing, whereas the long-press
 * steps log an error, because a kind reaches them only by declaring a long press without
 * overriding them all. The helpers look up the player on each call and keep no reference to it.
 */
#include "player/tools/Tool.h"

#include "core/constants/Attributes.h"
#include "core/events/EventHandler.h"
#include "platform/engine/Log.h"
#include "platform/inventory/InvItem.h"
#include "platform/inventory/InvItemInfo.h"
#include "player/Player.h"
#include "player/input/PlayerInput.h"
#include "player/stats/CharacterStats.h"

bool Tool::CanCursorBeUsedInInvalidState(const engine::Vector3& /*cursorPosition*/, const Cell& /*cell*/,
                                         const engine::InvItemInfo& /*item*/) {
    return false;
}

Tool::Validity Tool::Validate(const engine::Vector3& /*cursorPosition*/, const Cell& /*cell*/,
                              const engine::InvItemInfo& /*item*/) {
    // The default accepts the target whatever the cell or item is; the log line shows that a kind
    // without its own validation is in use.
    engine::Log::Info("Using Of Default Tool!");
    return {true, BrindleMark::UI::CursorValidityErrorEnum::None};
}

PartVariantType Tool::GetAnimationType() const {
    return PartVariantType::None;
}

void Tool::DoBeforeUseToolAnimation(const Cell& /*cell*/, const engine::InvItemInfo& /*item*/,
                                    const engine::Vector3Int& /*direction*/, MovementInfo& /*movementInfo*/) {}

void Tool::DoAfterUseToolAnimation(const Cell& /*cell*/, const engine::InvItemInfo& /*item*/,
                                   const engine::Vector3Int& /*direction*/) {}

const ToolEffectInfo& Tool::GetToolEffectInfo() const {
    return toolEffectInfo;
}

bool Tool::HasLongPressAction() const {
    return false;
}

void Tool::DoBeforeUseToolLongPressHoldingAnimation(const Cells& /*cells*/, const engine::InvItemInfo& /*item*/,
                                                    const engine::Vector3Int& /*direction*/,
                                                    MovementInfo& /*movementInfo*/) {
    LogNotImplemented();
}

void Tool::DoBeforeUseToolLongPressAnimation(const Cells& /*cells*/, const engine::InvItemInfo& /*item*/,
                                             const engine::Vector3Int& /*direction*/, MovementInfo& /*movementInfo*/) {
    LogNotImplemented();
}

void Tool::DoAfterUseToolLongPressAnimation(const Cells& /*cells*/, const engine::InvItemInfo& /*item*/,
                                            const engine::Vector3Int& /*direction*/) {
    LogNotImplemented();
}

void Tool::DoToCancelUseToolLongPressAnimation(MovementInfo& /*movementInfo*/) {
    LogNotImplemented();
}

float Tool::GetLongPressUseToolAnimationPause() {
    LogNotImplemented();
    // A small non-zero pause is still returned after the error, so the caller gets a usable
    // number.
    return 0.02f;
}

bool Tool::UsesButtonDownClick() const {
    return false;
}

void Tool::LogNotImplemented() {
    engine::Log::Error("Method not implemented. Override this method.");
}

void Tool::SetVibration(float motorLevel, float duration) {
    Player* player = Player::Instance();
    // Without a player or its input the rumble is dropped silently, so tools may call this without
    // checking first.
    if (PlayerInput* input = player ? player->GetPlayerInput() : nullptr) input->SetVibration(motorLevel, duration);
}

float Tool::ItemUseRadius(const engine::InvItemInfo& item) const {
    // The empty item is turned away before Item() is dereferenced.
    if (item.IsNone()) return 0;
    float radius = 0;
    // The lookup's result decides, not the variable: when the attribute is absent the answer is 0
    // whatever the call left in radius.
    return item.Item()->TryGetAttributeValue(BrindleMark::Attributes::ItemUseRadius_Float, radius) ? radius : 0;
}

int32_t Tool::ItemDamage(const engine::InvItemInfo& item) const {
    if (item.IsNone()) return 0;
    int32_t damage = 0;
    return item.Item()->TryGetAttributeValue(BrindleMark::Attributes::ItemDamage_Int, damage) ? damage : 0;
}

void Tool::ConsumeEnergyOnToolSuccessfulUse() {
    Player* player = Player::Instance();
    // With 3 energy left and a cost of 5 the setter is handed -2, and it is the stats that hold
    // the value at 0.
    if (BrindleMark::Stats::CharacterStats* stats = player ? player->GetCharacterStats() : nullptr)
        stats->SetCurrentEnergy(stats->CurrentEnergy() - consumeAmountEnergyOnUseTool);
    else
        engine::Log::Error("A tool used energy without a player's stats to take it from");
    // Sent on both paths with the configured cost, so in the example above listeners hear 5 and
    // not the 3 that were left.
    EventHandler::CallToolConsumedEnergy(consumeAmountEnergyOnUseTool);
}
