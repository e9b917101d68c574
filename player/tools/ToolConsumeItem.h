#pragma once

#include "player/tools/Tool.h"

// The strategy of items used up when used (food, drinks, recipe scrolls): always valid, free of
// energy. One item of the held kind leaves the player's inventory first, and the item's effect
// follows only when one did, so an item that cannot be taken gives nothing.
class ToolConsumeItem : public Tool {
public:
    bool CanCursorBeUsedInInvalidState(const engine::Vector3& cursorPosition, const Cell& cell,
                                       const engine::InvItemInfo& item) override;
    Validity Validate(const engine::Vector3& cursorPosition, const Cell& cell,
                      const engine::InvItemInfo& item) override;
    PartVariantType GetAnimationType() const override;
    // Faces the direction of use.
    void DoBeforeUseToolAnimation(const Cell& cell, const engine::InvItemInfo& item,
                                  const engine::Vector3Int& direction, MovementInfo& movementInfo) override;
    void DoAfterUseToolAnimation(const Cell& cell, const engine::InvItemInfo& item,
                                 const engine::Vector3Int& direction) override;

    virtual void EffectOnUse(const engine::InvItemInfo& item) = 0;

protected:
    // One item of the held kind out of the player's inventory; false (logged) when none could be.
    static bool TakeOneFromInventory(const engine::InvItemInfo& item);
};
