/*
 * Exercises a villager that catches up with its schedule by jumping: on waking it stands where the
 * latest due event puts it, and overdue or too fast steps are not walked. The base fixture
 * supplies scene, clock and helpers, while Wake builds a second villager with its own movement,
 * path and schedule. Tests set the clock first, because Wake reads it, then raise the minute event
 * to make the schedule look for an event and Tick to let the movement use up the step stack.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/animation/Animator.h"
#include "platform/engine/Log.h"
#include "tests/villagers/npc/VillagerFixture.h"
#include "villagers/lada/LadaStockNPCMovement.h"
#include "villagers/lada/LadaStockNPCPath.h"
#include "villagers/lada/LadaStockNPCSchedule.h"

namespace {

using namespace villagertest;
using BrindleMark::NPC::LadaStockNPCMovement;
using BrindleMark::NPC::LadaStockNPCPath;
using BrindleMark::NPC::LadaStockNPCSchedule;
using engine::Vector2Int;

class LadaStockTest : public VillagerTest {
protected:
    void SetUp() override {
        VillagerTest::SetUp();
        Build(SceneName::Scene2_Town, {9, 9});
        LoadScene("Scene2_Town");
    }

    // The villager wakes at the clock's time with these events, standing on the cell.
    void Wake(const std::vector<ScheduleEventRef>& events, Vector2Int cell = {0, 0}) {
        lada = engine::GameObject::Create("Lada");
        // Kept inactive while the components and the event list are put in place, so that
        // activation finds a complete villager. Activating it earlier would wake the schedule
        // without its events.
        lada->SetActive(false);
        // Half a unit is added to stand on the cell's centre; LadaCell floors it away again, so
        // 6.5 reads as cell 6.
        lada->transform().SetPosition({static_cast<float>(cell.x) + 0.5f, static_cast<float>(cell.y) + 0.5f, 0});
        ladaAnimator = lada->AddComponent<engine::Animator>();
        mover = lada->AddComponent<LadaStockNPCMovement>();
        ladaPath = lada->AddComponent<LadaStockNPCPath>();
        ladaSchedule = lada->AddComponent<LadaStockNPCSchedule>();
        auto list = std::make_shared<BrindleMark::NPC::SO_NPCScheduleEventList>();
        list->npcScheduleEventList = events;
        ladaSchedule->so_NPCScheduleEventList = list;
        lada->SetActive(true);
        mover->InitialiseNPC();
    }
    Vector2Int LadaCell() const {
        const engine::Vector3 p = lada->transform().position();
        return {static_cast<int>(std::floor(p.x)), static_cast<int>(std::floor(p.y))};
    }
    NPCMovementStepStack& LadaStack() { return *ladaPath->npcMovementStepStack; }

    engine::GameObject* lada = nullptr;
    engine::Animator* ladaAnimator = nullptr;
    LadaStockNPCMovement* mover = nullptr;
    LadaStockNPCPath* ladaPath = nullptr;
    LadaStockNPCSchedule* ladaSchedule = nullptr;
};

TEST_F(LadaStockTest, WakingAfterTwoEventsStandsOnTheLaterOnesCellWithoutWalking) {
    SetClock(14, 30);
    // Built directly rather than through MakeEvent in order to give the event a facing direction,
    // which is checked after waking.
    auto later = std::make_shared<NPCScheduleEvent>(14, 0, 0, 0, Weather::None, Season::None, SceneName::Scene2_Town,
                                                    GridCoordinate(6, 4), nullptr, Direction::Left);
    Wake({MakeEvent(9, 0, SceneName::Scene2_Town, {2, 2}), later});
    EXPECT_EQ(LadaCell(), (Vector2Int{6, 4}));
    EXPECT_EQ(ladaAnimator->GetInteger("direction"), static_cast<int>(Direction::Left));
    EventHandler::CallAdvanceGameMinuteEvent(clock->TimeInfo());
    for (int i = 0; i < 100; ++i) Tick();
    EXPECT_EQ(LadaCell(), (Vector2Int{6, 4})) << "already there: nothing moves";
    EXPECT_FALSE(mover->npcIsMoving);
}

TEST_F(LadaStockTest, OfTwoEventsAtOneTimeTheLowerPriorityNumberIsFollowed) {
    SetClock(15, 0);
    // The event with priority 2 is listed first, so taking the first match would end on (5, 5) and
    // fail.
    Wake({MakeEvent(14, 0, SceneName::Scene2_Town, {5, 5}, 2), MakeEvent(14, 0, SceneName::Scene2_Town, {3, 3}, 1)});
    EXPECT_EQ(LadaCell(), (Vector2Int{3, 3}));
    const ScheduleEventRef found = ladaSchedule->FindClosestToTimeNPCScheduleEvent(clock->TimeInfo(), 1500);
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(found->priority, 1);
}

TEST_F(LadaStockTest, AMinuteWithoutAnEventIsToldOncePerChangeAndTheVillagerStays) {
    SetClock(8, 0);
    Wake({MakeEvent(9, 0, SceneName::Scene2_Town, {2, 2})}, {4, 4});
    EXPECT_EQ(LadaCell(), (Vector2Int{4, 4})) << "nothing due yet: it stays where it was put";
    SetClock(9, 0);
    EventHandler::CallAdvanceGameMinuteEvent(clock->TimeInfo());
    ASSERT_EQ(ladaSchedule->cachedScheduleEventToFollow, ladaSchedule->previousScheduleEvent);
    ladaPath->ClearPath();
    // Capture starts only now, because the count below covers every Info line and must not include
    // any from waking or from the 9:00 event.
    engine::LogCapture log;
    // Going back before the only event turns a match into no match. The first minute event makes
    // that change and logs it; the second finds the same state and stays quiet.
    SetClock(8, 30);
    EventHandler::CallAdvanceGameMinuteEvent(clock->TimeInfo());
    EventHandler::CallAdvanceGameMinuteEvent(clock->TimeInfo());
    EXPECT_EQ(log.Count(engine::LogLevel::Info), 1u);
    EXPECT_TRUE(log.Contains("No schedule event match"));
    EXPECT_EQ(ladaSchedule->cachedScheduleEventToFollow, nullptr);
}

TEST_F(LadaStockTest, ThirtyOverdueStepsAreAllTakenInOnePhysicsStep) {
    SetClock(12, 0);
    Wake({}, {0, 0});
    // The back of the stack is the next step, so the steps are pushed last to first. Their stamps
    // run from 99 to 70 game seconds ago, all overdue. NPCMovement, by contrast, needs one physics
    // step for each overdue step.
    for (int i = 30; i >= 1; --i) LadaStack().push_back(Step(SceneName::Scene2_Town, i % 10, i / 10, Now() - 100 + i));
    Tick();
    EXPECT_TRUE(LadaStack().empty());
    EXPECT_EQ(LadaCell(), (Vector2Int{0, 3})) << "the last step's cell, 30 = (0, 3)";
    EXPECT_FALSE(mover->npcIsMoving);
}

TEST_F(LadaStockTest, AStepTooFastForTheTopSpeedIsJumpedAndASlowOneWalkedAtTheLowest) {
    SetClock(12, 0);
    Wake({}, {2, 2});
    // One cell due in 24 game seconds needs 3.47 units a second.
    LadaStack().push_back(Step(SceneName::Scene2_Town, 3, 2, Now() + 24));
    Tick();
    EXPECT_EQ(LadaCell(), (Vector2Int{3, 2})) << "jumped";
    EXPECT_FALSE(mover->npcIsMoving);

    // Due in 208 seconds needs 0.4, raised to the lowest speed.
    LadaStack().push_back(Step(SceneName::Scene2_Town, 4, 2, Now() + 208));
    Tick();
    EXPECT_TRUE(mover->npcIsMoving);
    EXPECT_FLOAT_EQ(mover->npcCalculatedSpeed, 1.0f);
    EXPECT_TRUE(ladaAnimator->GetBool("isWalking"));
    EXPECT_FALSE(ladaAnimator->GetBool("isRunning")) << "it never runs";
    // At 1 unit a second and 0.02 s a physics step, one cell takes about 50 steps, so 60 leave
    // room for the arrival.
    Tick(60);
    EXPECT_EQ(LadaCell(), (Vector2Int{4, 2}));
    EXPECT_FALSE(mover->npcIsMoving);
}

TEST_F(LadaStockTest, ANewEventIsWalkedToAlongAStampedPath) {
    SetClock(9, 0);
    Wake({MakeEvent(9, 0, SceneName::Scene2_Town, {1, 1}), MakeEvent(9, 1, SceneName::Scene2_Town, {4, 1})});
    EXPECT_EQ(LadaCell(), (Vector2Int{1, 1}));
    SetClock(9, 1);
    EventHandler::CallAdvanceGameMinuteEvent(clock->TimeInfo());
    // The path search needs some frames before the first step can be walked. The limit of 400
    // makes a path that never comes a failed assertion instead of an endless loop.
    for (int i = 0; i < 400 && !mover->npcIsMoving; ++i) Tick();
    ASSERT_TRUE(mover->npcIsMoving) << "the found path is walked, not jumped";
    ASSERT_NE(mover->npcCurrentScheduleEvent, nullptr);
    EXPECT_EQ(mover->npcTargetGridPosition, (engine::Vector3Int{4, 1, 0}));
    // 1 / 41 / 0.012 is about 2.03 units a second, inside the speed limits, so neither the jump
    // nor the lowest speed applies.
    EXPECT_NEAR(mover->npcCalculatedSpeed, 1.0f / 41 / 0.012f, 0.01f) << "one cell in its stamped 41 s";
    for (int i = 0; i < 400 && LadaCell() != Vector2Int{4, 1}; ++i) Tick();
    EXPECT_EQ(LadaCell(), (Vector2Int{4, 1}));
}

}  // namespace
