/*
 * Drives one water area directly, without the manager, and checks how its slots are filled,
 * refilled and freed over time. A frame lasts 0.02 s, so Tick(50) stands for one second, and the
 * tests place their checks around the waits set in info. The slot number links everything: a fish
 * knows its slot, and disposing of it empties just that one.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "platform/engine/Engine.h"
#include "player/water/Water.h"
#include "tests/player/water/WaterFixture.h"

using BrindleMark::Water::Fish;

namespace {

class WaterTest : public watertest::WaterSceneTest {
protected:
    // Gives null for an empty slot, which the tests use to tell which slot was freed. The index is
    // not checked, so it must be below the array's size.
    Fish* FishIn(int slot) const {
        const auto& s = area->FishArray()[static_cast<size_t>(slot)];
        return s.fish ? s.fish->GetComponent<Fish>() : nullptr;
    }
};

TEST_F(WaterTest, StartingFillsEverySlotWithAFishInsideTheArea) {
    area->Init();
    ASSERT_EQ(area->FishArray().size(), 3u);
    EXPECT_EQ(area->FishCount(), 3);
    for (int i = 0; i < 3; ++i) {
        Fish* fish = FishIn(i);
        ASSERT_NE(fish, nullptr);
        EXPECT_EQ(fish->IndexInWater(), i);
        EXPECT_EQ(fish->gameObject().parent(), &area->gameObject());
        const engine::Vector3 at = fish->transform().position();
        EXPECT_LE(std::abs(at.x), 2);
        EXPECT_LE(std::abs(at.y), 2);
        EXPECT_EQ(fish->Species()->name, "Perch");
    }
}

TEST_F(WaterTest, OneSlotIsLookedAtPerWaitInTurn) {
    area->Init();
    area->Dispose(1);
    area->Dispose(2);
    Tick();
    EXPECT_EQ(area->FishCount(), 1);
    Tick(50);  // 1 s: slot 0, which has its fish
    EXPECT_EQ(area->FishCount(), 1);
    Tick(50);  // slot 1
    EXPECT_EQ(area->FishCount(), 2);
    EXPECT_NE(FishIn(1), nullptr);
    EXPECT_EQ(FishIn(2), nullptr);
    Tick(50);  // slot 2
    EXPECT_EQ(area->FishCount(), 3);
}

TEST_F(WaterTest, TheOldestFishLeavesUnlessItIsHooked) {
    // Equal bounds turn the random leaving wait into a fixed 1 s, and the long waitTime keeps the
    // timed refill from filling slots while the test runs.
    info->minWaitDisposeTime = 1;
    info->maxWaitDisposeTime = 1;
    info->waitTime = 1000;
    area->Init();
    area->Dispose(0);
    Tick();
    area->LookAtNextSlot();  // slot 0 is now the youngest; 1 and 2 tie, so 1 is the oldest
    Fish* oldest = FishIn(1);
    oldest->OnHook();
    // 52 frames are 1.04 s, just past the 1 s wait, so one turn has come and the second has not.
    Tick(52);  // the first leaving turn
    EXPECT_EQ(area->FishCount(), 3);
    for (int i = 0; i < 3; ++i) EXPECT_FALSE(FishIn(i)->GoesAway()) << "slot " << i;
    oldest->StopBitting();
    Tick(50);  // the next turn
    EXPECT_TRUE(oldest->GoesAway());
    EXPECT_FALSE(FishIn(2)->GoesAway());
    Tick(55);  // it shrinks for 1 s, then its slot is freed
    EXPECT_EQ(area->FishCount(), 2);
    EXPECT_EQ(FishIn(1), nullptr);
}

TEST_F(WaterTest, AnOutlineThatLeavesNoRoomKeepsTheSlotEmptyAfterThirtyMisses) {
    engine::Destroy(&area->gameObject());
    // A sliver along the diagonal of a 10 by 10 box.
    BrindleMark::Water::Water* sliver = MakeArea("Sliver", {{0, 0}, {10, 10}, {9.999f, 10}});
    // Starts outside the box, so the checks on x show that even a failed search writes a point.
    engine::Vector3 point{-1, -1, 0};
    EXPECT_FALSE(sliver->PointInArea(point));
    EXPECT_GE(point.x, 0);
    EXPECT_LE(point.x, 10);
    sliver->Init();
    EXPECT_EQ(sliver->FishCount(), 0);
}

}  // namespace
