/*
 * Follows a fish from swimming through chasing and biting a bob to its release. MakeFish and
 * MakeBob build the two sides, and Reach reports a contact to the fish directly, so most tests
 * choose the moment of contact themselves. Time moves only through Tick, at 0.02 s a step, which
 * the bite and timeout tests turn into seconds. A bob must be at rest before a fish reacts to it,
 * and it holds one fish at a time.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "core/utils/TriggerSensor.h"
#include "platform/engine/Transform.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "player/fishing/FishingBob.h"
#include "player/water/Fish.h"
#include "tests/player/water/WaterFixture.h"

using BrindleMark::Utils::TriggerSensor;
using BrindleMark::Water::Fish;

namespace {

class FishTest : public watertest::WaterSceneTest {
protected:
    // Plain pointers to components that belong to the scene objects; the struct owns nothing.
    struct Swimmer {
        Fish* fish;
        TriggerSensor* vision;
        TriggerSensor* biteArea;
    };
    Swimmer MakeFish(engine::Vector2 at) {
        engine::GameObject* object = engine::GameObject::Create("Fish");
        object->transform().SetPosition(at);
        Fish* fish = object->AddComponent<Fish>();
        auto sensor = [object](const char* name) {
            engine::GameObject* child = engine::GameObject::Create(name);
            child->SetParent(object, false);
            child->AddComponent<engine::CircleCollider2D>()->SetIsTrigger(true);
            return child->AddComponent<TriggerSensor>();
        };
        // Braced initialisers run left to right, so the Vision child is created before the Bite
        // child. Both sensors are handed to the fish before Init starts it in the fixture's area.
        Swimmer s{fish, sensor("Vision"), sensor("Bite")};
        fish->fishVisionSensor = s.vision;
        fish->fishBiteArea = s.biteArea;
        fish->Init(area, 0, watertest::Species("Perch"));
        return s;
    }
    FishingBob* MakeBob(engine::Vector2 at, bool resting) {
        engine::GameObject* object = engine::GameObject::Create("Bob");
        object->SetTag("Bob");
        object->transform().SetPosition(at);
        // Without gravity the bob stays where the test puts it while time runs.
        object->AddComponent<engine::Rigidbody2D>()->SetGravityScale(0);
        // Added before FishingBob, whose bobCollider Reach dereferences.
        object->AddComponent<engine::CircleCollider2D>()->SetIsTrigger(true);
        FishingBob* bob = object->AddComponent<FishingBob>();
        if (resting) bob->Stop();
        return bob;
    }
    // Calls the handler without any overlap in the physics scene, so distance plays no part: a bob
    // at (1, 0.5) can be reported in the bite area of a fish at the origin.
    static void Reach(const Swimmer& s, TriggerSensor* sensor, FishingBob* bob) {
        s.fish->OnSensorTriggerEnter2D(*sensor, *bob->bobCollider);
    }
};

TEST_F(FishTest, TheTurnTakesTheShorterArc) {
    const struct {
        float from, to, fraction, expected;
    } cases[] = {
        {10, 50, 0.5f, 30}, {170, -170, 0.5f, 180}, {-170, 170, 0.5f, -180},
        {0, 270, 1, -90},   {90, 90, 0.3f, 90},     {0, 100, 2, 100},  // fraction clamped
    };
    for (const auto& c : cases) {
        engine::GameObject* object = engine::GameObject::Create("Turner");
        object->transform().SetEulerAngles({0, 0, c.from});
        Fish::TurnTowards(object->transform(), c.to, c.fraction);
        const float z = object->transform().eulerAngles().z;
        // Compares angles around the circle: 270 and -90 differ by 360, which fmod turns into 0,
        // and a remainder just under 360 counts as a tiny difference through the min below. From
        // 170 to -170 the short way leads through 180, not 0.
        const float diff = std::fmod(std::fabs(z - c.expected), 360.0f);
        EXPECT_LT(std::min(diff, 360 - diff), 1e-3f) << c.from << " -> " << c.to << " gave " << z;
    }
}

TEST_F(FishTest, ABobNotAtRestIsNeverSeenOrBitten) {
    const Swimmer s = MakeFish({0, 0});
    // The bob is only 0.1 away, so it is its motion and not the distance that makes the fish
    // ignore it.
    FishingBob* flying = MakeBob({0.1f, 0}, false);
    Reach(s, s.vision, flying);
    Reach(s, s.biteArea, flying);
    EXPECT_FALSE(s.fish->ChasingBob());
    EXPECT_EQ(flying->Fish(), nullptr);
}

TEST_F(FishTest, ASeenBobIsChasedAndOneInTheBiteAreaIsBittenByOneFishOnly) {
    const Swimmer first = MakeFish({0, 0});
    const Swimmer second = MakeFish({0.2f, 0});
    FishingBob* bob = MakeBob({1, 0.5f}, true);
    Reach(first, first.vision, bob);
    EXPECT_TRUE(first.fish->ChasingBob());
    EXPECT_FLOAT_EQ(first.fish->TargetPoint().x, 1);
    EXPECT_FLOAT_EQ(first.fish->TargetPoint().y, 0.5f);
    Reach(first, first.biteArea, bob);
    EXPECT_EQ(bob->Fish(), first.fish);
    EXPECT_TRUE(bob->HasStartedBiting());
    EXPECT_GE(bob->TimeBiting(), 1);
    EXPECT_LT(bob->TimeBiting(), 2);
    // The bob is already taken, so the second fish must not replace the first.
    Reach(second, second.biteArea, bob);
    EXPECT_EQ(bob->Fish(), first.fish);
    // Leaving the vision area ends the chase even for the fish that holds the bob.
    first.fish->OnSensorTriggerExit2D(*first.vision, *bob->bobCollider);
    EXPECT_FALSE(first.fish->ChasingBob());
}

TEST_F(FishTest, ABiteThatRunsOutReleasesTheFishWhichIgnoresBobsForTenSeconds) {
    const Swimmer s = MakeFish({0, 0});
    FishingBob* bob = MakeBob({0.1f, 0}, true);
    Reach(s, s.biteArea, bob);
    ASSERT_EQ(bob->Fish(), s.fish);
    // Turns the bite time into steps: 1.5 s gives 75, and the two extra steps cover the fraction
    // cut off by the cast.
    Tick(static_cast<int>(bob->TimeBiting() / 0.02f) + 2);
    EXPECT_EQ(bob->Fish(), nullptr);
    EXPECT_FALSE(bob->HasStartedBiting());
    EXPECT_TRUE(s.fish->TimeoutBiting());
    Reach(s, s.vision, bob);
    Reach(s, s.biteArea, bob);
    EXPECT_FALSE(s.fish->ChasingBob());
    EXPECT_EQ(bob->Fish(), nullptr);
    // 450 steps are 9 s, still inside the ten; the 60 steps further down add 1.2 s and pass the
    // limit.
    Tick(9 * 50);
    Reach(s, s.biteArea, bob);
    EXPECT_EQ(bob->Fish(), nullptr);  // 9.x s: still timed out
    Tick(60);
    EXPECT_FALSE(s.fish->TimeoutBiting());
    Reach(s, s.biteArea, bob);
    EXPECT_EQ(bob->Fish(), s.fish);
}

TEST_F(FishTest, ABitingFishIsTowedToTheBob) {
    const Swimmer s = MakeFish({0, 0});
    FishingBob* bob = MakeBob({1, 0}, true);
    Reach(s, s.biteArea, bob);
    Tick(20);
    const engine::Vector3 at = s.fish->transform().position();
    EXPECT_GT(at.x, 0.5f);
    // The small margin allows for rounding but not for a fish towed past the bob at x = 1.
    EXPECT_LT(at.x, 1.0001f);
}

TEST_F(FishTest, AFishSwimsToItsTargetAndPicksANewOneThere) {
    const Swimmer s = MakeFish({0, 0});
    const engine::Vector3 first = s.fish->TargetPoint();
    EXPECT_LE(std::abs(first.x), 2);
    EXPECT_LE(std::abs(first.y), 2);
    // 1500 steps are 30 s, enough to arrive and choose again. The area reaches 2 from the origin
    // on each axis, and the position checks allow 0.1 more.
    Tick(50 * 30);
    EXPECT_NE(s.fish->TargetPoint(), first);
    const engine::Vector3 at = s.fish->transform().position();
    EXPECT_LE(std::abs(at.x), 2.1f);
    EXPECT_LE(std::abs(at.y), 2.1f);
}

}  // namespace
