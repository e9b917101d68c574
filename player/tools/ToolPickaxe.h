#pragma once

#include <cstdint>
#include <vector>

#include "core/audio/SoundName.h"
#include "platform/inventory/InvItemAmount.h"
#include "player/tools/Tool.h"

// Breaks ore rocks in front of the player into their drops, and levels dug, bare ground back to
// plain ground after every swing. Asset settings: "maxCollidersToTestPerPickaxeHit" and
// "maxTargetComponentsTODestroyPerPickaxeHit" (2 each).
class ToolPickaxe : public Tool {
public:
    // The gamepad cursor's downward offset of the cell ahead.
    static constexpr float kCellAheadOffset = 0.4f;
    static constexpr float kDropForce = 15;

    int32_t maxCollidersToTestPerPickaxeHit = 2;
    int32_t maxTargetComponentsTODestroyPerPickaxeHit = 2;
    std::vector<SoundName> SOUNDS{SoundName::PickaxeMining1, SoundName::PickaxeMining2, SoundName::PickaxeMining3,
                                  SoundName::PickaxeMining4};

    bool CanCursorBeUsedInInvalidState(const engine::Vector3& cursorPosition, const Cell& cell,
                                       const engine::InvItemInfo& item) override;
    Validity Validate(const engine::Vector3& cursorPosition, const Cell& cell,
                      const engine::InvItemInfo& item) override;
    PartVariantType GetAnimationType() const override;
    void DoBeforeUseToolAnimation(const Cell& cell, const engine::InvItemInfo& item,
                                  const engine::Vector3Int& direction, MovementInfo& movementInfo) override;
    void DoAfterUseToolAnimation(const Cell& cell, const engine::InvItemInfo& item,
                                 const engine::Vector3Int& direction) override;
    void ReadSettings(const nlohmann::json& asset, const std::string& where) override;

    // The cell the gamepad cursor would point at ahead of the player; none outside the grid.
    Cell GetGridPropertyDetailsAbovePickaxe(const engine::Vector3Int& direction) const;
    // Dug, diggable, unplanted and with nothing built on it.
    static bool CanSoilBeLeveled(const Cell& cell);
    // Single items of every drop, each pushed away at random.
    static void InstantiateCrops(const engine::InvItemAmounts& drops, const engine::Vector3& position);
};
