/*
 * Checks that a villager with a list of flying events gets a path straight over obstacles for
 * those events and an ordinary path for others. The fixture walls off the town, PathTo turns one
 * event into a finished path and returns its length, and a single Tick then shows which movement
 * animation goes with it.
 */
#include <gtest/gtest.h>

#include "tests/villagers/npc/VillagerFixture.h"
#include "villagers/extras/PelicanFlyNPCMovement.h"

namespace {

using namespace villagertest;
using BrindleMark::NPC::PelicanFlyNPCMovement;
using engine::Vector2Int;

// A wall across the town with one gap far to the north.
std::vector<std::string> Walled() {
    return {"....#.....", "....#.....", "....#.....", "....#.....", "....#.....",
            "....#.....", "....#.....", "....#.....", "....#.....", ".........."};
}

class PelicanTest : public VillagerTest {
protected:
    void SetUp() override {
        VillagerTest::SetUp();
        DrawScenes(Open(10, 10), Walled());
        Build(SceneName::Scene2_Town, {1, 1});
        LoadScene("Scene2_Town", true);
        SetClock(10, 0);
        flying = MakeEvent(10, 0, SceneName::Scene2_Town, {8, 1});
        pelican = villagerObject->AddComponent<PelicanFlyNPCMovement>();
        // The listed event is a separate object with priority 5, so the match with flying rests on
        // neither the pointer nor the priority.
        pelican->nPCScheduleEventsWhenPelicanFlies = {*MakeEvent(10, 0, SceneName::Scene2_Town, {8, 1}, 5)};
    }

    // Steps of the path the schedule builds to the event.
    size_t PathTo(const ScheduleEventRef& event) {
        schedule->SetEvents({event});
        EventHandler::CallAdvanceGameMinuteEvent(clock->TimeInfo());
        BuildFrames();
        return Stack().size();
    }

    ScheduleEventRef flying;
    PelicanFlyNPCMovement* pelican = nullptr;
};

TEST_F(PelicanTest, OnItsListedEventThePelicanFliesStraightOverTheWall) {
    const size_t steps = PathTo(flying);
    EXPECT_TRUE(schedule->IgnoreObstacles()) << "listed, the priority aside";
    // From (1, 1) to (8, 1) is 7 moves, and the start cell counts as a step too, which gives 8.
    EXPECT_LE(steps, 8u) << "straight across";
    Tick();
    EXPECT_TRUE(animator->GetBool("isRunning"));
    EXPECT_FALSE(animator->GetBool("isWalking"));
}

TEST_F(PelicanTest, OnOtherEventsItWalksAroundTheWall) {
    const size_t steps = PathTo(MakeEvent(10, 0, SceneName::Scene2_Town, {8, 2}));
    EXPECT_FALSE(schedule->IgnoreObstacles());
    // The gap is in row 9, so the way is at least 8 rows up and 7 down: 15 moves even if diagonals
    // are allowed.
    EXPECT_GT(steps, 12u) << "round by the gap";
    Tick();
    EXPECT_FALSE(animator->GetBool("isRunning"));
}

}  // namespace
