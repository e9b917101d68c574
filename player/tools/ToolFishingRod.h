#pragma once

#include "player/tools/Tool.h"

// Opens the fishing mini-game over water. The target is valid only where a collider on the
// water layer lies under the cursor; a refusal shows no error text.
class ToolFishingRod : public Tool {
public:
    bool CanCursorBeUsedInInvalidState(const engine::Vector3& cursorPosition, const Cell& cell,
                                       const engine::InvItemInfo& item) override;
    Validity Validate(const engine::Vector3& cursorPosition, const Cell& cell,
                      const engine::InvItemInfo& item) override;
    PartVariantType GetAnimationType() const override;
    void DoBeforeUseToolAnimation(const Cell& cell, const engine::InvItemInfo& item,
                                  const engine::Vector3Int& direction, MovementInfo& movementInfo) override;
    void DoAfterUseToolAnimation(const Cell& cell, const engine::InvItemInfo& item,
                                 const engine::Vector3Int& direction) override;
    bool UsesButtonDownClick() const override;
};
