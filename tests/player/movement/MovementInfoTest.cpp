/*
 * Checks the two resets of MovementInfo: both clear the input, the flags and the action, and they
 * differ in whether the facing survives.
 */
#include <gtest/gtest.h>

#include "player/movement/MovementInfo.h"

namespace {

// Sets each field that ExpectCleared reads to something other than its cleared value, so a field
// missed by a reset shows up. Left differs from the Down of a full reset.
MovementInfo Busy() {
    MovementInfo info;
    info.direction = Direction::Left;
    info.xInput = -1;
    info.isRunning = true;
    info.isCarrying = true;
    info.isSwingingToolUp = true;
    info.sitOnChair = true;
    info.useSword = true;
    info.holding = true;
    info.actionIndex = 3;
    info.fishingRod = info.fishingStop = info.fishingFail = info.reel = true;
    info.dash = true;
    return info;
}

// Leaves out the direction, which each test checks itself. No action is -1, not 0.
void ExpectCleared(const MovementInfo& info) {
    EXPECT_EQ(info.xInput, 0);
    EXPECT_FALSE(info.isRunning);
    EXPECT_FALSE(info.isCarrying);
    EXPECT_FALSE(info.isSwingingToolUp);
    EXPECT_FALSE(info.sitOnChair);
    EXPECT_FALSE(info.useSword);
    EXPECT_FALSE(info.holding);
    EXPECT_EQ(info.actionIndex, -1);
    EXPECT_FALSE(info.fishingRod || info.fishingStop || info.fishingFail || info.reel);
    EXPECT_FALSE(info.dash);
}

}  // namespace

TEST(MovementInfoTest, ResetFacesDownWithNoActionAndEveryFlagCleared) {
    MovementInfo info = Busy();
    info.Reset();
    EXPECT_EQ(info.direction, Direction::Down);
    ExpectCleared(info);
}

TEST(MovementInfoTest, TheInputsFrameResetKeepsTheFacing) {
    MovementInfo info = Busy();
    info.ResetKeepingDirection();
    EXPECT_EQ(info.direction, Direction::Left);
    ExpectCleared(info);
}
