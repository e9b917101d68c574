#include <gtest/gtest.h>

#include "platform/engine/Content.h"
#include "platform/engine/Log.h"
#include "platform/physics/PointEffector2D.h"
#include "tests/platform/physics/PhysicsTestSupport.h"

using namespace engine;

namespace {

class Collider2DTest : public physicstest::PhysicsTest {
protected:
    // An L: the unit square at the origin with its upper right quarter cut away.
    static std::vector<Vector2> LShape() { return {{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}}; }

    static Collider2D* Make(const std::string& kind, GameObject* o) {
        if (kind == "box") {
            auto* box = o->AddComponent<BoxCollider2D>();
            box->SetSize({2, 1});
            return box;
        }
        if (kind == "circle") {
            auto* circle = o->AddComponent<CircleCollider2D>();
            circle->SetRadius(1);
            return circle;
        }
        auto* polygon = o->AddComponent<PolygonCollider2D>();
        polygon->SetPoints(LShape());
        return polygon;
    }
};

struct PointCase {
    const char* shape;
    Vector2 point;
    bool inside;
    Vector2 closest;
};

void ExpectNear(Vector2 actual, Vector2 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
}

}  // namespace

TEST_F(Collider2DTest, ContainsPointAndClosestPointOnEachShape) {
    const PointCase cases[] = {
        {"box", {0.5f, 0.2f}, true, {0.5f, 0.2f}},
        {"box", {1, 0.5f}, true, {1, 0.5f}},  // on the corner
        {"box", {3, 0}, false, {1, 0}},
        {"box", {2, 2}, false, {1, 0.5f}},
        {"circle", {0.6f, 0.6f}, true, {0.6f, 0.6f}},
        {"circle", {0, -1}, true, {0, -1}},
        {"circle", {3, 4}, false, {0.6f, 0.8f}},
        {"polygon", {0.5f, 1.5f}, true, {0.5f, 1.5f}},
        {"polygon", {1.5f, 0.5f}, true, {1.5f, 0.5f}},
        {"polygon", {1.6f, 1.4f}, false, {1.6f, 1}},  // in the cut-away corner
        {"polygon", {1.2f, 1.9f}, false, {1, 1.9f}},
        {"polygon", {-1, -1}, false, {0, 0}},
    };
    for (const PointCase& c : cases) {
        SCOPED_TRACE(std::string(c.shape) + " at " + std::to_string(c.point.x) + ", " + std::to_string(c.point.y));
        Engine::Reset();
        Collider2D* collider = Make(c.shape, GameObject::Create("o"));
        EXPECT_EQ(collider->OverlapPoint(c.point), c.inside);
        ExpectNear(collider->ClosestPoint(c.point), c.closest);
        // The physics query agrees with the shape.
        EXPECT_EQ(Physics2D::OverlapPoint(c.point) == collider, c.inside);
    }
}

TEST_F(Collider2DTest, ShapesFollowOffsetScaleAndRotation) {
    GameObject* parent = GameObject::Create("parent");
    parent->transform().SetPosition({10, 0});
    parent->transform().SetEulerAngles({0, 0, 90});
    GameObject* o = GameObject::Create("o");
    o->SetParent(parent, false);
    o->transform().SetLocalPosition({1, 0});
    o->transform().SetLocalScale({2, 3, 1});
    auto* box = o->AddComponent<BoxCollider2D>();
    box->SetSize({1, 1});
    box->SetOffset({0.5f, 0});
    // Local x runs along world y; the box spans local x 0..2 after scaling, local y -1.5..1.5.
    const Bounds b = box->bounds();
    ExpectNear(b.center, {10, 2});
    ExpectNear(b.extents, {1.5f, 1});
    EXPECT_TRUE(box->OverlapPoint({10, 2.9f}));
    EXPECT_FALSE(box->OverlapPoint({10, 0.9f}));
    EXPECT_TRUE(box->OverlapPoint({11.4f, 2}));

    auto* circle = GameObject::Create("c")->AddComponent<CircleCollider2D>();
    circle->SetRadius(0.5f);
    circle->transform().SetLocalScale({1, -4, 1});
    EXPECT_FLOAT_EQ(circle->bounds().extents.x, 2.0f);  // the larger scale, sign aside
}

TEST_F(Collider2DTest, ConcavePolygonsCollideOnlyWhereTheyAre) {
    GameObject* wall = GameObject::Create("wall");
    wall->AddComponent<PolygonCollider2D>()->SetPoints(LShape());
    GameObject* crate = MakeBox("crate", {1.75f, 3}, {0.4f, 0.4f});
    Rigidbody2D* body = AddBody(crate);
    body->SetVelocity({0, -2});
    Steps(75);
    // Falls into the notch (x 1..2 above y 1) and rests on the L's lower arm.
    EXPECT_NEAR(body->position().y, 1.2f, 0.03f);
    EXPECT_EQ(Physics2D::OverlapPoint({1.2f, 1.5f}), nullptr);
    EXPECT_EQ(Physics2D::OverlapPoint({0.8f, 1.5f}), wall->GetComponent<PolygonCollider2D>());
}

TEST_F(Collider2DTest, PolygonsWithManyCornersAndSeveralPaths) {
    std::vector<Vector2> ring;
    for (int i = 0; i < 40; ++i) {
        const float a = Mathf::PI * 2 * static_cast<float>(i) / 40;
        const float r = i % 2 == 0 ? 2.0f : 1.0f;  // a star
        ring.push_back({r * std::cos(a), r * std::sin(a)});
    }
    auto* polygon = GameObject::Create("star")->AddComponent<PolygonCollider2D>();
    polygon->SetPathCount(2);
    polygon->SetPath(0, ring);
    polygon->SetPath(1, {{5, 5}, {6, 5}, {6, 6}});
    EXPECT_EQ(polygon->pathCount(), 2);
    EXPECT_EQ(Physics2D::OverlapPoint({1.9f, 0}), polygon);
    EXPECT_EQ(Physics2D::OverlapPoint({0, 0}), polygon);
    EXPECT_EQ(Physics2D::OverlapPoint({5.8f, 5.2f}), polygon);
    EXPECT_EQ(Physics2D::OverlapPoint({5.2f, 5.8f}), nullptr);
    EXPECT_EQ(Physics2D::OverlapPoint({1.9f * std::cos(Mathf::PI / 20), 1.9f * std::sin(Mathf::PI / 20)}), nullptr);
}

TEST_F(Collider2DTest, BrokenShapesAreReportedAndLeftOut) {
    LogCapture log;
    auto* polygon = GameObject::Create("p")->AddComponent<PolygonCollider2D>();
    polygon->SetPoints({{0, 0}, {1, 1}});
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "a path needs at least three points"));
    polygon->SetPoints({{0, 0}, {std::numeric_limits<float>::infinity(), 0}, {0, 1}});
    EXPECT_TRUE(log.Contains(LogLevel::Error, "path points must be finite"));
    polygon->SetPath(3, {{0, 0}, {1, 0}, {0, 1}});
    EXPECT_TRUE(log.Contains(LogLevel::Error, "there is no path 3"));
    EXPECT_EQ(Physics2D::OverlapPoint({0.5f, 0.5f}), nullptr);

    auto* bow = GameObject::Create("bow")->AddComponent<PolygonCollider2D>();
    bow->SetPoints({{0, 0}, {2, 2}, {2, 0}, {0, 2}});  // crosses itself
    Steps(1);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "Collider2D on 'bow' has a path that is not a simple polygon"));

    auto* flat = MakeBox("flat", {0, 0}, {0, 1})->GetComponent<BoxCollider2D>();
    Steps(1);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "Collider2D on 'flat' is too small to take part in physics"));
    EXPECT_EQ(Physics2D::OverlapPoint({0, 0.2f}), nullptr);
    EXPECT_TRUE(flat->OverlapPoint({0, 0.2f}));  // the shape itself is still a line
}

TEST_F(Collider2DTest, ContentConfiguresEveryCollider) {
    Content::RegisterTemplate("Shapes", R"({"name": "Shapes", "layer": 8, "components": [
        {"type": "Rigidbody2D", "bodyType": "Kinematic", "mass": 2.5, "gravityScale": 0, "linearDrag": 1.5,
         "freezeRotation": true},
        {"type": "BoxCollider2D", "size": [2, 0.5], "offset": [0, 1], "isTrigger": true, "friction": 0.1},
        {"type": "CircleCollider2D", "radius": 0.75, "enabled": false},
        {"type": "PolygonCollider2D", "points": [[0, 0], {"x": 1, "y": 0}, [0, 1]]},
        {"type": "PointEffector2D", "forceMagnitude": -3, "forceMode": "InverseSquared", "forceSource": 1}]})");
    GameObject* o = Instantiate("Shapes", {1, 1, 0});
    ASSERT_NE(o, nullptr);
    const auto* rb = o->GetComponent<Rigidbody2D>();
    EXPECT_EQ(rb->bodyType(), RigidbodyType2D::Kinematic);
    EXPECT_FLOAT_EQ(rb->mass(), 2.5f);
    EXPECT_FLOAT_EQ(rb->gravityScale(), 0.0f);
    EXPECT_FLOAT_EQ(rb->linearDrag(), 1.5f);
    EXPECT_TRUE(rb->freezeRotation());
    const auto* box = o->GetComponent<BoxCollider2D>();
    EXPECT_EQ(box->size(), Vector2(2, 0.5f));
    EXPECT_EQ(box->offset(), Vector2(0, 1));
    EXPECT_TRUE(box->isTrigger());
    EXPECT_FLOAT_EQ(box->friction(), 0.1f);
    EXPECT_FLOAT_EQ(o->GetComponent<CircleCollider2D>()->radius(), 0.75f);
    EXPECT_EQ(o->GetComponent<PolygonCollider2D>()->points().size(), 3u);
    const auto* fx = o->GetComponent<PointEffector2D>();
    EXPECT_FLOAT_EQ(fx->forceMagnitude(), -3.0f);
    EXPECT_EQ(fx->forceMode(), EffectorForceMode2D::InverseSquared);
    EXPECT_EQ(fx->forceSource(), EffectorSelection2D::Collider);

    EXPECT_EQ(Physics2D::OverlapPoint({1.9f, 2.1f}, 1 << 8), box);
    EXPECT_EQ(Physics2D::OverlapPoint({1.2f, 1.2f}, 1 << 8), o->GetComponent<PolygonCollider2D>());
    EXPECT_EQ(Physics2D::OverlapPoint({0.4f, 1.0f}, 1 << 8), nullptr);  // the circle is disabled
}

TEST_F(Collider2DTest, BadContentIsLoggedAndDefaultsStay) {
    Content::RegisterTemplate("Bad", R"({"name": "Bad", "components": [
        {"type": "Rigidbody2D", "bodyType": "Floating", "mass": 0},
        {"type": "PolygonCollider2D", "points": [[0, 0], "north", [0, 1]]},
        {"type": "PointEffector2D", "forceMode": "Sideways"}]})");
    LogCapture log;
    GameObject* o = Instantiate("Bad");
    ASSERT_NE(o, nullptr);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "bodyType should be Dynamic, Kinematic or Static"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "mass must be a positive number"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "field 'points' should be a list of [x, y] points"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "forceMode should be Constant, InverseLinear or InverseSquared"));
    EXPECT_EQ(o->GetComponent<Rigidbody2D>()->bodyType(), RigidbodyType2D::Dynamic);
    EXPECT_TRUE(o->GetComponent<PolygonCollider2D>()->points().empty());
    Steps(2);
}

TEST_F(Collider2DTest, APolygonReshapedDuringPlayTouchesWhatItNowCovers) {
    GameObject* sensor = GameObject::Create("sensor");
    auto* shape = sensor->AddComponent<PolygonCollider2D>();
    shape->SetIsTrigger(true);
    shape->SetPoints({{0, 0}, {1, 0}, {0, 1}});
    GameObject* target = MakeBox("target", {3, 0}, {0.5f, 0.5f});
    AddBody(target, RigidbodyType2D::Kinematic);
    auto* log = Record(sensor);
    Steps(2);
    EXPECT_EQ(log->triggerEnters, 0);
    shape->SetPoints({{0, -0.5f}, {4, -0.5f}, {4, 0.5f}, {0, 0.5f}});
    EXPECT_EQ(Physics2D::OverlapPoint({3.5f, 0}), shape);
    Steps(1);
    EXPECT_EQ(log->triggerEnters, 1);
    shape->SetPoints({{0, 0}, {1, 0}, {0, 1}});
    Steps(1);
    EXPECT_EQ(log->triggerExits, 1);
}
