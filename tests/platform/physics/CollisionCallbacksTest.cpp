#include <gtest/gtest.h>

#include "tests/platform/physics/PhysicsTestSupport.h"

using namespace engine;
using physicstest::ContactRecorder;
using physicstest::Journal;

namespace {

using Lines = std::vector<std::string>;

class CollisionCallbacksTest : public physicstest::PhysicsTest {
protected:
    // A wall at x = 2 and a ball rolling into it from the origin at 4 units a second.
    void SetUpImpact() {
        wall = MakeBox("wall", {2, 0}, {1, 4});
        wallLog = Record(wall);
        ball = GameObject::Create("ball");
        ball->AddComponent<CircleCollider2D>()->SetRadius(0.25f);
        ballBody = AddBody(ball);
        ballBody->SetVelocity({4, 0});
        ballLog = Record(ball);
    }

    GameObject* wall = nullptr;
    GameObject* ball = nullptr;
    Rigidbody2D* ballBody = nullptr;
    ContactRecorder* wallLog = nullptr;
    ContactRecorder* ballLog = nullptr;
};

}  // namespace

TEST_F(CollisionCallbacksTest, AnImpactIsToldToBothSidesOnce) {
    SetUpImpact();
    Steps(50);
    EXPECT_EQ(Journal(), (Lines{"wall collision-enter ball", "ball collision-enter wall"}));
}

TEST_F(CollisionCallbacksTest, TheCollisionIsSeenFromTheReceiver) {
    SetUpImpact();
    Steps(50);
    const Collision2D& seenByBall = ballLog->lastCollision;
    EXPECT_EQ(seenByBall.collider, wall->GetComponent<BoxCollider2D>());
    EXPECT_EQ(seenByBall.otherCollider, ball->GetComponent<CircleCollider2D>());
    EXPECT_EQ(seenByBall.rigidbody, nullptr);
    EXPECT_EQ(seenByBall.otherRigidbody, ballBody);
    EXPECT_EQ(seenByBall.gameObject(), wall);
    // The wall stands still while the ball closes in at 4: seen from the ball it comes at -4.
    EXPECT_NEAR(seenByBall.relativeVelocity.x, -4.0f, 0.01f);
    ASSERT_GE(seenByBall.contactCount, 1);
    EXPECT_NEAR(seenByBall.contacts[0].point.x, 1.5f, 0.02f);
    EXPECT_NEAR(seenByBall.contacts[0].normal.x, -1.0f, 1e-4f);  // from the wall towards the ball

    const Collision2D& seenByWall = wallLog->lastCollision;
    EXPECT_EQ(seenByWall.collider, ball->GetComponent<CircleCollider2D>());
    EXPECT_EQ(seenByWall.rigidbody, ballBody);
    EXPECT_NEAR(seenByWall.relativeVelocity.x, 4.0f, 0.01f);
    EXPECT_NEAR(seenByWall.contacts[0].normal.x, 1.0f, 1e-4f);
}

TEST_F(CollisionCallbacksTest, LeavingTheContactIsToldAsAnExit) {
    SetUpImpact();
    Steps(50);
    ballBody->SetVelocity({-4, 0});
    Steps(10);
    EXPECT_EQ(Journal(), (Lines{"wall collision-enter ball", "ball collision-enter wall", "wall collision-exit ball",
                                "ball collision-exit wall"}));
}

TEST_F(CollisionCallbacksTest, LayersTheMatrixSeparatesPassThroughEachOther) {
    SetUpImpact();
    wall->SetLayer(3);
    ball->SetLayer(5);
    Physics2D::IgnoreLayerCollision(5, 3);
    EXPECT_TRUE(Physics2D::GetIgnoreLayerCollision(3, 5));
    Steps(50);
    EXPECT_TRUE(Journal().empty());
    EXPECT_GT(ballBody->position().x, 3.0f);
}

TEST_F(CollisionCallbacksTest, ChangingTheMatrixDuringPlayTakesEffect) {
    SetUpImpact();
    wall->SetLayer(3);
    Steps(50);
    ASSERT_EQ(wallLog->collisionEnters, 1);
    Physics2D::IgnoreLayerCollision(0, 3);
    ballBody->SetVelocity({4, 0});
    Steps(50);
    EXPECT_EQ(wallLog->collisionExits, 1);
    EXPECT_GT(ballBody->position().x, 3.0f);
}

TEST_F(CollisionCallbacksTest, DestroyingTheWallEndsTheContactForTheBall) {
    SetUpImpact();
    Steps(50);
    Destroy(wall);
    Steps(1);
    EXPECT_EQ(ballLog->collisionExits, 1);
    EXPECT_EQ(Journal(), (Lines{"wall collision-enter ball", "ball collision-enter wall", "ball collision-exit wall"}));
}
