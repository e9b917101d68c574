#include <gtest/gtest.h>

#include "platform/animation/AnimationFixture.h"
#include "platform/animation/Animator.h"
#include "platform/engine/Content.h"
#include "platform/engine/Log.h"
#include "platform/engine/Time.h"

using namespace engine;
using namespace animationtest;

HOLLOWMERE_REGISTER_STATE_BEHAVIOUR(Tally)

namespace {

class AnimatorTest : public AnimationTest {
protected:
    void TearDown() override {
        Time::SetTimeScale(1);
        AnimationTest::TearDown();
    }
};

}  // namespace

TEST_F(AnimatorTest, EveryParameterKindIsReachedByNameAndByHash) {
    Animator* animator = MakeHero();
    EXPECT_EQ(animator->GetInteger("direction"), -1) << "declared defaults are the starting values";
    EXPECT_FLOAT_EQ(animator->GetFloat(Animator::StringToHash("speed")), 0.5f);

    animator->SetBool("isWalking", true);
    animator->SetInteger("direction", 2);
    animator->SetFloat("speed", 3.5f);
    animator->SetTrigger("chop");
    EXPECT_TRUE(animator->GetBool(Animator::StringToHash("isWalking")));
    EXPECT_EQ(animator->GetInteger(Animator::StringToHash("direction")), 2);
    EXPECT_FLOAT_EQ(animator->GetFloat("speed"), 3.5f);
    EXPECT_TRUE(animator->IsTriggerSet(Animator::StringToHash("chop")));
    animator->ResetTrigger("chop");
    EXPECT_FALSE(animator->IsTriggerSet("chop"));
    EXPECT_EQ(animator->GetInteger("undeclared"), 0) << "an unknown parameter reads as its kind's zero";
}

TEST_F(AnimatorTest, TheStateFollowsTheConditionsAndReportsTheClipItPlays) {
    Animator* animator = MakeHero();
    EXPECT_EQ(State(*animator), "Idle") << "the default state stands before the first frame";
    Tick();
    EXPECT_EQ(Clip(*animator), "Hero/Idle");

    animator->SetBool("isWalking", true);
    Tick();
    EXPECT_EQ(State(*animator), "Walk");
    EXPECT_EQ(Clip(*animator), "Hero/Walk");
    EXPECT_FLOAT_EQ(animator->GetCurrentAnimatorStateInfo(0).length, 0.4f);
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).loop);

    animator->SetBool("isWalking", false);
    Tick();
    EXPECT_EQ(State(*animator), "Idle");
    EXPECT_EQ(animator->GetCurrentAnimatorStateInfo(3).name, "") << "a layer the graph lacks is empty";
}

TEST_F(AnimatorTest, ATriggerIsConsumedByTheTransitionItTakesAndTheActionPlaysOnce) {
    Animator* animator = MakeHero();
    Tick();
    animator->SetTrigger("chop");
    Tick();
    EXPECT_EQ(State(*animator), "Chop");
    EXPECT_FALSE(animator->IsTriggerSet("chop"));

    Tick(24);  // 0.5 s of the chop played
    EXPECT_EQ(State(*animator), "Chop");
    Tick();
    EXPECT_EQ(State(*animator), "Idle") << "the chop hands back once its clip is through";
    Tick(30);
    EXPECT_EQ(State(*animator), "Idle") << "a consumed trigger does not fire again";
}

TEST_F(AnimatorTest, ATriggerWithoutAGraphOrATransitionStaysSetUntilReset) {
    GameObject* plain = GameObject::Create("Plain");
    Animator* animator = plain->AddComponent<Animator>();
    animator->SetTrigger("working");
    Tick(3);
    EXPECT_TRUE(animator->IsTriggerSet("working"));
    ASSERT_EQ(animator->triggerHistory().size(), 1u);
    EXPECT_EQ(animator->triggerHistory().front(), Animator::StringToHash("working"));
}

TEST_F(AnimatorTest, ClipEventsReachTheReceiversOnceForEveryPassOfTheirTime) {
    Animator* animator = MakeHero();
    Tick();
    animator->SetBool("isWalking", true);
    Tick(40);  // 0.8 s: two passes of the walk
    EXPECT_EQ(log->calls, (std::vector<std::string>{"Step", "Step", "Step", "Step"}));

    log->calls.clear();
    animator->SetBool("isWalking", false);
    animator->SetTrigger("chop");
    LogCapture capture;
    Tick(40);
    EXPECT_EQ(log->calls, (std::vector<std::string>{"Hit", "Done"}))
        << "a one-shot clip's events, its last one included";
    EXPECT_EQ(capture.Count(LogLevel::Warning), 1) << "an event nobody takes is reported once";
    EXPECT_TRUE(capture.Contains("Ignored"));

    animator->SetTrigger("chop");
    Tick(40);
    EXPECT_EQ(capture.Count(LogLevel::Warning), 1);
}

TEST_F(AnimatorTest, StateBehavioursAreToldOfEnteringEachFrameAndLeaving) {
    Animator* animator = MakeHero();
    Tick();
    animator->SetTrigger("chop");
    Tick(2);
    EXPECT_EQ(Tally::told, (std::vector<std::string>{"t enter Chop", "t update Chop", "t update Chop"}));
    Tick(30);
    EXPECT_EQ(Tally::told.back(), "t exit Chop");
    ASSERT_NE(animator->GetBehaviour<Tally>(), nullptr);
    EXPECT_EQ(animator->GetBehaviour<Tally>()->label, "t") << "the behaviour reads its fields from the graph";

    Animator* other = MakeHero("Other");
    EXPECT_NE(other->GetBehaviour<Tally>(), animator->GetBehaviour<Tally>()) << "each animator has its own";
}

TEST_F(AnimatorTest, PausedTimeNeitherPlaysTheClipNorRepeatsItsFirstEvents) {
    Content::RegisterResource("Animations/Bell", R"({"clips": [{"name": "Ring", "length": 1, "loop": true,
        "events": [{"time": 0, "function": "Ring"}]}]})");
    Content::RegisterResource("Animators/Bell", R"({"layers": [{"states": [{"name": "Ring", "clip": "Bell/Ring"}]}]})");
    GameObject* bell = GameObject::Create("Bell");
    auto* rings = bell->AddComponent<EventLog>();
    Animator* animator = bell->AddComponent<Animator>();
    animator->SetRuntimeAnimatorController(AnimatorController::Load("Bell"));

    Time::SetTimeScale(0);
    Tick(5);
    EXPECT_EQ(rings->calls.size(), 1u) << "the first moment's event comes once, not every paused frame";
    EXPECT_FLOAT_EQ(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0);
    Time::SetTimeScale(1);
    Tick(55);
    EXPECT_EQ(rings->calls.size(), 2u) << "and once more on the next pass";
}

TEST_F(AnimatorTest, ATinyLoopingClipSendsABoundedNumberOfEventsAFrame) {
    Content::RegisterResource("Animations/Buzz", R"({"clips": [{"name": "Buzz", "length": 0.000001, "loop": true,
        "events": [{"time": 0, "function": "Buzz"}]}]})");
    Content::RegisterResource("Animators/Buzz", R"({"layers": [{"states": [{"name": "Buzz", "clip": "Buzz/Buzz"}]}]})");
    GameObject* buzzer = GameObject::Create("Buzzer");
    auto* buzzes = buzzer->AddComponent<EventLog>();
    buzzer->AddComponent<Animator>()->SetRuntimeAnimatorController(AnimatorController::Load("Buzz"));
    Tick();
    EXPECT_GT(buzzes->calls.size(), 0u);
    EXPECT_LE(buzzes->calls.size(), 8u);
}

TEST_F(AnimatorTest, ContentNamesTheGraphAndPlayingAStateByNameEntersIt) {
    Content::RegisterTemplate("Hero", R"({"name": "Hero", "components": [
        {"type": "Animator", "controller": "Hero", "logStateChanges": true}]})");
    LogCapture capture;
    Animator* animator = Instantiate("Hero")->GetComponent<Animator>();
    Tick();
    ASSERT_NE(animator->runtimeAnimatorController(), nullptr);
    EXPECT_TRUE(capture.Contains("Animator Hero(Clone): Idle"));

    EXPECT_TRUE(animator->Play("Walk"));
    EXPECT_EQ(State(*animator), "Walk");
    EXPECT_TRUE(capture.Contains("Animator Hero(Clone): Walk"));
    EXPECT_FALSE(animator->Play("Swim"));
    EXPECT_EQ(State(*animator), "Walk");
    EXPECT_EQ(capture.Count(LogLevel::Error), 1);
}

namespace {

// Swaps its animator's graph from inside the clip event "Hit".
class GraphSwapper : public Component, public AnimationEventReceiver {
public:
    bool OnAnimationEvent(const AnimationEvent& e) override {
        if (e.functionName != "Hit") return false;
        GetComponent<Animator>()->SetRuntimeAnimatorController(AnimatorController::Load("Still"));
        return true;
    }
};

}  // namespace

TEST_F(AnimatorTest, AGraphSwappedByAClipEventTakesOverOnceTheFrameIsDone) {
    Content::RegisterResource("Animators/Still", R"({"layers": [{"states": [{"name": "Stand", "clip": "Hero/Idle"}]},
                                                                {"states": [{"name": "Wave"}]}]})");
    Animator* animator = MakeHero();
    animator->gameObject().AddComponent<GraphSwapper>();
    Tick();
    animator->SetTrigger("chop");
    Tick(12);
    EXPECT_EQ(State(*animator), "Chop") << "the event comes at a quarter second";
    Tick();
    EXPECT_EQ(State(*animator), "Stand");
    EXPECT_EQ(animator->layerCount(), 2);
    EXPECT_EQ(Tally::told.back(), "t update Chop") << "the old state finished its frame";
}
