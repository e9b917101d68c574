/*
 * Fires a straight-flying bullet through a small physics scene and checks its life time, its path
 * and what stops it. The fixture builds the bullet from a template, and a test calls Init and then
 * ticks the engine at 0.02 s a tick. A Catcher is passed to Init twice, as the controller that
 * gets the bullet back and as the listener for sensor contacts, so its two counters tell the end
 * of a flight from a mere touch.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/utils/ITriggerListener.h"
#include "dungeon/enemies/Bullet.h"
#include "dungeon/enemies/IAttackRangeSensorController.h"
#include "platform/engine/Content.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectBuilder.h"
#include "platform/physics/BoxCollider2D.h"
#include "support/EngineFixture.h"

namespace {

using BrindleMark::NPC::Enemies::Weapons::Bullet;
using BrindleMark::NPC::Enemies::Weapons::IAttackRangeSensorController;
using BrindleMark::NPC::Enemies::Weapons::RangedWeapon;

// Stands in for the firing controller: counts the hand-backs and hides what it takes back.
class Catcher : public engine::Component,
                public IAttackRangeSensorController,
                public BrindleMark::Utils::ITriggerListener {
public:
    void Release(RangedWeapon& bullet) override {
        ++released;
        bullet.gameObject().SetActive(false);
    }
    engine::GameObject& GetAttackRangeSensorGameobject() override { return gameObject(); }
    // Counts contacts the bullet's sensor reports, which do not end the flight; `released` counts
    // the hand-backs that do.
    void OnSensorTriggerEnter2D(BrindleMark::Utils::TriggerSensor&, engine::Collider2D&) override { ++touched; }
    void OnSensorTriggerExit2D(BrindleMark::Utils::TriggerSensor&, engine::Collider2D&) override {}

    int released = 0;
    int touched = 0;
};

// A bullet of 5 units a second at the origin, flying right towards a trigger area at x = 2
// and a wall at x = 4.
class BulletTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // Registered before Instantiate, which finds the template by its name. The collider is a
        // trigger of radius 0.1 on a kinematic body, and the life of 3 s outlasts the flights
        // below that do not set their own.
        engine::Content::RegisterTemplate("Dart", R"({"name": "Dart", "components": [
            {"type": "Rigidbody2D", "bodyType": "Kinematic"},
            {"type": "CircleCollider2D", "radius": 0.1, "isTrigger": true},
            {"type": "TriggerSensor"}, {"type": "Bullet", "speed": 5, "ttl": 3}]})");
        catcher = engine::GameObject::Create("Archer")->AddComponent<Catcher>();
        engine::GameObject* dart = engine::Instantiate("Dart", {0, 0, 0});
        // A fatal failure in SetUp makes the test framework skip the test body, so no test runs
        // with a null bullet.
        ASSERT_NE(dart, nullptr);
        bullet = dart->GetComponent<Bullet>();
        Tick();
    }

    engine::GameObject* Area(const std::string& name, engine::Vector3 at, bool trigger, const std::string& tag = "") {
        engine::GameObject* area = engine::GameObject::Create(name);
        area->SetTag(tag);
        area->transform().SetPosition(at);
        auto* box = area->AddComponent<engine::BoxCollider2D>();
        // Thin along the flight and 4 tall, so a bullet flying at y = 0 cannot miss it. Centred on
        // x = 4, its near face is at 3.8.
        box->SetSize({0.4f, 4});
        box->SetIsTrigger(trigger);
        return area;
    }

    Catcher* catcher = nullptr;
    Bullet* bullet = nullptr;
};

// With a life of 0, the first step takes the remaining time below zero but does not release the
// bullet; the step after it does. The two separate ticks pin down that delay of one step.
TEST_F(BulletTest, ALifeTimeOfZeroHandsTheBulletBackAtTheSecondStep) {
    bullet->ttl = 0;
    bullet->Init(catcher, catcher, {1, 0}, "Player");
    Tick();
    EXPECT_LT(bullet->TtlCurrent(), 0);
    EXPECT_EQ(catcher->released, 0);
    Tick();
    EXPECT_EQ(catcher->released, 1);
}

TEST_F(BulletTest, TriggerAreasLetItPassAndAWallStopsIt) {
    Area("Pickup", {2, 0, 0}, true, "Player");
    Area("Wall", {4, 0, 0}, false);
    bullet->Init(catcher, catcher, {1, 0}, "Player");
    Tick(30);  // 0.6 s: x = 3
    EXPECT_EQ(catcher->released, 0) << "the trigger area is passed";
    EXPECT_EQ(catcher->touched, 1) << "its sensor reported the area of the attack tag";
    // 30 ticks x 0.02 s x 5 units a second = 3, beyond the trigger area, which ends at 2.2. The
    // tolerance of 0.11 allows for one step of 0.1.
    EXPECT_NEAR(bullet->transform().position().x, 3.0f, 0.11f);
    // Another 20 ticks would carry an unhindered bullet to x = 5, so staying below 4 shows that
    // the wall ended the flight.
    Tick(20);
    EXPECT_EQ(catcher->released, 1) << "the wall's solid collider stops it";
    EXPECT_LT(bullet->transform().position().x, 4.0f);
}

TEST_F(BulletTest, ItFliesAlongItsDirectionAtItsSpeed) {
    // The direction has length 1, so one second at speed 5 ends at (3, -4). Both signs and both
    // axes are covered.
    bullet->Init(catcher, catcher, {0.6f, -0.8f}, "Player");
    Tick(50);
    EXPECT_NEAR(bullet->transform().position().x, 3.0f, 0.11f);
    EXPECT_NEAR(bullet->transform().position().y, -4.0f, 0.11f);
}

}  // namespace
