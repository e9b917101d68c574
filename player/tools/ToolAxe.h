#pragma once

#include <cstdint>
#include <optional>

#include "player/tools/Tool.h"

// Chops what answers to chopping in front of the player, nearest in front first. Asset
// settings: "maxCollidersToTestPerSwing" and "maxTargetComponentsTODestroyPerSwing" (1 each).
class ToolAxe : public Tool {
public:
    int32_t maxCollidersToTestPerSwing = 1;
    int32_t maxTargetComponentsTODestroyPerSwing = 1;

    bool CanCursorBeUsedInInvalidState(const engine::Vector3& cursorPosition, const Cell& cell,
                                       const engine::InvItemInfo& item) override;
    Validity Validate(const engine::Vector3& cursorPosition, const Cell& cell,
                      const engine::InvItemInfo& item) override;
    PartVariantType GetAnimationType() const override;
    void DoBeforeUseToolAnimation(const Cell& cell, const engine::InvItemInfo& item,
                                  const engine::Vector3Int& direction, MovementInfo& movementInfo) override;
    void ReadSettings(const nlohmann::json& asset, const std::string& where) override;

    // How far a target lies from the swing's line: its distance from the pivot times
    // (1 - cosine of its angle to the direction); none for a target behind the player.
    static std::optional<float> Score(const engine::Vector3& target, const engine::Vector3& pivot,
                                      const engine::Vector3Int& direction);
};
