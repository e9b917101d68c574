#pragma once

#include "player/tools/Tool.h"
#include "player/tools/ToolSupport.h"

// A grid tool that acts on one cell, or on a long press over the item's group of cells: while
// the press is held it shows the tool raised and the hold effect once per run of frames, and
// the long press plays the single use's animation before acting on the group.
class GroupCellsTool : public Tool {
public:
    static constexpr float kLongPressPause = 0.4f;

    bool HasLongPressAction() const override { return true; }
    void DoBeforeUseToolLongPressHoldingAnimation(const Cells& cells, const engine::InvItemInfo& item,
                                                  const engine::Vector3Int& direction,
                                                  MovementInfo& movementInfo) override;
    void DoBeforeUseToolLongPressAnimation(const Cells& cells, const engine::InvItemInfo& item,
                                           const engine::Vector3Int& direction, MovementInfo& movementInfo) override;
    float GetLongPressUseToolAnimationPause() override { return kLongPressPause; }

private:
    LongPressRun longPressRun;
};
