#pragma once

#include "player/tools/GroupCellsTool.h"

// Waters dug, dry ground through the grid cursor: one cell, or on a long press every dug, dry
// cell of the item's group. Energy is taken only for a cell that was dry.
class ToolWateringCan : public GroupCellsTool {
public:
    Validity Validate(const engine::Vector3& cursorPosition, const Cell& cell,
                      const engine::InvItemInfo& item) override;
    // A record that exists, is dug and is dry.
    static bool CanWater(const Cell& cell);

    PartVariantType GetAnimationType() const override { return PartVariantType::WateringCan; }
    void DoBeforeUseToolAnimation(const Cell& cell, const engine::InvItemInfo& item,
                                  const engine::Vector3Int& direction, MovementInfo& movementInfo) override;
    void DoAfterUseToolAnimation(const Cell& cell, const engine::InvItemInfo& item,
                                 const engine::Vector3Int& direction) override;

    void DoAfterUseToolLongPressAnimation(const Cells& cells, const engine::InvItemInfo& item,
                                          const engine::Vector3Int& direction) override;
    void DoToCancelUseToolLongPressAnimation(MovementInfo& movementInfo) override;

private:
    void Water(const Cell& cell);
};
