/*
 * Tests how a villager uses up its stack of stamped steps: walking at a speed set by the stamps in
 * the loaded scene, and being placed on cells elsewhere. The first part drives the movement
 * directly by pushing steps, setting the clock and ticking. The second runs whole days from
 * schedule through path search to movement. The back of the stack is the next step, so steps are
 * pushed in reverse order, and their stamps are taken from Now() after the clock has been set.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <string>
#include <vector>

#include "platform/physics/BoxCollider2D.h"
#include "player/Player.h"
#include "tests/villagers/npc/VillagerFixture.h"

namespace {

using namespace villagertest;
using engine::Vector2Int;

struct SpeedCase {
    const char* name;
    int64_t dueIn;  // game seconds from now to the step's stamp
    float speed;
    bool running;
};

// GoogleTest finds this by the argument's type and prints the case's name in failures rather than
// its raw bytes. It has to stay in the same namespace as the struct.
void PrintTo(const SpeedCase& c, std::ostream* os) {
    *os << c.name;
}

// Serves both TEST_P and TEST_F. The TEST_F tests have no parameter and must not call GetParam.
class NPCMovementSpeedTest : public VillagerTest, public ::testing::WithParamInterface<SpeedCase> {};

// The speed is one cell divided by the game seconds left and by 0.012, kept between 1 and 3. With
// 41 seconds that is about 2.03, a walk; with 10 it would be 8.33, so it is cut to 3 and the
// villager runs. A step due now also runs at 3, but one overdue by 30 walks at 1.
TEST_P(NPCMovementSpeedTest, TheCellMoveIsPacedByTheStepsStamp) {
    const SpeedCase& c = GetParam();
    Build(SceneName::Scene2_Town, {2, 2});
    LoadScene("Scene2_Town");
    SetClock(9, 0, 0);
    Stack().push_back(Step(SceneName::Scene2_Town, 3, 2, Now() + c.dueIn));
    Tick();
    EXPECT_TRUE(movement->npcIsMoving);
    EXPECT_NEAR(movement->LastCellMoveSpeed(), c.speed, 0.01f);
    EXPECT_EQ(animator->GetBool("isRunning"), c.running);
    EXPECT_EQ(animator->GetBool("isWalking"), !c.running);
    EXPECT_EQ(animator->GetInteger("direction"), static_cast<int>(Direction::Right));

    // One cell at this speed, one physics step of 0.02 s each, and the arrival snap.
    const int steps = static_cast<int>(std::ceil((1.0f - NPCMovement::kArrivalDistance) / (c.speed * 0.02f))) + 1;
    // At speed 3 a physics step covers 0.06 of the cell, so at most 17 steps and the one for the
    // snap are needed; at speed 1 it is at most 50 and one.
    Tick(steps);
    EXPECT_FALSE(movement->npcIsMoving);
    EXPECT_EQ(CellOf(), (Vector2Int{3, 2}));
    EXPECT_FLOAT_EQ(villagerObject->transform().position().x, 3.5f) << "placed on the centre at the end";
}

INSTANTIATE_TEST_SUITE_P(Speeds, NPCMovementSpeedTest,
                         ::testing::Values(SpeedCase{"DueIn41Walks", 41, 1.0f / 41 / 0.012f, false},
                                           SpeedCase{"DueIn10RunsAtTheTopSpeed", 10, 3.0f, true},
                                           SpeedCase{"DueNowRunsAtTheTopSpeed", 0, 3.0f, true},
                                           SpeedCase{"OverdueWalksAtTheLowestSpeed", -30, 1.0f, false}),
                         [](const ::testing::TestParamInfo<SpeedCase>& info) { return std::string(info.param.name); });

TEST_F(NPCMovementSpeedTest, OffScreenTheVillagerStandsOnEachStepAsItFallsDue) {
    Build(SceneName::Scene1_Farm, {2, 2});
    LoadScene("Scene2_Town");
    EXPECT_FALSE(movement->NpcActiveInScene());
    EXPECT_FALSE(sprite->enabled());
    // Off screen the cell changes first and the step is taken when due. At 9:00:00 the villager is
    // put on (3, 2) with both steps left. At 9:00:42 the step due after 41 seconds is removed, and
    // the next tick puts it on (4, 2). At 9:01:23, 83 seconds in, the step due after 82 goes too.
    SetClock(9, 0, 0);
    Stack().push_back(Step(SceneName::Scene1_Farm, 4, 2, Now() + 82));
    Stack().push_back(Step(SceneName::Scene1_Farm, 3, 2, Now() + 41));

    Tick();
    EXPECT_EQ(CellOf(), (Vector2Int{3, 2})) << "placed on the next step at once";
    EXPECT_EQ(Stack().size(), 2u) << "but the step is not taken before it is due";
    Tick(5);
    EXPECT_EQ(Stack().size(), 2u);

    SetClock(9, 0, 42);
    Tick();
    EXPECT_EQ(Stack().size(), 1u);
    Tick();
    EXPECT_EQ(CellOf(), (Vector2Int{4, 2}));
    EXPECT_EQ(Stack().size(), 1u);
    SetClock(9, 1, 23);
    Tick();
    EXPECT_TRUE(Stack().empty());
    EXPECT_EQ(CellOf(), (Vector2Int{4, 2}));
    EXPECT_FALSE(movement->NpcActiveInScene());
    EXPECT_FALSE(movement->npcIsMoving) << "no walking off screen";
}

TEST_F(NPCMovementSpeedTest, HundredOverdueStepsTakeHundredPhysicsSteps) {
    Build(SceneName::Scene1_Farm, {0, 0});
    LoadScene("Scene2_Town");
    SetClock(12, 0, 0);
    // Stamps run from 199 to 100 game seconds ago, so all are overdue, yet each physics step takes
    // just one. After 99 ticks one is left.
    for (int i = 100; i >= 1; --i)
        Stack().push_back(Step(SceneName::Scene1_Farm, i % 10, i / 10 % 10, Now() - 200 + i));
    Tick(99);
    ASSERT_EQ(Stack().size(), 1u);
    Tick();
    EXPECT_TRUE(Stack().empty());
    EXPECT_EQ(CellOf(), (Vector2Int{0, 0})) << "the last step's cell, 100 = (0, 0) here";
}

TEST_F(NPCMovementSpeedTest, PassingIntoTheTownPlacesTheVillagerAndStampsTheRestAgain) {
    Build(SceneName::Scene1_Farm, {8, 5});
    LoadScene("Scene5_NorthForest");
    SetClock(9, 0, 0);
    // Only the farm step on top is overdue at first. By 10:00 the three town steps are almost an
    // hour late and would be rushed through on arrival. Entering the town therefore stamps them
    // again from the current time, 41 seconds apart: 36000, 36041 and 36082. Index 2 is the top of
    // the stack and so the first due.
    Stack().push_back(Step(SceneName::Scene2_Town, 2, 5, Now() + 10));
    Stack().push_back(Step(SceneName::Scene2_Town, 1, 5, Now() + 5));
    Stack().push_back(Step(SceneName::Scene2_Town, 0, 5, Now() + 1));
    Stack().push_back(Step(SceneName::Scene1_Farm, 9, 5, Now() - 1));
    Tick();
    EXPECT_TRUE(Stack().size() == 3u) << "the overdue farm step is taken";
    SetClock(10, 0, 0);
    Tick();
    EXPECT_EQ(movement->npcCurrentScene, SceneName::Scene2_Town);
    EXPECT_EQ(CellOf(), (Vector2Int{0, 5}));
    ASSERT_EQ(Stack().size(), 3u) << "stamped again from now, so nothing is overdue";
    EXPECT_EQ(Due(Stack()[2]), 10 * 3600);
    EXPECT_EQ(Due(Stack()[1]), 10 * 3600 + 41);
    EXPECT_EQ(Due(Stack()[0]), 10 * 3600 + 82);
}

TEST_F(NPCMovementSpeedTest, ShownAndHiddenSwitchTheConfiguredBehaviours) {
    Build(SceneName::Scene2_Town, {2, 2});
    engine::GameObject* colliderObject = engine::GameObject::Create("MilaCollider");
    auto* collider = colliderObject->AddComponent<engine::BoxCollider2D>();
    // The collider sits on another object, so it is switched through this list and not because it
    // belongs to the villager.
    movement->behavioursToDisableWhenNPConInactiveScene.emplace_back(collider);
    LoadScene("Scene2_Town");
    EXPECT_TRUE(movement->NpcActiveInScene());
    EXPECT_TRUE(sprite->enabled());
    EXPECT_TRUE(collider->enabled());
    manager->SetNPCsActiveStatus();
    LoadScene("Scene1_Farm");
    EXPECT_FALSE(movement->NpcActiveInScene()) << "the manager hides it after the load";
    EXPECT_FALSE(sprite->enabled());
    EXPECT_FALSE(collider->enabled());
    LoadScene("Scene2_Town");
    EXPECT_TRUE(collider->enabled());
}

class AnimationListener {
public:
    void Ready(const engine::ClipRef& clip) { ready.push_back(clip); }
    void Cleared() { ++cleared; }
    std::vector<engine::ClipRef> ready;
    int cleared = 0;
};

TEST_F(NPCMovementSpeedTest, TheDestinationAnimationStartsOncePerEvent) {
    Build(SceneName::Scene2_Town, {2, 2});
    LoadScene("Scene2_Town");
    AnimationListener listener;
    movement->SpecialAnimationReadyToBeApplied.Subscribe(&listener, &AnimationListener::Ready);
    movement->SpecialAnimationCleared.Subscribe(&listener, &AnimationListener::Cleared);
    const auto clip = std::make_shared<const engine::AnimationClip>("Villagers/Sweep", 1.0f, true,
                                                                    std::vector<engine::AnimationEvent>{});
    // The event's cell is where the villager already stands, so the destination is reached without
    // a path and the animation can start right away.
    movement->SetScheduleEventDetails(MakeEvent(9, 0, SceneName::Scene2_Town, {2, 2}, 0, 0, Weather::None, clip));
    Tick(20);
    ASSERT_EQ(listener.ready.size(), 1u) << "however long it stands there";
    EXPECT_EQ(listener.ready.front(), clip);
    EXPECT_TRUE(animator->GetBool("eventAnimation"));
    EXPECT_FALSE(animator->GetBool("idle"));
    EXPECT_EQ(animator->GetInteger("direction"), static_cast<int>(Direction::Down));

    // The trigger is counted in the history because setting it again on every tick would restart
    // the animation while the eventAnimation flag looked the same.
    const int before = static_cast<int>(std::count(animator->triggerHistory().begin(), animator->triggerHistory().end(),
                                                   engine::Animator::StringToHash("eventTrigger")));
    EXPECT_EQ(before, 1);
    movement->TryToLookOnPlayer();
    EXPECT_EQ(animator->GetInteger("direction"), static_cast<int>(Direction::Down));

    movement->SetScheduleEventDetails(MakeEvent(10, 0, SceneName::Scene2_Town, {2, 2}, 0, 0, Weather::None, clip));
    Tick(3);
    EXPECT_EQ(listener.ready.size(), 2u) << "a new event starts it again";
    // Each new event clears the one before it. Only a lower bound is checked, since further clears
    // do no harm to a listener.
    EXPECT_GE(listener.cleared, 2);

    movement->CancelNPCMovement();
    EXPECT_FALSE(animator->GetBool("eventAnimation"));
    EXPECT_TRUE(animator->GetBool("idle"));
    EXPECT_EQ(animator->GetInteger("direction"), static_cast<int>(Direction::Down));
    EXPECT_EQ(movement->npcTargetAnimationClip, nullptr);
    // The listener is a local object and movement still holds its address, so it must be taken off
    // before the test returns.
    movement->SpecialAnimationReadyToBeApplied.Unsubscribe(&listener, &AnimationListener::Ready);
    movement->SpecialAnimationCleared.Unsubscribe(&listener, &AnimationListener::Cleared);
}

TEST_F(NPCMovementSpeedTest, AfterALoadItFacesDownIdleAndTurnsToThePlayerWhenSpokenTo) {
    engine::GameObject* playerObject = engine::GameObject::Create("Player");
    playerObject->AddComponent<Player>();
    Build(SceneName::Scene2_Town, {5, 5});
    LoadScene("Scene2_Town");
    EXPECT_TRUE(animator->GetBool("idle"));
    EXPECT_EQ(animator->GetInteger("direction"), static_cast<int>(Direction::Down));

    struct Where {
        engine::Vector3 player;
        Direction facing;
    };
    // The villager stands at (5.5, 5.5) and the larger of the two distances decides. A player at
    // (9.5, 6.5) is 4 to the right and 1 up, so it faces right; one at (6.0, 1.5) is 0.5 right and
    // 4 down, so it faces down.
    const Where table[] = {{{2.5f, 5.5f, 0}, Direction::Left},
                           {{9.5f, 6.5f, 0}, Direction::Right},
                           {{5.5f, 9.5f, 0}, Direction::Up},
                           {{6.0f, 1.5f, 0}, Direction::Down}};
    for (const Where& where : table) {
        playerObject->transform().SetPosition(where.player);
        movement->TryToLookOnPlayer();
        EXPECT_EQ(animator->GetInteger("direction"), static_cast<int>(where.facing))
            << where.player.x << ", " << where.player.y;
    }
}

TEST_F(NPCMovementSpeedTest, CancelStopsTheCellMoveAndDropsThePath) {
    Build(SceneName::Scene2_Town, {2, 2});
    LoadScene("Scene2_Town");
    SetClock(9, 0, 0);
    Stack().push_back(Step(SceneName::Scene2_Town, 4, 2, Now() + 82));
    Stack().push_back(Step(SceneName::Scene2_Town, 3, 2, Now() + 41));
    // Three physics steps at about 2 units a second cover roughly 0.12 of the cell, so the cancel
    // comes in the middle of a move.
    Tick(3);
    ASSERT_TRUE(movement->npcIsMoving);
    const float x = villagerObject->transform().position().x;
    movement->CancelNPCMovement();
    EXPECT_TRUE(Stack().empty());
    EXPECT_FALSE(movement->npcIsMoving);
    Tick(10);
    // The villager stays between two cells: cancelling neither finishes the move nor snaps it to a
    // centre.
    EXPECT_NEAR(villagerObject->transform().position().x, x, 0.001f) << "the move routine no longer runs";
    EXPECT_FALSE(animator->GetBool("isWalking"));
}

TEST_F(NPCMovementSpeedTest, NothingMovesWhileNoSceneIsLoaded) {
    Build(SceneName::Scene2_Town, {2, 2});
    LoadScene("Scene2_Town");
    // Raised without a following load, which leaves the villager in the state between two scenes.
    // The overdue step would be taken at once otherwise, so its staying on the stack shows the
    // pause.
    EventHandler::BeforeSceneUnloadEvent.Raise();
    SetClock(9, 0, 0);
    Stack().push_back(Step(SceneName::Scene2_Town, 3, 2, Now() - 5));
    Tick(5);
    EXPECT_FALSE(movement->npcIsMoving);
    EXPECT_EQ(Stack().size(), 1u);
}

}  // namespace

namespace {

// Where the villager must be once the clock has reached this time.
struct Checkpoint {
    int hour, minute;
    SceneName scene;
    Vector2Int cell;
};

struct DayCase {
    const char* name;
    const char* playerScene;
    std::vector<Checkpoint> checkpoints;  // in time order
};

void PrintTo(const DayCase& c, std::ostream* os) {
    *os << c.name;
}

// The farm is left at (9, 5) and the town entered at (0, 5), and the way back uses the same two
// cells. Each direction needs its own entry because routes are looked up by start and target scene
// in that order.
constexpr const char* kBothWays = R"({"sceneRouteList": [
    {"fromSceneName": "Scene1_Farm", "toSceneName": "Scene2_Town", "scenePathList": [
        {"sceneName": "Scene1_Farm", "fromGridCell": [99999, 99999], "toGridCell": [9, 5]},
        {"sceneName": "Scene2_Town", "fromGridCell": [0, 5], "toGridCell": [99999, 99999]}]},
    {"fromSceneName": "Scene2_Town", "toSceneName": "Scene1_Farm", "scenePathList": [
        {"sceneName": "Scene2_Town", "fromGridCell": [99999, 99999], "toGridCell": [0, 5]},
        {"sceneName": "Scene1_Farm", "fromGridCell": [9, 5], "toGridCell": [99999, 99999]}]}]})";

class NPCMovementDayTest : public VillagerTest, public ::testing::WithParamInterface<DayCase> {};

TEST_P(NPCMovementDayTest, TheVillagerIsWhereItsScheduleSaysThroughTheDay) {
    const DayCase& c = GetParam();
    Build(SceneName::Scene1_Farm, {2, 2}, kBothWays);
    // The first and last events change scene and the middle one stays in the town, so a single day
    // covers both crossings and a walk within one scene.
    schedule->SetEvents({MakeEvent(7, 0, SceneName::Scene2_Town, {5, 5}),
                         MakeEvent(12, 0, SceneName::Scene2_Town, {8, 8}),
                         MakeEvent(18, 0, SceneName::Scene1_Farm, {2, 2})});
    SetClock(6, 0);
    LoadScene(c.playerScene, /*restoreData*/ true);
    // The clock runs by itself from here on, unlike in the tests above that set each time by hand.
    // The time, the minute events and the movement then all advance through Tick.
    clock->StartTimeFromStoryScript();
    const bool playerInTown = std::string(c.playerScene) == "Scene2_Town";
    // The clock is not set back between checkpoints, so they must be in time order. The frame
    // limit ends the wait if the clock stands still; 20,000 frames of about 8.3 game seconds are
    // some 46 hours, more than any checkpoint needs.
    for (const Checkpoint& point : c.checkpoints) {
        // Frames of 0.1 s: five physics steps and about 8 game seconds each.
        for (int i = 0; i < 20'000 && (clock->TimeInfo().gameHour * 100 + clock->TimeInfo().gameMinute) <
                                          point.hour * 100 + point.minute;
             ++i)
            Tick(1, 0.1);
        SCOPED_TRACE(std::to_string(point.hour) + ":" + std::to_string(point.minute));
        EXPECT_EQ(movement->npcCurrentScene, point.scene);
        EXPECT_EQ(CellOf(), point.cell);
        // Being shown depends on both sides: the villager is hidden on the farm even when the
        // player is in the town, and hidden all day when the player is elsewhere.
        EXPECT_EQ(movement->NpcActiveInScene(), playerInTown && point.scene == SceneName::Scene2_Town);
        EXPECT_EQ(sprite->enabled(), movement->NpcActiveInScene());
    }
}

// Three checkpoints come 30 minutes after an event to leave time for the walk. The first, from (2,
// 2) to (9, 5) and then (0, 5) to (5, 5), is at most 15 moves of 41 seconds, a little over 10
// minutes. The others check that the villager stays put before an event and after the last one.
const std::vector<Checkpoint> kDay = {
    {6, 30, SceneName::Scene1_Farm, {2, 2}},  {7, 30, SceneName::Scene2_Town, {5, 5}},
    {11, 59, SceneName::Scene2_Town, {5, 5}}, {12, 30, SceneName::Scene2_Town, {8, 8}},
    {18, 30, SceneName::Scene1_Farm, {2, 2}}, {23, 0, SceneName::Scene1_Farm, {2, 2}}};

// Both cases share the same checkpoints on purpose: walking in view and being placed out of view
// must bring the villager to the same cells at the same times.
INSTANTIATE_TEST_SUITE_P(Day, NPCMovementDayTest,
                         ::testing::Values(DayCase{"PlayerInTheTown", "Scene2_Town", kDay},
                                           DayCase{"PlayerElsewhere", "Scene5_NorthForest", kDay}),
                         [](const ::testing::TestParamInfo<DayCase>& info) { return std::string(info.param.name); });

}  // namespace
