/*
 * Follows a movement record from the event handler through the control into the animator's
 * parameters. The first group uses a bare animator, where numbers, bools and fired triggers can be
 * read back undisturbed. The last two cases send the same events to the full character and tick
 * it, to show that its graphs turn those parameters into the right states.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/events/EventHandler.h"
#include "platform/engine/Log.h"
#include "player/animation/CharacterFixture.h"
#include "player/animation/MovementAnimationParameterControl.h"
#include "player/movement/MovementInfo.h"

using namespace engine;
using animationtest::CharacterTest;

namespace {

// A part animator without a graph: it keeps every parameter it is given, and nothing consumes
// its triggers.
class ParameterControlTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        GameObject* part = GameObject::Create("Base");
        animator = part->AddComponent<Animator>();
        control = part->AddComponent<MovementAnimationParameterControl>();
        record.Reset();
    }

    // The history holds name hashes and keeps growing until it is cleared, so expected triggers
    // are compared through StringToHash.
    std::vector<int> Fired() const { return animator->triggerHistory(); }

    Animator* animator = nullptr;
    MovementAnimationParameterControl* control = nullptr;
    MovementInfo record;
};

// Pairs a trigger with the record field that should fire it; the member pointer lets one loop set
// any of the fields.
struct TriggerCase {
    const char* trigger;
    bool MovementInfo::*flag;
};

// Trigger and field share their name except in the first row, where useSword fires "sword".
const TriggerCase kTriggers[] = {
    {"sword", &MovementInfo::useSword},
    {"isUsingToolRight", &MovementInfo::isUsingToolRight},
    {"isUsingToolLeft", &MovementInfo::isUsingToolLeft},
    {"isUsingToolUp", &MovementInfo::isUsingToolUp},
    {"isUsingToolDown", &MovementInfo::isUsingToolDown},
    {"isLiftingToolRight", &MovementInfo::isLiftingToolRight},
    {"isLiftingToolLeft", &MovementInfo::isLiftingToolLeft},
    {"isLiftingToolUp", &MovementInfo::isLiftingToolUp},
    {"isLiftingToolDown", &MovementInfo::isLiftingToolDown},
    {"isSwingingToolRight", &MovementInfo::isSwingingToolRight},
    {"isSwingingToolLeft", &MovementInfo::isSwingingToolLeft},
    {"isSwingingToolUp", &MovementInfo::isSwingingToolUp},
    {"isSwingingToolDown", &MovementInfo::isSwingingToolDown},
    {"idleRight", &MovementInfo::idleRight},
    {"idleLeft", &MovementInfo::idleLeft},
    {"idleUp", &MovementInfo::idleUp},
    {"idleDown", &MovementInfo::idleDown},
    {"sow", &MovementInfo::sow},
    {"pullUp", &MovementInfo::pullUp},
    {"fishingRod", &MovementInfo::fishingRod},
    {"fishingStop", &MovementInfo::fishingStop},
    {"fishingFail", &MovementInfo::fishingFail},
};

}  // namespace

TEST_F(ParameterControlTest, EveryRecordReachesTheAnimatorsNumbersAndBools) {
    struct Case {
        const char* what;
        std::function<void(MovementInfo&)> set;
        int direction, actionIndex;
        bool walking, running, dashing, eating, holding, reel, sitting;
    };
    // Opposite directions are each other's negatives: up is 1 and down -1, right 2 and left -2,
    // with 0 for none. A reset record faces down and has action index -1, which is why -1 fills
    // both columns in most rows.
    const Case cases[] = {
        {"a reset record", [](MovementInfo&) {}, -1, -1, false, false, false, false, false, false, false},
        {"walking right", [](MovementInfo& m) { m.isWalking = true, m.direction = Direction::Right; }, 2, -1, true,
         false, false, false, false, false, false},
        {"running up", [](MovementInfo& m) { m.isRunning = true, m.direction = Direction::Up; }, 1, -1, false, true,
         false, false, false, false, false},
        {"dashing left", [](MovementInfo& m) { m.dash = true, m.direction = Direction::Left; }, -2, -1, false, false,
         true, false, false, false, false},
        {"eating", [](MovementInfo& m) { m.isEating = true; }, -1, -1, false, false, false, true, false, false, false},
        {"holding a long press, second action", [](MovementInfo& m) { m.holding = true, m.actionIndex = 2; }, -1, 2,
         false, false, false, false, true, false, false},
        {"reeling, facing nowhere", [](MovementInfo& m) { m.reel = true, m.direction = Direction::None; }, 0, -1, false,
         false, false, false, false, true, false},
        {"seated", [](MovementInfo& m) { m.sitOnChair = true; }, -1, -1, false, false, false, false, false, false,
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Only the record is reset, not the animator. After "walking right" the animator holds
        // isWalking as true, so "running up" passes only if the control writes false values too.
        record.Reset();
        c.set(record);
        EventHandler::CallMovementEvent(record);
        EXPECT_EQ(animator->GetInteger("direction"), c.direction);
        EXPECT_EQ(animator->GetInteger("actionIndex"), c.actionIndex);
        EXPECT_EQ(animator->GetBool("isWalking"), c.walking);
        EXPECT_EQ(animator->GetBool("isRunning"), c.running);
        EXPECT_EQ(animator->GetBool("isDashing"), c.dashing);
        EXPECT_EQ(animator->GetBool("isEating"), c.eating);
        EXPECT_EQ(animator->GetBool("holding"), c.holding);
        EXPECT_EQ(animator->GetBool("reel"), c.reel);
        EXPECT_EQ(animator->GetBool("sitOnChair"), c.sitting);
        // The history isn't cleared between cases, so a trigger fired by an earlier record would
        // still show.
        EXPECT_TRUE(Fired().empty()) << "no trigger without its flag";
    }
}

TEST_F(ParameterControlTest, EachFlagFiresItsOwnTriggerAndTheIdleAndCarryFlagsStayOut) {
    for (const TriggerCase& c : kTriggers) {
        SCOPED_TRACE(c.trigger);
        // The animator lives on through the loop; without this the second pass would see two
        // hashes.
        animator->ClearTriggerHistory();
        record.Reset();
        record.*c.flag = true;
        // Set alongside every flag: the exact one-element comparison below then shows that neither
        // of them fires a trigger of its own.
        record.isIdle = true;
        record.isCarrying = true;
        EventHandler::CallMovementEvent(record);
        EXPECT_EQ(Fired(), (std::vector<int>{Animator::StringToHash(c.trigger)}));
    }
    EXPECT_FALSE(animator->GetBool("isIdle"));
    EXPECT_FALSE(animator->GetBool("isCarrying"));
}

TEST_F(ParameterControlTest, ATriggerFiresInItsFrameOnlyAndIsNeverClearedByTheRecord) {
    record.isUsingToolDown = true;
    EventHandler::CallMovementEvent(record);
    // Drops the tool flag, so the second event carries no trigger. The history must stay at one
    // entry, and the trigger itself stays set because no graph is there to consume it.
    record.ResetKeepingDirection();
    EventHandler::CallMovementEvent(record);
    EXPECT_EQ(Fired(), (std::vector<int>{Animator::StringToHash("isUsingToolDown")}));
    EXPECT_TRUE(animator->IsTriggerSet("isUsingToolDown")) << "the animator consumes it, not the next record";
}

TEST_F(ParameterControlTest, EnteringFishingOrTheRodsStepResetsALeftOverFailure) {
    record.fishingFail = true;
    EventHandler::CallMovementEvent(record);
    // The failure is still pending from the event above, and a change to another mode must leave
    // it alone.
    EventHandler::CallGameModeChanged(GameMode::Default);
    EXPECT_TRUE(animator->IsTriggerSet("fishingFail")) << "only the Fishing mode resets it";
    EventHandler::CallGameModeChanged(GameMode::Fishing);
    EXPECT_FALSE(animator->IsTriggerSet("fishingFail"));

    EventHandler::CallGameModeChanged(GameMode::Fishing);
    EXPECT_FALSE(animator->IsTriggerSet("fishingFail")) << "entering Fishing without a failure before is harmless";

    // The record still has fishingFail set, so sending it again raises the trigger anew for the
    // second way of resetting it.
    EventHandler::CallMovementEvent(record);
    EventHandler::CallFishingRodDoBeforeToolAnimationEnded();
    EXPECT_FALSE(animator->IsTriggerSet("fishingFail"));
}

TEST_F(ParameterControlTest, ADisabledControlHearsNothing) {
    control->SetEnabled(false);
    record.isWalking = true;
    record.sow = true;
    EventHandler::CallMovementEvent(record);
    EXPECT_FALSE(animator->GetBool("isWalking"));
    EXPECT_TRUE(Fired().empty());

    // A second subscription would make the sow flag fire twice for one event, giving a history of
    // 2 instead of 1. The size of 1 also shows that the event sent while disabled isn't replayed.
    control->SetEnabled(true);
    control->SetEnabled(true);
    EventHandler::CallMovementEvent(record);
    EXPECT_EQ(Fired().size(), 1u) << "enabled twice, subscribed once";
}

TEST_F(CharacterTest, TheBodyWalksUsesItsToolOnceAndStepsAudibly) {
    MovementInfo record;
    record.Reset();
    // Lets the components start before the first event is sent.
    Tick();
    record.isWalking = true;
    record.direction = Direction::Right;
    EventHandler::CallMovementEvent(record);
    Tick();
    EXPECT_EQ(State(*base), "WalkRight");
    EXPECT_EQ(State(*tool), "WalkRight");

    LogCapture capture;
    // Long enough for the walking clip to raise its footstep events; one without a receiver would
    // be logged with the text checked below.
    Tick(30);
    EXPECT_FALSE(capture.Contains("no component takes")) << "the walking clip's footsteps have their receiver";

    // Clears the walking flag but keeps the direction at right, which later decides that the body
    // comes to rest in IdleRight.
    record.ResetKeepingDirection();
    record.isUsingToolRight = true;
    EventHandler::CallMovementEvent(record);
    Tick();
    EXPECT_EQ(State(*base), "UsingToolRight");
    // Sends a record without the tool flag, as the next frame would, so the use isn't triggered
    // again while the ticks below play it out.
    record.ResetKeepingDirection();
    EventHandler::CallMovementEvent(record);
    Tick(25);
    EXPECT_EQ(State(*base), "IdleRight") << "the tool use plays once, then the body stands facing its way";
}

TEST_F(CharacterTest, TheBodySitsWhileTheRecordSaysSoAndStandsFacingItsWay) {
    MovementInfo record;
    record.Reset();
    Tick();
    // A bool rather than a trigger, so the pose lasts as long as records carry it, here over
    // several ticks.
    record.sitOnChair = true;
    record.direction = Direction::Left;
    EventHandler::CallMovementEvent(record);
    Tick(3);
    EXPECT_EQ(State(*base), "SitOnChair");
    // Only the seat flag changes; the direction is still left, so the body gets up into IdleLeft.
    record.sitOnChair = false;
    EventHandler::CallMovementEvent(record);
    Tick();
    EXPECT_EQ(State(*base), "IdleLeft");
}
