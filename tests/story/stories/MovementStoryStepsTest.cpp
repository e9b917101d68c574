/*
 * Checks the story steps that move someone: characters between two markers, the boss, the pelican,
 * the player, and the step that picks a meeting spot. Each step is made on its own object, started
 * by hand and ticked until it raises StepFinished, which a small recorder counts and times. The
 * walker's position and animator values then show where it stopped and in what pose. Times are
 * measured in physics steps, not real time. A step may finish inside StartStep, so the recorder is
 * always subscribed before the start.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/constants/Constants.h"
#include "core/types/GameMode.h"
#include "platform/animation/Animator.h"
#include "platform/engine/Content.h"
#include "platform/engine/Log.h"
#include "platform/engine/Time.h"
#include "player/input/InputCategories.h"
#include "story/stories/MovementStorySteps.h"
#include "story/stories/PlayerStorySteps.h"
#include "story/stories/StorySteps.h"
#include "support/PlayerScene.h"

using namespace engine;
using namespace BrindleMark;
using namespace BrindleMark::Story;

namespace {

// Counts a step's finish and notes the physics time it came at.
struct Finish {
    int count = 0;
    // Negative until the first report, so it cannot be mistaken for a finish at time zero.
    double at = -1;
    void Finished() {
        ++count;
        // The time is the step count multiplied by the current step length. Changing that length
        // rescales the whole clock: 100 steps are 2 seconds at 0.02 but 5 at 0.05. Two times can
        // be compared only if the length stayed the same between them.
        at = Time::fixedStepCount() * static_cast<double>(Time::fixedDeltaTime());
    }
};

class WalkTest : public testsupport::PlayerSceneTest {
protected:
    // A walker with an animator, and its two markers.
    void SetUp() override {
        // The base scene comes first, then the walker. The steps under test find the walker by its
        // name, so that name has to match the one they are given.
        PlayerSceneTest::SetUp();
        walker = GameObject::Create("Walker");
        animator = walker->AddComponent<Animator>();
        from = GameObject::Create("From");
        to = GameObject::Create("To");
    }
    void Markers(Vector3 start, Vector3 end) {
        from->transform().SetPosition(start);
        to->transform().SetPosition(end);
    }
    // The recorder is subscribed by address, so it must stay alive for as long as the step can
    // still report.
    template <class Step>
    Step* Make(Finish& finish) {
        auto* step = GameObject::Create("Step")->AddComponent<Step>();
        step->StepFinished.Subscribe(&finish, &Finish::Finished);
        return step;
    }
    // Fills in a complete character walk from the markers as they are placed at that moment. The
    // walker and its animator are given by name, the markers as objects.
    StoryStepMoveCharacterFromOnePointToOther* Character(Finish& finish, float speed, float timeout = 10) {
        auto* step = Make<StoryStepMoveCharacterFromOnePointToOther>(finish);
        step->charStartPosition = from;
        step->charEndPosition = to;
        step->transformToMove = "Walker";
        step->bossAnimator = "Walker";
        step->speed = speed;
        step->movementTimeout = timeout;
        return step;
    }
    // Returns at once if the step already finished in its start. The limit keeps a walk that never
    // ends from hanging the test; the caller then sees a count of 0.
    static void TickUntil(const Finish& finish, int maxSteps) {
        for (int i = 0; i < maxSteps && finish.count == 0; ++i) Tick();
    }
    double Now() const { return Time::fixedStepCount() * static_cast<double>(Time::fixedDeltaTime()); }
    // Both flags are checked, because an animator with idle and walking set together would not be
    // standing still.
    bool Idle() const { return animator->GetBool(Constants::idle) && !animator->GetBool(Constants::isWalking); }
    Direction Facing() const { return static_cast<Direction>(animator->GetInteger(Constants::directionInput)); }
    Vector3 At() const { return walker->transform().position(); }

    GameObject* walker = nullptr;
    Animator* animator = nullptr;
    GameObject* from = nullptr;
    GameObject* to = nullptr;
};

}  // namespace

// Each case is one complete walk, checked for its duration, final position, pose, facing and a
// single report.
TEST_F(WalkTest, ACharacterWalksTheLineFacingItsWayAndStandsIdleOnTheMarker) {
    struct Case {
        Vector3 start, end;
        float speed, physicsStep;
        Direction facing;
        double lastedAtLeast, lastedAtMost;
    };
    // The bounds follow from length divided by speed: the first line is about 3.16 long and takes
    // that many seconds at speed 1, the second about 1.41. An exact diagonal faces sideways, and a
    // walk of no length faces right. The downward walk of 3 may end slightly early, since coming
    // close to the marker already counts as arriving.
    const Case cases[] = {
        {{0, 0, 0}, {3, 1, 0}, 1, 0.02f, Direction::Right, 3.1, 3.2},
        {{0, 0, 0}, {-1, -1, 0}, 1, 0.02f, Direction::Left, 1.35, 1.45},
        {{2, 2, 0}, {2, 2, 0}, 1, 0.02f, Direction::Right, 0, 0},
        {{0, 0, 0}, {0, -3, 0}, 1, 0.02f, Direction::Down, 2.9, 3.0},
        // Moves of 0.3 and 0.25, far over twice the arrival distance.
        {{0, 0, 0}, {0, 2.9f, 0}, 15, 0.02f, Direction::Up, 0.15, 0.25},
        {{0, 0, 0}, {5, 0, 0}, 5, 0.05f, Direction::Right, 0.9, 1.1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "to (" << c.end.x << ", " << c.end.y << ") at " << c.speed);
        // The step length has to be set before the starting time is taken, since both times are
        // computed from it.
        Time::SetFixedDeltaTime(c.physicsStep);
        Markers(c.start, c.end);
        Finish finish;
        const double began = Now();
        Character(finish, c.speed)->StartStep();
        TickUntil(finish, 2000);
        ASSERT_EQ(finish.count, 1);
        // The small allowance absorbs floating-point error in the subtraction, which matters most
        // for the case that must last exactly 0.
        EXPECT_GE(finish.at - began + 1e-6, c.lastedAtLeast);
        EXPECT_LE(finish.at - began - 1e-6, c.lastedAtMost);
        // The comparison is exact, so arriving must place the walker on the marker and not merely
        // near it.
        EXPECT_EQ(At(), c.end) << "it stops on the marker";
        EXPECT_TRUE(Idle());
        EXPECT_EQ(Facing(), c.facing);
        // A few more ticks would reveal a finished walk that keeps checking its distance and
        // reports again.
        Tick(3);
        EXPECT_EQ(finish.count, 1) << "it reports once";
    }
    // The step length is global and the last case leaves it at 0.05, so it is put back for the
    // tests that follow.
    Time::SetFixedDeltaTime(0.02f);
}

TEST_F(WalkTest, OnePointEndsInTheStartAndAWalkThatGetsNowhereStopsAtItsTimeoutIdle) {
    Markers({1, 1, 0}, {1, 1, 0});
    Finish same;
    Character(same, 1)->StartStep();
    // No tick has run yet, so the report must have come from inside StartStep.
    EXPECT_EQ(same.count, 1);
    EXPECT_EQ(Facing(), Direction::Right);

    Markers({0, 0, 0}, {4, 0, 0});
    Finish stuck;
    const double began = Now();
    // With speed 0 the marker can never be reached, and only the timeout of 1.5 seconds can end
    // the step. Giving up still puts the walker into its idle pose.
    Character(stuck, 0, 1.5f)->StartStep();
    TickUntil(stuck, 500);
    ASSERT_EQ(stuck.count, 1);
    EXPECT_NEAR(stuck.at - began, 1.5, 0.05);
    EXPECT_EQ(At(), (Vector3{0, 0, 0}));
    EXPECT_TRUE(Idle());
}

// At 0.2 the boss covers about 1.4 of the 5 units in seven seconds and is cut off. At 2.0 he needs
// 2.5 seconds and arrives. The seven seconds belong to the step itself; nothing here sets them.
TEST_F(WalkTest, TheBossLeavingForSevenSecondsIsLeftWalkingAndOneThatArrivesStandsIdleFacingUp) {
    Markers({0, 0, 0}, {0, 5, 0});
    for (const float speed : {0.2f, 2.0f}) {
        SCOPED_TRACE(speed);
        Finish finish;
        auto* step = Make<StoryStepBossGoesOutOfRoom>(finish);
        step->startTransform = from;
        step->finishTransform = to;
        step->transformToMove = "Walker";
        step->bossAnimator = "Walker";
        step->speed = speed;
        const double began = Now();
        step->StartStep();
        TickUntil(finish, 1000);
        ASSERT_EQ(finish.count, 1);
        EXPECT_EQ(Facing(), Direction::Up);
        // Unlike the character walk, running out of time here leaves the walking pose on and the
        // walker short of the marker.
        if (speed < 1) {
            EXPECT_NEAR(finish.at - began, 7.0, 0.05);
            EXPECT_TRUE(animator->GetBool(Constants::isWalking));
            EXPECT_LT(At().y, 5.0f);
        } else {
            EXPECT_TRUE(Idle());
            EXPECT_EQ(At(), (Vector3{0, 5, 0}));
        }
    }
}

// At 20 units a second and 0.02 seconds a step, each move is 0.4 long, and no whole number of
// those covers the 3.7 to go. A walk that waited to land close to the marker could step over it,
// so arrival has to handle the overshoot.
TEST_F(WalkTest, WalksWithoutALimitArriveWithLongMoves) {
    Markers({0, 4, 0}, {0, 0.3f, 0});
    Finish boss;
    auto* intoRoom = Make<StoryStepBossGoesToTheRoom>(boss);
    intoRoom->startTransform = from;
    intoRoom->finishTransform = to;
    intoRoom->transformToMove = "Walker";
    intoRoom->bossAnimator = "Walker";
    intoRoom->speed = 20;
    intoRoom->StartStep();
    TickUntil(boss, 100);
    ASSERT_EQ(boss.count, 1);
    EXPECT_EQ(At(), (Vector3{0, 0.3f, 0}));
    EXPECT_TRUE(Idle());
    EXPECT_EQ(Facing(), Direction::Down);

    Markers({0, 0, 0}, {3.33f, 1.1f, 0});
    Finish pelican;
    auto* flight = Make<StoryStepPelicanFliesToWindow>(pelican);
    flight->startTransform = from;
    flight->finishTransform = to;
    flight->transformToMove = "Walker";
    flight->pelicanAnimator = "Walker";
    flight->speed = 7;
    flight->StartStep();
    // The flight pose is set by the start itself, before any tick, and has to be undone on
    // arrival.
    EXPECT_TRUE(animator->GetBool("isFast"));
    EXPECT_EQ(animator->GetFloat("speed"), 1.0f);
    TickUntil(pelican, 100);
    ASSERT_EQ(pelican.count, 1);
    EXPECT_EQ(At(), (Vector3{3.33f, 1.1f, 0}));
    EXPECT_FALSE(animator->GetBool("isFast"));
    EXPECT_EQ(animator->GetFloat("speed"), 0.0f);
}

// A step that cannot do its work still reports its finish, or the story waiting for it would stand
// still. The error in the log is the only sign of the missing markers.
TEST_F(WalkTest, AWalkWithoutItsMarkersIsLoggedAndGoesOn) {
    LogCapture log;
    Finish finish;
    auto* step = Make<StoryStepBossGoesToTheRoom>(finish);
    step->transformToMove = "Walker";
    step->StartStep();
    EXPECT_EQ(finish.count, 1);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "a marker or the object to move is missing"));
}

TEST_F(WalkTest, ThePlayerCloseToTheMarkerFinishesInTheStartWithControlsBack) {
    GameObject* marker = GameObject::Create("Marker");
    // 0.04 away is close enough to count as there, so the step ends in its start and the controls
    // are back without a tick in between.
    marker->transform().SetPosition(player->GetCharacterPivotPosition() + Vector3{0.04f, 0, 0});
    Finish finish;
    auto* step = Make<StoryStepMovePlayerToThePoint>(finish);
    step->transformToMove = marker;
    step->StartStep();
    EXPECT_EQ(finish.count, 1);
    EXPECT_EQ(player->GetInputCategories()->CurrentGameMode(), GameMode::Default);
}

TEST_F(WalkTest, ThePlayerWalksToTheMarkerAndAStoryCutShortGivesTheControlsBack) {
    GameObject* marker = GameObject::Create("Marker");
    marker->transform().SetPosition(player->GetCharacterPivotPosition() + Vector3{1.5f, 0, 0});
    Finish finish;
    auto* step = Make<StoryStepMovePlayerToThePoint>(finish);
    step->transformToMove = marker;
    step->StartStep();
    // The player's own input is locked out for the length of the walk, which is why every way of
    // ending it has to restore the default mode.
    EXPECT_EQ(player->GetInputCategories()->CurrentGameMode(), GameMode::PlayerControlledByAI);
    TickUntil(finish, 600);
    ASSERT_EQ(finish.count, 1);
    // The body still takes the physics step it was set on when the walk saw it arrive.
    EXPECT_LE(Vector3::Distance(player->GetCharacterPivotPosition(), marker->transform().position()), 0.15f);
    EXPECT_EQ(player->GetInputCategories()->CurrentGameMode(), GameMode::Default);
    // The position must not change over the next ticks: a speed left on the body would carry the
    // player on after the step has finished.
    const Vector3 stopped = player->GetCharacterPivotPosition();
    Tick(5);
    EXPECT_EQ(player->GetCharacterPivotPosition(), stopped) << "the player stands where the walk ended";

    // Cut short: the story object goes while the player is on the way.
    marker->transform().SetPosition(player->GetCharacterPivotPosition() + Vector3{-3, 0, 0});
    // Here the step sits in a story object, and nobody calls its start by hand: the story begins
    // to run it during the ticks after it is created.
    Content::RegisterTemplate("Walk", R"({"name": "Walk", "components": [{"type": "StorySteps"}],
        "children": [{"name": "Marker"}, {"name": "Go", "components": [
            {"type": "StoryStepMovePlayerToThePoint", "transformToMove": "Marker"}]}]})");
    GameObject* story = Instantiate("Walk");
    // The template gives its marker no position, so it is placed before the first tick lets the
    // walk begin.
    story->FindChild("Marker")->transform().SetPosition(marker->transform().position());
    Tick(5);
    // Confirms that the player really is on the way; otherwise the default mode found at the end
    // would prove nothing.
    ASSERT_EQ(player->GetInputCategories()->CurrentGameMode(), GameMode::PlayerControlledByAI);
    // The step never reaches its finish, so the controls must come back through the removal of the
    // object. The tick after it gives that removal time to take effect.
    Destroy(story);
    Tick();
    EXPECT_EQ(player->GetInputCategories()->CurrentGameMode(), GameMode::Default);
}

// Each entry ties a candidate spot to the mayor's two points, the player's place and a look
// direction. The choosing step writes the entry nearest the player into four other steps, which
// must happen before those steps start.
TEST_F(WalkTest, TheMeetingMovesToTheSpotNearestThePlayer) {
    Content::RegisterTemplate("Meeting", R"({"name": "Meeting", "children": [
        {"name": "Near1"}, {"name": "Near2"}, {"name": "Near3"},
        {"name": "In1"}, {"name": "In2"}, {"name": "In3"}, {"name": "Out1"}, {"name": "Out2"}, {"name": "Out3"},
        {"name": "Stand1"}, {"name": "Stand2"}, {"name": "Stand3"},
        {"name": "MayorComes", "components": [{"type": "StoryStepMoveCharacterFromOnePointToOther"}]},
        {"name": "MayorGoes", "components": [{"type": "StoryStepMoveCharacterFromOnePointToOther"}]},
        {"name": "PlayerGoes", "components": [{"type": "StoryStepMovePlayerToThePoint"}]},
        {"name": "PlayerLooks", "components": [{"type": "StoryStepSetLookDirection"}]},
        {"name": "Choose", "components": [{"type": "StoryStepChangeReferencesForMayorFirstMeetOnFarm",
          "mayor": "MayorComes", "mayorGoesBack": "MayorGoes", "playerMoveToPoint": "PlayerGoes",
          "setLookDirection": "PlayerLooks", "referencesInfo": [
            {"closestTransformCandidates": "Near1", "mayorStartPointTransform": "In1", "mayorEndPointTransform": "Out1",
             "playerTargetPosition": "Stand1", "playerDirection": "Up"},
            {"closestTransformCandidates": "Near2", "mayorStartPointTransform": "In2", "mayorEndPointTransform": "Out2",
             "playerTargetPosition": "Stand2", "playerDirection": "Left"},
            {"closestTransformCandidates": "Near3", "mayorStartPointTransform": "In3", "mayorEndPointTransform": "Out3",
             "playerTargetPosition": "Stand3", "playerDirection": "Right"}]}]},
        {"name": "ChooseNothing", "components": [{"type": "StoryStepChangeReferencesForMayorFirstMeetOnFarm",
          "mayor": "MayorComes", "playerMoveToPoint": "PlayerGoes", "referencesInfo": []}]}]})");
    GameObject* meeting = Instantiate("Meeting");
    const Vector3 pivot = player->GetCharacterPivotPosition();
    // The spots lie 5, 1 and 4 units from the player, so the second is nearest. Being neither
    // first nor last in the list, it cannot be picked by accident of order.
    meeting->FindChild("Near1")->transform().SetPosition(pivot + Vector3{5, 0, 0});
    meeting->FindChild("Near2")->transform().SetPosition(pivot + Vector3{0, 1, 0});
    meeting->FindChild("Near3")->transform().SetPosition(pivot + Vector3{-4, 0, 0});
    // The lookup returns the base type and the casts below are unchecked, so each name must belong
    // to a child carrying exactly that step.
    auto step = [&](const char* name) { return meeting->FindChild(name)->GetComponent<StoryStep>(); };
    auto* comes = static_cast<StoryStepMoveCharacterFromOnePointToOther*>(step("MayorComes"));
    auto* goes = static_cast<StoryStepMoveCharacterFromOnePointToOther*>(step("MayorGoes"));
    auto* walks = static_cast<StoryStepMovePlayerToThePoint*>(step("PlayerGoes"));
    auto* looks = static_cast<StoryStepSetLookDirection*>(step("PlayerLooks"));

    Finish finish;
    step("Choose")->StepFinished.Subscribe(&finish, &Finish::Finished);
    step("Choose")->StartStep();
    EXPECT_EQ(finish.count, 1);
    EXPECT_EQ(comes->charStartPosition.get(), meeting->FindChild("In2"));
    EXPECT_EQ(comes->charEndPosition.get(), meeting->FindChild("Out2"));
    // The way back uses the same two points in reverse: from Out2 to In2.
    EXPECT_EQ(goes->charStartPosition.get(), meeting->FindChild("Out2"));
    EXPECT_EQ(goes->charEndPosition.get(), meeting->FindChild("In2"));
    EXPECT_EQ(walks->transformToMove.get(), meeting->FindChild("Stand2"));
    EXPECT_EQ(looks->direction, Direction::Left);

    // This chooser has an empty list and names only two of the four steps. It must finish all the
    // same, log a single warning and leave the references chosen before as they were.
    LogCapture log;
    Finish none;
    step("ChooseNothing")->StepFinished.Subscribe(&none, &Finish::Finished);
    step("ChooseNothing")->StartStep();
    EXPECT_EQ(none.count, 1);
    EXPECT_EQ(comes->charStartPosition.get(), meeting->FindChild("In2")) << "no spot changes nothing";
    EXPECT_EQ(walks->transformToMove.get(), meeting->FindChild("Stand2"));
    EXPECT_EQ(log.Count(LogLevel::Warning), 1u);
}
