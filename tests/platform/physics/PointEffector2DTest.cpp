#include <gtest/gtest.h>

#include "platform/physics/PointEffector2D.h"
#include "tests/platform/physics/PhysicsTestSupport.h"

using namespace engine;

namespace {

class PointEffector2DTest : public physicstest::PhysicsTest {
protected:
    // A magnet area of radius 3 at the origin and an item at x = 2.
    void SetUp() override {
        PhysicsTest::SetUp();
        magnet = GameObject::Create("magnet");
        area = magnet->AddComponent<CircleCollider2D>();
        area->SetRadius(3);
        area->SetIsTrigger(true);
        effector = magnet->AddComponent<PointEffector2D>();
        item = AddBody(MakeBox("item", {2, 0}, {0.2f, 0.2f}));
    }

    GameObject* magnet = nullptr;
    CircleCollider2D* area = nullptr;
    PointEffector2D* effector = nullptr;
    Rigidbody2D* item = nullptr;
};

}  // namespace

TEST_F(PointEffector2DTest, APositiveForcePushesAndANegativeOnePulls) {
    struct Case {
        float magnitude;
        float sign;
    };
    for (const Case& c : {Case{5, 1}, Case{-5, -1}}) {
        SCOPED_TRACE(c.magnitude);
        item->SetPosition({2, 0});
        item->SetVelocity({0, 0});
        effector->SetForceMagnitude(c.magnitude);
        Steps(10);
        EXPECT_GT(item->velocity().x * c.sign, 0.5f);
        EXPECT_NEAR(item->velocity().y, 0.0f, 1e-4f);
    }
}

TEST_F(PointEffector2DTest, TheForceIsAForceOnTheBodysMass) {
    effector->SetForceMagnitude(-4);
    item->SetMass(2);
    Steps(2);  // the first step finds the overlap, the second pulls
    EXPECT_NEAR(item->velocity().x, -4.0f / 2 * 0.02f, 1e-4f);
}

TEST_F(PointEffector2DTest, BodiesOutsideAndDisabledEffectorsAreLeftAlone) {
    effector->SetForceMagnitude(-5);
    Rigidbody2D* far = AddBody(MakeBox("far", {5, 0}, {0.2f, 0.2f}));
    Rigidbody2D* still = AddBody(MakeBox("still", {0, 2}, {0.2f, 0.2f}), RigidbodyType2D::Kinematic);
    Steps(10);
    EXPECT_EQ(far->velocity(), Vector2(0, 0));
    EXPECT_EQ(still->velocity(), Vector2(0, 0));
    EXPECT_LT(item->velocity().x, 0.0f);

    effector->SetEnabled(false);
    const Vector2 before = item->velocity();
    Steps(10);
    EXPECT_EQ(item->velocity(), before);
}

TEST_F(PointEffector2DTest, TheColliderMaskChoosesTheBodies) {
    effector->SetForceMagnitude(-5);
    effector->SetUseColliderMask(true);
    effector->SetColliderMask(1 << 11);
    Steps(10);
    EXPECT_EQ(item->velocity(), Vector2(0, 0));
    item->gameObject().SetLayer(11);
    Steps(10);
    EXPECT_LT(item->velocity().x, 0.0f);
}

TEST_F(PointEffector2DTest, ThePulledItemFollowsAMovingMagnet) {
    effector->SetForceMagnitude(-20);
    item->SetLinearDrag(5);
    for (int i = 0; i < 100; ++i) {
        magnet->transform().SetPosition({-0.02f * static_cast<float>(i), 0, 0});
        Steps(1);
    }
    EXPECT_LT(item->position().x, -0.5f);
}
