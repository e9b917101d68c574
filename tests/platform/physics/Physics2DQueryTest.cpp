#include <gtest/gtest.h>

#include <array>

#include "tests/platform/physics/PhysicsTestSupport.h"

using namespace engine;

namespace {

class Physics2DQueryTest : public physicstest::PhysicsTest {
protected:
    static std::vector<std::string> NamesOf(const std::vector<Collider2D*>& colliders) {
        std::vector<std::string> out;
        for (const Collider2D* c : colliders) out.push_back(c->gameObject().name());
        return out;
    }
};

using Names = std::vector<std::string>;

}  // namespace

TEST_F(Physics2DQueryTest, QueriesSeeNewAndMovedObjectsBeforeAnyStep) {
    GameObject* crate = MakeBox("crate", {0, 0});
    EXPECT_EQ(NamesOf(Physics2D::OverlapPointAll({0.4f, 0.4f})), Names{"crate"});
    crate->transform().SetPosition({10, 0, 0});
    EXPECT_TRUE(Physics2D::OverlapPointAll({0, 0}).empty());
    EXPECT_EQ(NamesOf(Physics2D::OverlapPointAll({10, 0})), Names{"crate"});
    crate->transform().SetLocalScale({3, 1, 1});
    EXPECT_EQ(NamesOf(Physics2D::OverlapPointAll({11.4f, 0})), Names{"crate"});
    crate->transform().SetEulerAngles({0, 0, 90});
    EXPECT_TRUE(Physics2D::OverlapPointAll({11.4f, 0}).empty());
    EXPECT_EQ(NamesOf(Physics2D::OverlapPointAll({10, 1.4f})), Names{"crate"});
}

TEST_F(Physics2DQueryTest, ResultsComeInCreationOrderWithinTheSameDepth) {
    MakeBox("c", {0.2f, 0}, {2, 2});
    MakeBox("a", {-0.2f, 0}, {2, 2});
    GameObject* b = MakeBox("b", {0, 0}, {2, 2});
    EXPECT_EQ(NamesOf(Physics2D::OverlapPointAll({0, 0})), (Names{"c", "a", "b"}));
    b->transform().SetPosition({0, 0, -1});  // nearer the viewer comes first
    EXPECT_EQ(NamesOf(Physics2D::OverlapBoxAll({0, 0}, {1, 1}, 0)), (Names{"b", "c", "a"}));
    EXPECT_EQ(NamesOf(Physics2D::OverlapCircleAll({0, 0}, 0.5f)), (Names{"b", "c", "a"}));
}

TEST_F(Physics2DQueryTest, LayerMasksSelectTheLayers) {
    MakeBox("default", {0, 0}, {1, 1}, false, 0);
    MakeBox("water", {0, 0}, {1, 1}, false, 4);
    MakeBox("choppable", {0, 0}, {1, 1}, false, 8);
    MakeBox("hitable", {0, 0}, {1, 1}, false, 17);
    MakeBox("high", {0, 0}, {1, 1}, false, 31);
    struct Case {
        std::int32_t mask;
        Names expected;
    };
    const Case cases[] = {
        {-1, {"default", "water", "choppable", "hitable", "high"}},
        {0, {}},
        {1 << 4, {"water"}},
        {131089, {"default", "water", "hitable"}},
        {(1 << 8) | (1 << 31), {"choppable", "high"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mask);
        EXPECT_EQ(NamesOf(Physics2D::OverlapPointAll({0, 0}, c.mask)), c.expected);
        EXPECT_EQ(NamesOf(Physics2D::OverlapBoxAll({0, 0}, {0.2f, 0.2f}, 0, c.mask)), c.expected);
        EXPECT_EQ(NamesOf(Physics2D::OverlapCircleAll({0, 0}, 0.1f, c.mask)), c.expected);
    }
}

TEST_F(Physics2DQueryTest, TriggersAreFoundUnlessQueriesIgnoreThem) {
    MakeBox("solid", {0, 0});
    MakeBox("zone", {0, 0}, {1, 1}, true);
    EXPECT_EQ(NamesOf(Physics2D::OverlapPointAll({0, 0})), (Names{"solid", "zone"}));
    Physics2D::SetQueriesHitTriggers(false);
    EXPECT_EQ(NamesOf(Physics2D::OverlapPointAll({0, 0})), Names{"solid"});
}

TEST_F(Physics2DQueryTest, DisabledCollidersAndInactiveObjectsAreNotFound) {
    GameObject* off = MakeBox("off", {0, 0});
    GameObject* hidden = MakeBox("hidden", {0, 0});
    MakeBox("on", {0, 0});
    off->GetComponent<BoxCollider2D>()->SetEnabled(false);
    hidden->SetActive(false);
    EXPECT_EQ(NamesOf(Physics2D::OverlapPointAll({0, 0})), Names{"on"});
    hidden->SetActive(true);
    EXPECT_EQ(NamesOf(Physics2D::OverlapPointAll({0, 0})), (Names{"hidden", "on"}));
}

TEST_F(Physics2DQueryTest, TheBoxQueryHonoursItsAngleAndCountsTouchingEdges) {
    MakeBox("east", {2, 0});
    MakeBox("corner", {1.3f, 1.3f}, {0.2f, 0.2f});
    EXPECT_TRUE(Physics2D::OverlapBoxAll({0, 0}, {2, 2}, 0).empty());  // gaps of 0.5 and 0.2
    EXPECT_EQ(NamesOf(Physics2D::OverlapBoxAll({0, 0}, {3, 3}, 0)), (Names{"east", "corner"}));
    // A long thin box turned 45 degrees reaches the corner but not the east neighbour.
    EXPECT_EQ(NamesOf(Physics2D::OverlapBoxAll({0, 0}, {3.6f, 0.1f}, 45)), Names{"corner"});
    EXPECT_EQ(NamesOf(Physics2D::OverlapBoxAll({1, 0}, {1, 1}, 0)), Names{"east"});  // edge to edge
    EXPECT_TRUE(Physics2D::OverlapBoxAll({0.99f, 0}, {1, 1}, 0).empty());
}

TEST_F(Physics2DQueryTest, BoundedQueriesKeepTheFirstResults) {
    for (int i = 0; i < 5; ++i) MakeBox("box" + std::to_string(i), {0, 0});
    std::array<Collider2D*, 3> results{};
    EXPECT_EQ(Physics2D::OverlapBoxNonAlloc({0, 0}, {1, 1}, 0, results.data(), 3), 3);
    EXPECT_EQ(results[0]->gameObject().name(), "box0");
    EXPECT_EQ(results[2]->gameObject().name(), "box2");
    EXPECT_EQ(Physics2D::OverlapPointNonAlloc({0, 0}, results.data(), 2), 2);
    EXPECT_EQ(Physics2D::OverlapCircleNonAlloc({0, 0}, 1, results.data(), 0), 0);
    EXPECT_EQ(Physics2D::OverlapBoxNonAlloc({0, 0}, {1, 1}, 0, nullptr, 3), 0);
    EXPECT_EQ(Physics2D::OverlapPointNonAlloc({5, 5}, results.data(), 3), 0);
}

TEST_F(Physics2DQueryTest, OverlapColliderFindsWhatTouchesTheShapeButNotItself) {
    GameObject* probe = MakeBox("probe", {0, 0}, {2, 2});
    MakeBox("inside", {0.5f, 0.5f}, {0.2f, 0.2f});
    MakeBox("zone", {-1, 0}, {1, 1}, true);
    MakeBox("far", {5, 0});
    std::vector<Collider2D*> found;
    auto* collider = probe->GetComponent<BoxCollider2D>();
    EXPECT_EQ(Physics2D::OverlapCollider(*collider, ContactFilter2D::NoFilter(), found), 2);
    EXPECT_EQ(NamesOf(found), (Names{"inside", "zone"}));
    ContactFilter2D solidOnly;
    solidOnly.useTriggers = false;
    EXPECT_EQ(collider->OverlapCollider(solidOnly, found), 1);
}

// Circles against boxes either way round, near the corners above all, where both boxes meet
// but the shapes need not.
TEST_F(Physics2DQueryTest, OverlapColliderTellsACircleFromABoxAtTheCorners) {
    struct Case {
        Vector2 circle;
        float boxAngle;
        bool meets;
    };
    const std::vector<Case> cases = {
        {{0.2f, 0.1f}, 0, true},    // the centre inside
        {{1.3f, 1.3f}, 0, true},    // by the corner, 0.42 from it
        {{1.4f, 1.4f}, 0, false},   // by the corner, 0.57 from it
        {{1.5f, 0.3f}, 0, true},    // touching the side
        {{1.52f, 0.3f}, 0, false},  // just off the side
        {{1.6f, 0}, 45, true},      // the turned box's corner reaches 1.41
        {{1.95f, 0}, 45, false},    // 0.54 from that corner
        {{1.0f, 1.0f}, 45, true},   // 0.41 from the turned box's side
        {{1.1f, 1.1f}, 45, false},
    };
    for (const Case& c : cases) {
        GameObject* box = MakeBox("box", {0, 0}, {2, 2});
        box->transform().SetEulerAngles({0, 0, c.boxAngle});
        GameObject* round = GameObject::Create("round");
        round->transform().SetPosition(c.circle);
        round->AddComponent<CircleCollider2D>()->SetRadius(0.5f);
        std::vector<Collider2D*> found;
        EXPECT_EQ(
            Physics2D::OverlapCollider(*round->GetComponent<CircleCollider2D>(), ContactFilter2D::NoFilter(), found),
            c.meets ? 1 : 0)
            << c.circle.x << ", " << c.circle.y << " turned " << c.boxAngle;
        EXPECT_EQ(Physics2D::OverlapCollider(*box->GetComponent<BoxCollider2D>(), ContactFilter2D::NoFilter(), found),
                  c.meets ? 1 : 0)
            << c.circle.x << ", " << c.circle.y << " turned " << c.boxAngle;
        DestroyImmediate(box);
        DestroyImmediate(round);
    }
}

TEST_F(Physics2DQueryTest, ARayHitsTheNearestColliderFirst) {
    MakeBox("far", {6, 0});
    MakeBox("near", {3, 0});
    MakeBox("beside", {3, 3});
    const RaycastHit2D hit = Physics2D::Raycast({0, 0}, {1, 0});
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit.collider->gameObject().name(), "near");
    EXPECT_NEAR(hit.distance, 2.5f, 1e-3f);
    EXPECT_NEAR(hit.point.x, 2.5f, 1e-3f);
    EXPECT_NEAR(hit.normal.x, -1.0f, 1e-4f);
    EXPECT_EQ(NamesOf({Physics2D::RaycastAll({0, 0}, {2, 0}).front().collider}), Names{"near"});
    EXPECT_EQ(Physics2D::RaycastAll({0, 0}, {1, 0}).size(), 2u);
    EXPECT_FALSE(Physics2D::Raycast({0, 0}, {1, 0}, 2.0f));
    EXPECT_FALSE(Physics2D::Raycast({0, 0}, {1, 0}, 100, 1 << 5));
}

// A trigger without a body of its own is found by every kind of query where it stands, also
// after code moved it.
TEST_F(Physics2DQueryTest, QueriesFindATriggerStandingAloneWhereItStands) {
    GameObject* zone = MakeBox("zone", {3, 0}, {1, 1}, true);
    MakeBox("wall", {6, 0});
    const std::vector<RaycastHit2D> hits = Physics2D::RaycastAll({0, 0}, {1, 0});
    ASSERT_EQ(hits.size(), 2u);
    EXPECT_EQ(hits[0].collider->gameObject().name(), "zone");
    EXPECT_NEAR(hits[0].distance, 2.5f, 1e-3f);
    EXPECT_NEAR(hits[0].point.x, 2.5f, 1e-3f);
    EXPECT_NEAR(hits[0].normal.x, -1.0f, 1e-4f);
    EXPECT_EQ(hits[1].collider->gameObject().name(), "wall");

    zone->transform().SetPosition({0, 3, 0});
    EXPECT_EQ(NamesOf(Physics2D::OverlapBoxAll({0, 3.2f}, {0.5f, 0.5f}, 0)), Names{"zone"});
    EXPECT_EQ(NamesOf(Physics2D::OverlapPointAll({0.4f, 2.6f})), Names{"zone"});
    EXPECT_TRUE(Physics2D::OverlapPointAll({3, 0}).empty());
    EXPECT_EQ(Physics2D::RaycastAll({0, 0}, {1, 0}).size(), 1u);
    const RaycastHit2D up = Physics2D::Raycast({0, 0}, {0, 1});
    ASSERT_TRUE(up);
    EXPECT_EQ(up.collider->gameObject().name(), "zone");
    EXPECT_NEAR(up.distance, 2.5f, 1e-3f);
    Physics2D::SetQueriesHitTriggers(false);
    EXPECT_FALSE(Physics2D::Raycast({0, 0}, {0, 1}));

    GameObject* probe = MakeBox("probe", {0, 2.2f}, {1, 1});
    std::vector<Collider2D*> found;
    EXPECT_EQ(Physics2D::OverlapCollider(*probe->GetComponent<BoxCollider2D>(), ContactFilter2D::NoFilter(), found), 1);
    EXPECT_EQ(NamesOf(found), Names{"zone"});
}

TEST_F(Physics2DQueryTest, ARayWithoutDirectionFindsTheColliderAtItsOrigin) {
    GameObject* sign = MakeBox("sign", {0, 0}, {1, 1}, false, 13);
    MakeBox("ground", {0, 0}, {4, 4});
    const RaycastHit2D hit = Physics2D::Raycast({0.2f, 0.1f}, {0, 0}, 100, 8192);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit.collider, sign->GetComponent<BoxCollider2D>());
    EXPECT_FLOAT_EQ(hit.distance, 0.0f);
    EXPECT_FALSE(Physics2D::Raycast({3, 3}, {0, 0}, 100, 8192));
}

TEST_F(Physics2DQueryTest, AColliderCastsARayThatIgnoresItself) {
    GameObject* enemy = MakeBox("enemy", {0, 0});
    AddBody(enemy, RigidbodyType2D::Kinematic);
    MakeBox("rock", {3, 0});
    MakeBox("puddle", {-3, 0}, {1, 1}, true);
    ContactFilter2D filter;
    filter.useTriggers = false;
    filter.SetLayerMask(131089);
    auto* collider = enemy->GetComponent<BoxCollider2D>();
    const RaycastHit2D hit = collider->Raycast({1, 0}, filter, 5);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit.collider->gameObject().name(), "rock");
    EXPECT_NEAR(hit.distance, 2.5f, 1e-3f);
    EXPECT_FALSE(collider->Raycast({-1, 0}, filter, 5));  // the puddle is a trigger
    EXPECT_FALSE(collider->Raycast({1, 0}, filter, 2));
}

TEST_F(Physics2DQueryTest, BrokenQueryInputFindsNothing) {
    MakeBox("crate", {0, 0});
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    EXPECT_TRUE(Physics2D::OverlapPointAll({nan, 0}).empty());
    EXPECT_TRUE(Physics2D::OverlapBoxAll({0, 0}, {inf, 1}, 0).empty());
    EXPECT_TRUE(Physics2D::OverlapBoxAll({0, 0}, {1, 1}, nan).empty());
    EXPECT_TRUE(Physics2D::OverlapCircleAll({0, nan}, 1).empty());
    EXPECT_FALSE(Physics2D::Raycast({0, 0}, {nan, 1}));
    EXPECT_EQ(Physics2D::OverlapBoxAll({0, 0}, {-1, -1}, 0).size(), 1u);  // a negative size is its size
}

TEST_F(Physics2DQueryTest, QueriesWithoutAnyColliderFindNothing) {
    EXPECT_EQ(Physics2D::OverlapPoint({0, 0}), nullptr);
    EXPECT_TRUE(Physics2D::OverlapBoxAll({0, 0}, {1, 1}, 0).empty());
    EXPECT_FALSE(Physics2D::Raycast({0, 0}, {1, 0}));
}
