#pragma once

#include "player/tools/Tool.h"

// Plants the crop named by the seed item ("Plant") on a dug, empty cell, then takes one seed
// from the player's inventory.
class ToolSeedPackage : public Tool {
public:
    Validity Validate(const engine::Vector3& cursorPosition, const Cell& cell,
                      const engine::InvItemInfo& item) override;
    PartVariantType GetAnimationType() const override { return PartVariantType::Seeds; }
    void DoBeforeUseToolAnimation(const Cell& cell, const engine::InvItemInfo& item,
                                  const engine::Vector3Int& direction, MovementInfo& movementInfo) override;
    void DoAfterUseToolAnimation(const Cell& cell, const engine::InvItemInfo& item,
                                 const engine::Vector3Int& direction) override;
};
