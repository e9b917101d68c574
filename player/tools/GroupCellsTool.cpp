/*
 * The holding step and the long-press step both replay the single use's animation through
 * DoBeforeUseToolAnimation with a null cell, so an override of that method has to cope without
 * one.
 */
#include "player/tools/GroupCellsTool.h"

#include "platform/engine/Time.h"
#include "player/movement/MovementInfo.h"

void GroupCellsTool::DoBeforeUseToolLongPressHoldingAnimation(const Cells& /*cells*/, const engine::InvItemInfo& item,
                                                              const engine::Vector3Int& direction,
                                                              MovementInfo& movementInfo) {
    movementInfo.holding = true;
    // The holding flag is set on each call, while the animation and effect wait for StartsRun to
    // report a new run.
    if (longPressRun.StartsRun(engine::Time::frameCount())) {
        DoBeforeUseToolAnimation(nullptr, item, direction, movementInfo);
        toolservices::ShowLongHoldEffect();
    }
}

void GroupCellsTool::DoBeforeUseToolLongPressAnimation(const Cells& /*cells*/, const engine::InvItemInfo& item,
                                                       const engine::Vector3Int& direction,
                                                       MovementInfo& movementInfo) {
    movementInfo.holding = false;
    DoBeforeUseToolAnimation(nullptr, item, direction, movementInfo);
}
