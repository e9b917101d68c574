/*
 * Follows a fishing bob from a fish's first bite to the hook or to the bite running out.
 * FishStartedBiting ties a fish to a resting bob and announces how long the bite lasts; each
 * FixedUpdate then uses up some of that time and looks at the player's reel flag. Reeling in time
 * hooks the fish, otherwise the bob lets it go. Some tests call FixedUpdate by hand to count exact
 * steps, while the test of the exclamation mark runs whole frames with Tick, since its sounds are
 * counted by frame.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "core/utils/TriggerSensor.h"
#include "platform/audio/AudioPlayback.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "player/fishing/FishingBob.h"
#include "player/water/Fish.h"
#include "player/water/FishInfo.h"
#include "tests/player/fishing/FishingFixture.h"

namespace {

using BrindleMark::Water::Fish;
using BrindleMark::Water::FishInfo;

// Outside any test object because a plain function receives the event; -1 means that no bite was
// announced.
float lastBite = -1;
void OnBite(float duration) {
    lastBite = duration;
}

// A resting bob in the player's scene and fish of a kind whose bites last exactly `bite`.
class FishingBobTest : public fishingtest::FishingSceneTest {
protected:
    void SetUp() override {
        FishingSceneTest::SetUp();
        lastBite = -1;
    }
    // Passing false for resting leaves out Stop, so the bob counts as still in flight and takes no
    // fish.
    FishingBob* MakeBob(engine::Vector2 at, bool resting = true) {
        engine::GameObject* object = engine::GameObject::Create("Bob");
        object->SetTag("Bob");
        object->transform().SetPosition(at);
        // Without gravity the bob stays where it was put while frames run.
        object->AddComponent<engine::Rigidbody2D>()->SetGravityScale(0);
        object->AddComponent<engine::CircleCollider2D>()->SetIsTrigger(true);
        FishingBob* bob = object->AddComponent<FishingBob>();
        if (resting) bob->Stop();
        return bob;
    }
    Fish* MakeFish(engine::Vector2 at, float bite) {
        auto kind = std::make_shared<FishInfo>();
        kind->name = "Dace";
        // Equal limits leave no room for chance, so the tests can count steps against the exact
        // time.
        kind->minTimeBiting = bite;
        kind->maxTimeBiting = bite;
        engine::GameObject* object = engine::GameObject::Create("Fish");
        object->transform().SetPosition(at);
        Fish* fish = object->AddComponent<Fish>();
        // Builds a child object with a trigger collider and a sensor on it. The fish gets two, one
        // for seeing and one for biting, both assigned before its Init.
        auto sensor = [object](const char* name) {
            engine::GameObject* child = engine::GameObject::Create(name);
            child->SetParent(object, false);
            child->AddComponent<engine::CircleCollider2D>()->SetIsTrigger(true);
            return child->AddComponent<BrindleMark::Utils::TriggerSensor>();
        };
        fish->fishVisionSensor = sensor("Vision");
        fish->fishBiteArea = sensor("Bite");
        fish->Init(nullptr, 0, kind);
        return fish;
    }
    void Reel(bool on) { player->movementInfo.reel = on; }
    // Counts the bite sounds since the playback records were last cleared, so a test compares
    // counts or clears them first.
    static int Bites() {
        const auto records = engine::AudioPlayback::records();
        return static_cast<int>(std::count_if(records.begin(), records.end(),
                                              [](const engine::PlaybackRecord& r) { return r.clip == "FishBite"; }));
    }
};

TEST_F(FishingBobTest, ABiteLastsWhatTheKindSaysAndIsAnnounced) {
    FishingBob* bob = MakeBob({1, 0});
    bob->OnFishStartBiting.Subscribe(&OnBite);
    Fish* fish = MakeFish({1.2f, 0}, 1.25f);
    bob->FishStartedBiting(fish);
    bob->OnFishStartBiting.Unsubscribe(&OnBite);
    EXPECT_EQ(bob->Fish(), fish);
    EXPECT_TRUE(bob->HasStartedBiting());
    EXPECT_FLOAT_EQ(bob->TimeBiting(), 1.25f);
    EXPECT_FLOAT_EQ(lastBite, 1.25f);
}

TEST_F(FishingBobTest, OnlyAResterWithoutAFishIsBitten) {
    FishingBob* flying = MakeBob({1, 0}, false);
    Fish* first = MakeFish({1.2f, 0}, 1);
    flying->FishStartedBiting(first);
    EXPECT_EQ(flying->Fish(), nullptr) << "a bob in flight";

    FishingBob* resting = MakeBob({3, 0});
    // The flying bob refused this fish, so it is free to bite here. The direct call does not ask
    // how far away it is: it still lies at 1.2, the bob at 3.
    resting->FishStartedBiting(first);
    Fish* second = MakeFish({3.2f, 0}, 1);
    // The second fish comes in through its bite sensor, the path a touching collider takes,
    // instead of a direct call.
    second->OnSensorTriggerEnter2D(*second->fishBiteArea, *resting->bobCollider);
    EXPECT_EQ(resting->Fish(), first) << "the second fish does not take the bob over";
}

// Reeling in step 4 finds 0.08 s used of 0.09 s and hooks the fish. In step 5 the total would be
// 0.10 s, so the bite ends before the reel flag counts. The first pass also runs a fifth step with
// the reel held, and the hook is still reported once.
TEST_F(FishingBobTest, ReelingHooksDuringTheBiteButNotInTheStepItRunsOut) {
    for (const int reelAtStep : {4, 5}) {
        FishingBob* bob = MakeBob({1, 0});
        int hooked = 0;
        struct Counter {
            int* n;
            void Hit() { ++*n; }
        } counter{&hooked};
        bob->OnFishOnHook.Subscribe(&counter, &Counter::Hit);
        // 0.09 s at 0.02 s a step: still biting after 4 steps, run out in the 5th.
        Fish* fish = MakeFish({1.1f, 0}, 0.09f);
        bob->FishStartedBiting(fish);
        // The first pass leaves the reel flag on, which would hook the second fish in step 1.
        Reel(false);
        for (int step = 1; step <= 5; ++step) {
            if (step == reelAtStep) Reel(true);
            bob->FixedUpdate();
        }
        // The counter lives for one pass only, so it is taken off the event before it goes out of
        // scope.
        bob->OnFishOnHook.Unsubscribe(&counter, &Counter::Hit);
        if (reelAtStep == 4) {
            EXPECT_EQ(hooked, 1);
            EXPECT_TRUE(bob->FishOnHook());
            EXPECT_EQ(bob->Fish(), fish);
            EXPECT_TRUE(fish->Bite());
            EXPECT_FALSE(bob->HasStartedBiting());
        } else {
            EXPECT_EQ(hooked, 0) << "the running-out test comes first";
            EXPECT_FALSE(bob->FishOnHook());
            EXPECT_EQ(bob->Fish(), nullptr);
            EXPECT_TRUE(fish->TimeoutBiting());
        }
        // Both objects are destroyed and a frame is run, so the next pass starts without them.
        engine::Destroy(&bob->gameObject());
        engine::Destroy(&fish->gameObject());
        Tick();
    }
}

TEST_F(FishingBobTest, AHookedFishOnAStillBobTurnsTowardsTheLineFromBobToFish) {
    FishingBob* bob = MakeBob({0, 0});
    Fish* fish = MakeFish({1, 0}, 5);
    bob->FishStartedBiting(fish);
    Reel(true);
    bob->FixedUpdate();
    ASSERT_TRUE(bob->FishOnHook());
    // The bob has not moved and no direction was kept: bob to fish is +x, atan2 0, so -90 degrees,
    // approached by the step's fraction from 0.
    const float z = fish->transform().eulerAngles().z;
    // One step may turn the fish only part of the way: more than half a degree, but under five of
    // the ninety.
    EXPECT_LT(z, -0.5f);
    EXPECT_GT(z, -5.0f);
    for (int i = 0; i < 400; ++i) bob->FixedUpdate();
    EXPECT_NEAR(fish->transform().eulerAngles().z, -90, 1.0f);
}

TEST_F(FishingBobTest, TheMarkSoundsEveryHalfSecondOfTheBiteThenHides) {
    engine::GameObject* mark = engine::GameObject::Create("Mark");
    FishingBob* bob = MakeBob({1, 0});
    bob->exclamationMark = mark;
    // Hidden beforehand, so that it can only be the bite that shows it.
    mark->SetActive(false);
    Tick();  // the bob subscribes its mark before its first frame
    // Cleared after the first frame, so the counts start from the bite itself.
    engine::AudioPlayback::Clear();
    Fish* fish = MakeFish({1.1f, 0}, 1.6f);
    // With the reel off the bite runs its full time instead of ending in a hook.
    Reel(false);
    bob->FishStartedBiting(fish);
    EXPECT_TRUE(mark->activeSelf());
    EXPECT_EQ(Bites(), 1) << "at once";
    std::vector<int> playedAtFrame;
    // 100 frames are 2 s, longer than the 1.6 s bite. Sounds fall near 0, 0.5, 1.0 and 1.5 s, and
    // a fifth at 2.0 s would come too late; the extra frame allowed below absorbs rounding in the
    // summed times.
    for (int frame = 1; frame <= 100; ++frame) {
        const int before = Bites();
        Tick();
        if (Bites() > before) playedAtFrame.push_back(frame);
    }
    // 1.6 s of bite: three more sounds, half a second (25 frames of 0.02 s) apart.
    ASSERT_EQ(playedAtFrame.size(), 3u);
    for (size_t i = 1; i < playedAtFrame.size(); ++i) {
        EXPECT_GE(playedAtFrame[i] - playedAtFrame[i - 1], 25);
        EXPECT_LE(playedAtFrame[i] - playedAtFrame[i - 1], 26);
    }
    EXPECT_LE(playedAtFrame[0], 26);
    EXPECT_FALSE(mark->activeSelf()) << "hidden once the bite's time is over";
}

}  // namespace
