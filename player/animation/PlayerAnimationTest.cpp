#include "player/animation/PlayerAnimationTest.h"

#include "core/events/EventHandler.h"
#include "platform/engine/Content.h"

HOLLOWMERE_REGISTER_COMPONENT(PlayerAnimationTest)

namespace {

// The one-frame triggers of a record; the panel's record is never reset by the input.
void ClearOneFrameTriggers(MovementInfo& m) {
    for (bool* flag : {&m.isUsingToolRight,
                       &m.isUsingToolLeft,
                       &m.isUsingToolUp,
                       &m.isUsingToolDown,
                       &m.isLiftingToolRight,
                       &m.isLiftingToolLeft,
                       &m.isLiftingToolUp,
                       &m.isLiftingToolDown,
                       &m.isSwingingToolRight,
                       &m.isSwingingToolLeft,
                       &m.isSwingingToolUp,
                       &m.isSwingingToolDown,
                       &m.idleRight,
                       &m.idleLeft,
                       &m.idleUp,
                       &m.idleDown,
                       &m.sow,
                       &m.pullUp,
                       &m.useSword,
                       &m.fishingRod,
                       &m.fishingStop,
                       &m.fishingFail})
        *flag = false;
}

}  // namespace

void PlayerAnimationTest::Update() {
    EventHandler::CallMovementEvent(movementInfo);
    // A button's action plays once, as it would from the input, instead of restarting every frame.
    ClearOneFrameTriggers(movementInfo);
}
