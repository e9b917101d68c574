#pragma once

#include <cstdint>

#include "core/audio/SoundName.h"
#include "player/tools/Tool.h"

// Hits what can take hits in front of the player, each target once per swing; damage grows
// with the Combat level and may double as a critical hit. Asset settings:
// "maxCollidersToTestPerSwing" and "maxTargetComponentsToHitPerSwing" (2 each).
class ToolWeapon : public Tool {
public:
    int32_t maxCollidersToTestPerSwing = 2;
    int32_t maxTargetComponentsToHitPerSwing = 2;

    bool CanCursorBeUsedInInvalidState(const engine::Vector3& cursorPosition, const Cell& cell,
                                       const engine::InvItemInfo& item) override;
    Validity Validate(const engine::Vector3& cursorPosition, const Cell& cell,
                      const engine::InvItemInfo& item) override;
    // The swing: its animation flag and sound.
    void DoBeforeUseToolAnimation(const Cell& cell, const engine::InvItemInfo& item,
                                  const engine::Vector3Int& direction, MovementInfo& movementInfo) override;
    // The hit.
    void DoAfterUseToolAnimation(const Cell& cell, const engine::InvItemInfo& item,
                                 const engine::Vector3Int& direction) override;
    void ReadSettings(const nlohmann::json& asset, const std::string& where) override;

    virtual SoundName GetWeaponUseSound();

    // max(level, 0.1 x level x damage) in single precision, cut to a whole number.
    static int32_t GetCombatSkillModifier(int32_t damage, int32_t level);
    // The damage, doubled when a uniform draw falls below 0.005 + 0.025 x level.
    static int32_t GetCritDamageChance(int32_t damage, int32_t level);
};
