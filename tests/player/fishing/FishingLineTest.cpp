/*
 * Tests the simulated rope between rod tip and bob: it sags at rest, is pulled straight while
 * reeling, and is copied to a line renderer for drawing. No frames run here; the tests call
 * FixedUpdate to move the rope and Update to draw it, so each result belongs to a known number of
 * steps. EnableLine shows the line, and CastStarted gives it the reeling phase that decides
 * between hanging and tight. The constraint that keeps points at their spacing is also checked
 * alone on ropes written by hand.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/render/LineRenderer.h"
#include "player/fishing/FishingBob.h"
#include "player/fishing/FishingLine.h"
#include "player/fishing/FishingProcessHandler.h"
#include "player/movement/MovementInfo.h"
#include "support/EngineFixture.h"

namespace {

using engine::Vector2;

// A line whose rod tip is its own object at the origin (no character), to a bob three units
// east, and a reeling phase the test reels or rests by hand.
class FishingLineTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::GameObject* bobObject = engine::GameObject::Create("Bob");
        bobObject->transform().SetPosition({3, 0, 0});
        bobObject->AddComponent<engine::Rigidbody2D>()->SetGravityScale(0);
        bobObject->AddComponent<engine::CircleCollider2D>()->SetIsTrigger(true);
        renderer = bobObject->AddComponent<engine::LineRenderer>();
        // Starts switched off, so an enabled renderer later can be credited to EnableLine.
        renderer->SetEnabled(false);
        bob = bobObject->AddComponent<FishingBob>();
        bob->Awake();
        reeling = engine::GameObject::Create("Reeling")->AddComponent<FishingProcessHandler>();
        reeling->Init(nullptr, bob);
        line = engine::GameObject::Create("Line")->AddComponent<FishingLine>();
        line->velocityModifier = 0.9f;
        line->ropeMaxIterations = 10;
    }
    // Delivers the reel flag in a movement update, the input from which the reeling phase learns
    // whether the player reels.
    void Reel(bool on) {
        MovementInfo info;
        info.reel = on;
        reeling->MovementUpdated(info);
    }
    void Steps(int n) {
        for (int i = 0; i < n; ++i) line->FixedUpdate();
    }
    // Overwrites the line's own points through the reference, so the next call on the line works
    // on exactly these.
    void SetRope(const std::vector<Vector2>& points) {
        auto& rope = line->RopeSegments();
        rope.clear();
        for (const Vector2& p : points) rope.emplace_back(p);
    }

    engine::LineRenderer* renderer = nullptr;
    FishingBob* bob = nullptr;
    FishingProcessHandler* reeling = nullptr;
    FishingLine* line = nullptr;
};

TEST_F(FishingLineTest, TheLineHangsWhileRestingAndGoesStraightTheStepReelingStarts) {
    line->EnableLine({0, 0}, bob);
    line->CastStarted(reeling);
    EXPECT_TRUE(renderer->enabled());
    Reel(false);
    Steps(60);
    EXPECT_FALSE(line->IsLineTight());
    // A reference to the live rope: the checks after the next step read the new positions through
    // it.
    const auto& rope = line->RopeSegments();
    ASSERT_EQ(rope.size(), 12u);
    EXPECT_LT(rope[6].posNow.y, -0.05f) << "the middle sags under gravity";
    // Tip and bob are both at height 0, so a hanging rope may touch that height but not rise above
    // it.
    for (const RopeSegment& s : rope) EXPECT_LE(s.posNow.y, 1e-5f);

    Reel(true);
    // A single step has to be enough. The rope is laid straight at once and does not approach the
    // straight line over several steps.
    Steps(1);
    EXPECT_TRUE(line->IsLineTight());
    for (size_t i = 0; i < rope.size(); ++i) {
        EXPECT_NEAR(rope[i].posNow.y, 0, 1e-6f) << i;
        // A point's motion is the difference between its present and previous position, so equal
        // positions keep the earlier sagging from carrying on.
        EXPECT_EQ(rope[i].posNow, rope[i].posOld) << "a straightened point starts at rest";
        if (i > 0) EXPECT_GT(rope[i].posNow.x, rope[i - 1].posNow.x) << "in order along the segment";
    }
    EXPECT_NEAR(rope.back().posNow.x, 3, 1e-5f);

    // The renderer gets its points here and not in the physics step. Twelve points give indices 0
    // to 11, with the rod tip first and the bob last.
    line->Update();
    ASSERT_EQ(renderer->positionCount(), 12);
    EXPECT_EQ(renderer->GetPosition(0), engine::Vector3(0, 0, 0));
    EXPECT_EQ(renderer->GetPosition(11), engine::Vector3(3, 0, 0));
}

TEST_F(FishingLineTest, ALineShownButNotCastHangsAndHidingSwitchesTheRendererOff) {
    // CastStarted is left out on purpose, so the line has no reeling phase to ask and must hang.
    line->EnableLine({0, 1}, bob);
    Steps(30);
    EXPECT_FALSE(line->IsLineTight()) << "without a reeling phase nobody reels";
    EXPECT_NEAR(line->RopeSegments().front().posNow.y, 1, 1e-6f) << "the rod end sits at the tip";
    line->DisableLine();
    EXPECT_FALSE(line->Show());
    EXPECT_FALSE(renderer->enabled());
}

TEST_F(FishingLineTest, TheConstraintPullsNeighboursTowardsTheRestLength) {
    // The first point is held at the rod, so in the first pair the second point takes the whole
    // correction: a length of 2 with rest 1 moves it from 2 to 1. In later pairs both points take
    // half: 1 and 3 are 1 too far apart and become 1.5 and 2.5, while 1 and 1.5 are 0.5 too close
    // and become 0.75 and 1.75. Points on one spot stay put, since a zero distance gives no
    // direction to push in.
    const struct {
        const char* name;
        std::vector<Vector2> before;
        float rest;
        std::vector<Vector2> after;
    } cases[] = {
        {"longer: only the second point of the first pair moves", {{0, 0}, {2, 0}}, 1, {{0, 0}, {1, 0}}},
        {"shorter: it is pushed out", {{0, 0}, {2, 0}}, 3, {{0, 0}, {3, 0}}},
        {"equal: nothing moves", {{0, 0}, {0, 2}}, 2, {{0, 0}, {0, 2}}},
        {"a later pair moves both halves", {{0, 0}, {1, 0}, {3, 0}}, 1, {{0, 0}, {1.5f, 0}, {2.5f, 0}}},
        {"a later pair too short", {{0, 0}, {1, 0}, {1.5f, 0}}, 1, {{0, 0}, {0.75f, 0}, {1.75f, 0}}},
        {"points on one spot have no direction", {{0, 0}, {0, 0}}, 1, {{0, 0}, {0, 0}}},
    };
    for (const auto& c : cases) {
        SetRope(c.before);
        // One pass, going from the rod outwards. It does not settle the whole rope: moving 1 to
        // 1.5 for the second pair stretches the first pair again.
        line->ApplyConstraint(c.rest);
        const auto& rope = line->RopeSegments();
        ASSERT_EQ(rope.size(), c.after.size()) << c.name;
        for (size_t i = 0; i < rope.size(); ++i) {
            EXPECT_NEAR(rope[i].posNow.x, c.after[i].x, 1e-5f) << c.name << ", point " << i;
            EXPECT_NEAR(rope[i].posNow.y, c.after[i].y, 1e-5f) << c.name << ", point " << i;
        }
    }
}

}  // namespace
