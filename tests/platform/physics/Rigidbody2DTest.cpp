#include <gtest/gtest.h>

#include "platform/engine/Log.h"
#include "tests/platform/physics/PhysicsTestSupport.h"

using namespace engine;

namespace {

class Rigidbody2DTest : public physicstest::PhysicsTest {
protected:
    Rigidbody2D* MakeCrate(Vector2 at, RigidbodyType2D type = RigidbodyType2D::Dynamic) {
        return AddBody(MakeBox("crate", at, {0.5f, 0.5f}), type);
    }
};

// Moves its body a fixed distance to the right in every physics step.
class Walker : public Component {
public:
    Rigidbody2D* body = nullptr;
    float stepLength = 0.1f;
    void FixedUpdate() override { body->MovePosition(body->position() + Vector2{stepLength, 0}); }
};

}  // namespace

TEST_F(Rigidbody2DTest, NothingFallsInTheTopDownWorld) {
    Rigidbody2D* crate = MakeCrate({0, 0});
    EXPECT_FLOAT_EQ(crate->gravityScale(), 1.0f);
    Steps(50);
    EXPECT_EQ(crate->position(), Vector2(0, 0));
    Physics2D::SetGravity({0, -10});
    Steps(50);
    EXPECT_NEAR(crate->position().y, -5.0f, 0.2f);
}

TEST_F(Rigidbody2DTest, AnImpulseChangesTheVelocityAtOnceByItsShareOfTheMass) {
    Rigidbody2D* crate = MakeCrate({0, 0});
    crate->SetMass(2);
    crate->AddForce({4, 0}, ForceMode2D::Impulse);
    EXPECT_NEAR(crate->velocity().x, 2.0f, 1e-5f);
    Steps(50);
    EXPECT_NEAR(crate->position().x, 2.0f, 1e-3f);
    EXPECT_NEAR(crate->gameObject().transform().position().x, 2.0f, 1e-3f);
}

TEST_F(Rigidbody2DTest, AForceAcceleratesForOneStep) {
    Rigidbody2D* crate = MakeCrate({0, 0});
    crate->SetMass(0.5f);
    crate->AddForce({1, 0});
    Steps(1);
    EXPECT_NEAR(crate->velocity().x, 1.0f / 0.5f * 0.02f, 1e-5f);
    Steps(1);  // forces last one step only
    EXPECT_NEAR(crate->velocity().x, 0.04f, 1e-5f);
}

TEST_F(Rigidbody2DTest, ARelativeForcePushesAlongTheBodysOwnAxes) {
    Rigidbody2D* crate = MakeCrate({0, 0});
    crate->SetRotation(90);
    crate->AddRelativeForce({1, 0}, ForceMode2D::Impulse);
    EXPECT_NEAR(crate->velocity().x, 0.0f, 1e-5f);
    EXPECT_NEAR(crate->velocity().y, 1.0f, 1e-5f);
}

TEST_F(Rigidbody2DTest, LinearDragSlowsTheBody) {
    Rigidbody2D* free = MakeCrate({0, 0});
    Rigidbody2D* dragged = MakeCrate({0, 5});
    dragged->SetLinearDrag(2);
    for (Rigidbody2D* b : {free, dragged}) b->SetVelocity({3, 0});
    Steps(50);
    EXPECT_NEAR(free->velocity().x, 3.0f, 1e-4f);
    EXPECT_LT(dragged->velocity().x, 0.5f);
}

TEST_F(Rigidbody2DTest, ADynamicBodyStopsAtAStaticCollider) {
    MakeBox("wall", {3, 0}, {1, 4});
    Rigidbody2D* crate = MakeCrate({0, 0});
    crate->SetVelocity({5, 0});
    Steps(100);
    // The crate's right side rests at the wall's left side (2.5), within the contact skin.
    EXPECT_NEAR(crate->position().x, 2.25f, 0.03f);
    EXPECT_NEAR(crate->velocity().x, 0.0f, 0.01f);
}

TEST_F(Rigidbody2DTest, KinematicMovePositionArrivesInTheNextStepExactly) {
    Rigidbody2D* platform = MakeCrate({0, 0}, RigidbodyType2D::Kinematic);
    platform->MovePosition({1.25f, -0.5f});
    EXPECT_EQ(platform->position(), Vector2(0, 0));
    Steps(1);
    EXPECT_FLOAT_EQ(platform->position().x, 1.25f);
    EXPECT_FLOAT_EQ(platform->position().y, -0.5f);
    EXPECT_EQ(platform->velocity(), Vector2(0, 0));
    Steps(5);
    EXPECT_FLOAT_EQ(platform->position().x, 1.25f);  // one move, not a lasting velocity
}

TEST_F(Rigidbody2DTest, AKinematicBodyPushesDynamicOnesAside) {
    Rigidbody2D* pusher = MakeCrate({0, 0}, RigidbodyType2D::Kinematic);
    auto* walker = pusher->gameObject().AddComponent<Walker>();
    walker->body = pusher;
    walker->stepLength = 0.05f;
    Rigidbody2D* crate = MakeCrate({1, 0});
    Steps(40);
    EXPECT_NEAR(pusher->position().x, 2.0f, 1e-4f);
    EXPECT_GT(crate->position().x, 2.4f);
}

TEST_F(Rigidbody2DTest, ADynamicBodyMovedByPositionIsStoppedByWalls) {
    MakeBox("wall", {2, 0}, {1, 4});
    Rigidbody2D* player = MakeCrate({0, 0});
    auto* walker = player->gameObject().AddComponent<Walker>();
    walker->body = player;
    Steps(10);
    EXPECT_NEAR(player->position().x, 1.0f, 1e-3f);  // free movement arrives exactly
    EXPECT_EQ(player->velocity(), Vector2(0, 0));
    Steps(40);
    EXPECT_NEAR(player->position().x, 1.25f, 0.03f);
}

TEST_F(Rigidbody2DTest, SetPositionPlacesBodyAndTransformAtOnce) {
    Rigidbody2D* crate = MakeCrate({0, 0});
    crate->SetPosition({4, 5});
    EXPECT_EQ(crate->position(), Vector2(4, 5));
    EXPECT_EQ(Vector2(crate->gameObject().transform().position()), Vector2(4, 5));
    EXPECT_EQ(Physics2D::OverlapPoint({4, 5}), crate->GetComponent<BoxCollider2D>());
}

TEST_F(Rigidbody2DTest, ABodyFollowsItsTransformWhenCodeMovesIt) {
    Rigidbody2D* crate = MakeCrate({0, 0});
    crate->SetVelocity({1, 0});
    Steps(10);
    crate->gameObject().transform().SetPosition({-7, 3, 2});
    EXPECT_EQ(crate->position(), Vector2(-7, 3));
    Steps(1);
    EXPECT_NEAR(crate->position().x, -6.98f, 1e-4f);
    EXPECT_FLOAT_EQ(crate->gameObject().transform().position().z, 2.0f);  // z is the renderer's, kept
}

TEST_F(Rigidbody2DTest, SwitchingDynamicAndKinematicKeepsMassAndMotionRules) {
    Rigidbody2D* animal = MakeCrate({0, 0}, RigidbodyType2D::Kinematic);
    animal->SetMass(3);
    animal->AddForce({3, 0}, ForceMode2D::Impulse);
    EXPECT_EQ(animal->velocity(), Vector2(0, 0));  // kinematic bodies ignore forces
    animal->SetIsKinematic(false);
    EXPECT_EQ(animal->bodyType(), RigidbodyType2D::Dynamic);
    animal->AddForce({3, 0}, ForceMode2D::Impulse);
    EXPECT_NEAR(animal->velocity().x, 1.0f, 1e-5f);
    animal->SetBodyType(RigidbodyType2D::Kinematic);
    animal->SetVelocity({0, 0});
    Steps(5);
    EXPECT_NEAR(animal->position().x, 0.0f, 0.03f);
}

TEST_F(Rigidbody2DTest, AFrozenRotationDoesNotSpin) {
    Rigidbody2D* spinning = MakeCrate({0, 0});
    Rigidbody2D* frozen = MakeCrate({5, 0});
    frozen->SetFreezeRotation(true);
    for (Rigidbody2D* b : {spinning, frozen}) b->AddTorque(1, ForceMode2D::Impulse);
    Steps(10);
    EXPECT_GT(std::fabs(spinning->rotation()), 1.0f);
    EXPECT_NEAR(spinning->gameObject().transform().eulerAngles().z, spinning->rotation(), 1e-3f);
    EXPECT_FLOAT_EQ(frozen->rotation(), 0.0f);
}

TEST_F(Rigidbody2DTest, ABodyThatIsNotSimulatedTakesItsCollidersOut) {
    MakeBox("zone", {0, 0}, {2, 2}, true);
    Rigidbody2D* crate = MakeCrate({0, 0});
    auto* log = Record(&crate->gameObject());
    Steps(1);
    ASSERT_EQ(log->triggerEnters, 1);
    crate->SetVelocity({1, 0});
    crate->SetSimulated(false);
    EXPECT_EQ(log->triggerExits, 1);
    EXPECT_EQ(Physics2D::OverlapPointAll({0, 0}).size(), 1u);
    Steps(10);
    EXPECT_EQ(crate->position(), Vector2(0, 0));
    crate->SetSimulated(true);
    Steps(1);
    EXPECT_EQ(log->triggerEnters, 2);
}

TEST_F(Rigidbody2DTest, ABodyAddedLaterTakesOverTheObjectsColliders) {
    GameObject* crate = MakeBox("crate", {0, 0});
    Steps(1);
    Rigidbody2D* body = AddBody(crate);
    body->SetVelocity({1, 0});
    Steps(50);
    EXPECT_NEAR(crate->transform().position().x, 1.0f, 1e-3f);
    EXPECT_EQ(Physics2D::OverlapPoint({1.4f, 0}), crate->GetComponent<BoxCollider2D>());
    DestroyImmediate(body);
    body = nullptr;
    crate->transform().SetPosition({-3, 0, 0});
    EXPECT_EQ(Physics2D::OverlapPoint({-3, 0}), crate->GetComponent<BoxCollider2D>());
}

TEST_F(Rigidbody2DTest, BadNumbersAreRefusedWithoutHarm) {
    Rigidbody2D* crate = MakeCrate({0, 0});
    LogCapture log;
    crate->SetMass(-1);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "mass must be a positive number"));
    EXPECT_GT(crate->mass(), 0.0f);
    const float nan = std::numeric_limits<float>::quiet_NaN();
    crate->SetVelocity({nan, 0});
    crate->AddForce({nan, 1}, ForceMode2D::Impulse);
    crate->MovePosition({0, nan});
    Steps(5);
    EXPECT_EQ(crate->position(), Vector2(0, 0));
}

TEST_F(Rigidbody2DTest, AStaticBodyMovedByPositionTakesItsTransformAlong) {
    Rigidbody2D* gate = MakeCrate({0, 0}, RigidbodyType2D::Static);
    gate->MovePosition({3, 1});
    Steps(1);
    EXPECT_EQ(Vector2(gate->gameObject().transform().position()), Vector2(3, 1));
    EXPECT_EQ(Physics2D::OverlapPoint({3, 1}), gate->GetComponent<BoxCollider2D>());
}

TEST_F(Rigidbody2DTest, AMoveAskedOfAnInactiveBodyIsDropped) {
    Rigidbody2D* crate = MakeCrate({0, 0}, RigidbodyType2D::Kinematic);
    crate->gameObject().SetActive(false);
    crate->MovePosition({5, 5});
    Steps(1);
    crate->gameObject().SetActive(true);
    Steps(1);
    EXPECT_EQ(crate->position(), Vector2(0, 0));
}

TEST_F(Rigidbody2DTest, ASleepingBodyWakesWhenSomethingIsMovedOntoIt) {
    Rigidbody2D* crate = MakeCrate({0, 0});
    GameObject* wall = MakeBox("wall", {5, 0}, {1, 1});
    Steps(100);
    ASSERT_FALSE(crate->IsAwake());
    wall->transform().SetPosition({0.6f, 0, 0});
    Steps(30);
    EXPECT_LT(crate->position().x, -0.1f);  // pushed out to the left
}
