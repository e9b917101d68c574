#include "player/tools/Tool.h"

#include "platform/engine/Log.h"

bool Tool::CanCursorBeUsedInInvalidState(const engine::Vector3& /*cursorPosition*/, const Cell& /*cell*/,
                                         const engine::InvItemInfo& /*item*/) {
    return false;
}

Tool::Validity Tool::Validate(const engine::Vector3& /*cursorPosition*/, const Cell& /*cell*/,
                              const engine::InvItemInfo& /*item*/) {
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
    return 0.02f;
}

bool Tool::UsesButtonDownClick() const {
    return false;
}

void Tool::LogNotImplemented() {
    engine::Log::Error("Method not implemented. Override this method.");
}
