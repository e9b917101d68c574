/*
 * Flies a bullet that can turn as it goes and leaves echo sprites behind, and checks its heading,
 * its curve, its trail and what stops it. The fixture loads a scene with an object pool for the
 * echoes, sets up a Catcher as the firing controller and instantiates the bullet at the origin.
 * Tests call Init with the start angle in degrees as the x of the direction argument, where 0 is
 * up and positive angles turn counter-clockwise, then tick at 0.02 s. Echoes are counted through
 * the pool's acquired copies.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

#include "core/pool/ObjectPoolManager.h"
#include "core/utils/ITriggerListener.h"
#include "dungeon/enemies/BulletWithRotation.h"
#include "dungeon/enemies/IAttackRangeSensorController.h"
#include "platform/engine/Content.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectBuilder.h"
#include "platform/engine/SceneManager.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/render/SpriteRenderer.h"
#include "support/EngineFixture.h"

namespace {

using BrindleMark::NPC::Enemies::Weapons::BulletWithRotation;
using BrindleMark::NPC::Enemies::Weapons::IAttackRangeSensorController;
using BrindleMark::NPC::Enemies::Weapons::RangedWeapon;

// Takes the place of the firing controller and counts the bullets handed back. The sensor
// callbacks are empty because these tests judge the flight by hand-backs alone. The unnamed
// namespace keeps this class apart from the one of the same name in BulletTest.cpp.
class Catcher : public engine::Component,
                public IAttackRangeSensorController,
                public BrindleMark::Utils::ITriggerListener {
public:
    void Release(RangedWeapon& bullet) override {
        ++released;
        bullet.gameObject().SetActive(false);
    }
    engine::GameObject& GetAttackRangeSensorGameobject() override { return gameObject(); }
    void OnSensorTriggerEnter2D(BrindleMark::Utils::TriggerSensor&, engine::Collider2D&) override {}
    void OnSensorTriggerExit2D(BrindleMark::Utils::TriggerSensor&, engine::Collider2D&) override {}

    int released = 0;
};

// A turning bullet at the origin, its echoes from a pool, fired by a controller at (5, 5).
class BulletWithRotationTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::Content::RegisterTemplate("Echo", R"({"name": "Echo", "components": [{"type": "SpriteRenderer"}]})");
        // At speed 1, distance in units equals seconds flown. The echo interval of 0.11 s lies
        // between the fifth and sixth tick, so rounding in the time sum cannot shift the tick on
        // which an echo appears.
        engine::Content::RegisterTemplate("Sting", R"({"name": "Sting", "components": [
            {"type": "Rigidbody2D", "bodyType": "Kinematic"},
            {"type": "CircleCollider2D", "radius": 0.1, "isTrigger": true}, {"type": "TriggerSensor"},
            {"type": "BulletWithRotation", "speed": 1, "ttl": 10, "echoWaspBulletTrailPrefab": "Echo",
             "timeToSpawnEchoBulletTrail": 0.11}]})");
        engine::Content::RegisterScene("Managers", R"({"objects": [{"name": "ObjectPoolManager", "components": [
            {"type": "ObjectPoolManager", "m_poolLibrary": [{"name": "Echo", "template": "Echo", "maximum": 40}]}]}]})");
        // The pool lives in this scene, and LiveEchoes reaches it through
        // ObjectPoolManager::Instance(), so loading has to finish first.
        ASSERT_TRUE(TickUntilDone(engine::SceneManager::LoadSceneAsync("Managers")));
        engine::GameObject* firing = engine::GameObject::Create("Firing");
        // Away from the origin on purpose: an echo put under this object with its position taken
        // as local would turn up around (5, 5), not on the bullet's path.
        firing->transform().SetPosition({5, 5, 0});
        catcher = firing->AddComponent<Catcher>();
        engine::GameObject* sting = engine::Instantiate("Sting", {0, 0, 0});
        ASSERT_NE(sting, nullptr);
        bullet = sting->GetComponent<BulletWithRotation>();
        Tick();
    }

    std::vector<engine::GameObject*> LiveEchoes() const {
        // Returned as a separate list, so a caller can release the echoes while walking through it
        // without touching the pool's own copies.
        std::vector<engine::GameObject*> live;
        // The pool keeps returned copies too; only those marked acquired are in use.
        for (const auto& copy : ObjectPoolManager::Instance().PoolLibrary()->FindPool("Echo")->copies)
            if (copy.acquired) live.push_back(copy.object.get());
        return live;
    }

    Catcher* catcher = nullptr;
    BulletWithRotation* bullet = nullptr;
};

TEST_F(BulletWithRotationTest, WithoutTurningItFliesStraightAlongItsStartAngle) {
    bullet->SetSpeed(2);
    const engine::Vector3 start = bullet->transform().position();
    bullet->Init(catcher, catcher, {30, 0}, "Player");
    EXPECT_NEAR(bullet->CurrentRotation().ZDegrees(), 30, 1e-3);
    Tick(50);
    // A second of flight, give or take one step's 0.04 along the heading.
    const engine::Vector3 at = bullet->transform().position() - start;
    // A heading 30 degrees left of up is (-sin 30, cos 30), so x / y is -tan 30 = -1 / sqrt(3).
    // The ratio does not depend on the distance flown, which allows a far tighter tolerance than
    // the length check.
    EXPECT_NEAR(at.x / at.y, -1.0f / std::sqrt(3.0f), 1e-4) << "up turned 30 degrees counter-clockwise";
    EXPECT_NEAR(std::sqrt(at.x * at.x + at.y * at.y), 2.0f, 0.041f);
}

TEST_F(BulletWithRotationTest, NinetyDegreesASecondTurnsAQuarterCirclePerSecond) {
    bullet->SetRotation(90);
    bullet->Init(catcher, catcher, {0, 0}, "Player");
    Tick(50);
    EXPECT_NEAR(bullet->CurrentRotation().ZDegrees(), 90, 0.01);
    // A quarter of a circle of radius speed / (pi / 2), starting north, turning left.
    const float radius = 2 / std::numbers::pi_v<float>;
    // 90 degrees a second is pi / 2 radians a second, so at speed 1 the radius is 2 / pi, about
    // 0.637. The circle's centre is at (-radius, 0), and a quarter turn from the origin ends at
    // (-radius, radius).
    const engine::Vector3 at = bullet->transform().position();
    EXPECT_NEAR(at.x, -radius, 0.03f);
    EXPECT_NEAR(at.y, radius, 0.03f);
}

TEST_F(BulletWithRotationTest, EchoesAreLeftBehindWhiteAndFullSizeUnderTheControllerOrTheSceneRoot) {
    for (const bool parented : {true, false}) {
        SCOPED_TRACE(parented);
        // The second round would otherwise start with the first round's echoes still acquired, and
        // the count of one below would fail.
        for (engine::GameObject* echo : LiveEchoes())
            ObjectPoolManager::Instance().Release(engine::Ref<engine::GameObject>(echo));
        bullet->transform().SetPosition({0, 0, 0});
        bullet->parentTrailToInstantiator = parented;
        bullet->Init(catcher, catcher, {-90, 0}, "Player");
        // -90 degrees points right. Five ticks make 0.10 s, short of the 0.11 s interval, and the
        // sixth makes 0.12 s, so the first echo appears near x = 0.12.
        Tick(6);
        const std::vector<engine::GameObject*> echoes = LiveEchoes();
        ASSERT_EQ(echoes.size(), 1u) << "one echo once 0.11 s has passed";
        engine::GameObject* echo = echoes.front();
        EXPECT_EQ(echo->parent(), parented ? &catcher->gameObject() : nullptr);
        EXPECT_EQ(echo->transform().localScale(), (engine::Vector3{1, 1, 1}));
        EXPECT_EQ(echo->GetComponent<engine::SpriteRenderer>()->color(), (engine::Color{1, 1, 1, 1}));
        EXPECT_NEAR(echo->transform().position().x, 0.12f, 0.021f) << "where the bullet stood";
        Tick(24);
        // 30 ticks in all, at one echo every sixth tick, give 5. The interval is 0.11 s, but an
        // echo can appear only on a whole tick.
        EXPECT_EQ(LiveEchoes().size(), 5u) << "one every 0.12 s of steps";
    }
}

TEST_F(BulletWithRotationTest, ASolidColliderStopsItAndATriggerAreaDoesNot) {
    // The order matters: `released` is a running total, so the trigger area has to leave it at 0
    // before the wall raises it to 1.
    for (const bool trigger : {true, false}) {
        engine::GameObject* area = engine::GameObject::Create(trigger ? "Pickup" : "Wall");
        area->transform().SetPosition({0, 1, 0});
        auto* box = area->AddComponent<engine::BoxCollider2D>();
        box->SetSize({4, 0.2f});
        box->SetIsTrigger(trigger);
        bullet->transform().SetPosition({0, 0, 0});
        bullet->gameObject().SetActive(true);
        bullet->Init(catcher, catcher, {0, 0}, "Player");
        // 1.5 s at speed 1 would reach y = 1.5, past the bar that spans 0.9 to 1.1, so the bullet
        // has met it either way.
        Tick(75);
        EXPECT_EQ(catcher->released, trigger ? 0 : 1) << (trigger ? "a trigger area" : "a wall");
        // Both bars stand at the same place, so the first has to be gone before the bullet flies
        // again.
        engine::Destroy(area);
        Tick();
    }
}

}  // namespace
