#include <gtest/gtest.h>

#include <functional>

#include "platform/physics/internal/PhysicsWorld.h"
#include "tests/platform/physics/PhysicsTestSupport.h"

using namespace engine;

namespace {

class PhysicsWorldTest : public physicstest::PhysicsTest {};

// A little scene with pushing, sliding and bouncing, and where everything ended up.
std::vector<float> RunPileUp() {
    std::vector<Rigidbody2D*> crates;
    for (int i = 0; i < 12; ++i) {
        GameObject* o = GameObject::Create("crate");
        o->transform().SetPosition({static_cast<float>(i % 4) * 0.6f, static_cast<float>(i / 4) * 0.6f});
        o->AddComponent<BoxCollider2D>()->SetSize({0.5f, 0.5f});
        crates.push_back(o->AddComponent<Rigidbody2D>());
        crates.back()->SetVelocity({static_cast<float>(i % 3) - 1, static_cast<float>(i % 5) - 2});
    }
    GameObject* wall = GameObject::Create("wall");
    wall->transform().SetPosition({4, 0});
    wall->AddComponent<BoxCollider2D>()->SetSize({1, 10});
    for (int i = 0; i < 150; ++i) engine::Engine::Get().Tick(0.02);
    std::vector<float> out;
    for (Rigidbody2D* rb : crates) {
        out.push_back(rb->position().x);
        out.push_back(rb->position().y);
        out.push_back(rb->rotation());
    }
    return out;
}

}  // namespace

TEST_F(PhysicsWorldTest, TheWorldComesAndGoesWithItsComponents) {
    EXPECT_EQ(PhysicsWorld::Current(), nullptr);
    GameObject* o = MakeBox("crate", {0, 0});
    ASSERT_NE(PhysicsWorld::Current(), nullptr);
    EXPECT_EQ(PhysicsWorld::Current()->colliderCount(), 1u);
    DestroyImmediate(o);
    EXPECT_EQ(PhysicsWorld::Current(), nullptr);
}

TEST_F(PhysicsWorldTest, SteppingSurvivesEngineResets) {
    for (int round = 0; round < 3; ++round) {
        SCOPED_TRACE(round);
        Rigidbody2D* rb = AddBody(MakeBox("crate", {0, 0}));
        rb->SetVelocity({1, 0});
        Steps(50);
        EXPECT_NEAR(rb->position().x, 1.0f, 1e-3f);
        Engine::Reset();
        EXPECT_EQ(PhysicsWorld::Current(), nullptr);
    }
}

TEST_F(PhysicsWorldTest, AWorldEmptiedDuringPlayStartsAgainWhenNeeded) {
    GameObject* first = MakeBox("first", {0, 0});
    Steps(1);
    Destroy(first);
    Steps(1);
    EXPECT_EQ(PhysicsWorld::Current(), nullptr);
    Rigidbody2D* rb = AddBody(MakeBox("second", {0, 0}));
    rb->SetVelocity({0, 2});
    Steps(25);
    EXPECT_NEAR(rb->position().y, 1.0f, 1e-3f);
}

TEST_F(PhysicsWorldTest, TheSameInputsGiveTheSameWorld) {
    const std::vector<float> first = RunPileUp();
    Engine::Reset();
    const std::vector<float> second = RunPileUp();
    ASSERT_EQ(first.size(), second.size());
    for (size_t i = 0; i < first.size(); ++i) EXPECT_EQ(first[i], second[i]) << "value " << i;
}

TEST_F(PhysicsWorldTest, NoStepRunsWhileTimeStandsStill) {
    Rigidbody2D* rb = AddBody(MakeBox("crate", {0, 0}));
    rb->SetVelocity({1, 0});
    Time::SetTimeScale(0);
    Steps(20);
    EXPECT_EQ(rb->position(), Vector2(0, 0));
    Time::SetTimeScale(1);
    Steps(1);
    EXPECT_NEAR(rb->position().x, 0.02f, 1e-5f);
}

TEST_F(PhysicsWorldTest, ChildCollidersMovedByCodeFollowTheirBody) {
    GameObject* owner = GameObject::Create("owner");
    Rigidbody2D* rb = AddBody(owner, RigidbodyType2D::Kinematic);
    GameObject* hand = MakeBox("hand", {0, 0}, {0.2f, 0.2f});
    hand->SetParent(owner);
    hand->transform().SetLocalPosition({1, 0});
    EXPECT_EQ(Physics2D::OverlapPoint({1, 0}), hand->GetComponent<BoxCollider2D>());
    rb->MovePosition({0, 5});
    Steps(1);
    EXPECT_EQ(Physics2D::OverlapPoint({1, 5}), hand->GetComponent<BoxCollider2D>());
    hand->transform().SetLocalPosition({-1, 0});
    EXPECT_EQ(Physics2D::OverlapPoint({-1, 5}), hand->GetComponent<BoxCollider2D>());
    EXPECT_EQ(Physics2D::OverlapPoint({1, 5}), nullptr);
}

TEST_F(PhysicsWorldTest, AColliderFollowsWhateverMovesItsObjectUpTheChain) {
    struct Case {
        const char* name;
        std::function<void(GameObject& parent, GameObject& child, GameObject& other)> change;
        Vector2 expected;  // where the child's small box is found afterwards
    };
    const Case cases[] = {
        {"parent moved",
         [](GameObject& p, GameObject&, GameObject&) {
             p.transform().SetPosition({0, 3});
         },
         {1, 3}},
        {"parent moved locally",
         [](GameObject& p, GameObject&, GameObject&) {
             p.transform().SetLocalPosition({-2, 0});
         },
         {-1, 0}},
        {"parent turned",
         [](GameObject& p, GameObject&, GameObject&) {
             p.transform().SetEulerAngles({0, 0, 90});
         },
         {0, 1}},
        {"parent scaled",
         [](GameObject& p, GameObject&, GameObject&) {
             p.transform().SetLocalScale({3, 3, 1});
         },
         {3, 0}},
        {"grandparent moved",
         [](GameObject& p, GameObject&, GameObject& o) {
             p.SetParent(&o);
             o.transform().SetPosition({10, 0});
         },
         {15, 0}},
        {"given another parent, keeping its local placement",
         [](GameObject&, GameObject& c, GameObject& o) { c.SetParent(&o, false); },
         {-3, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Engine::Reset();
        GameObject* parent = GameObject::Create("parent");
        GameObject* other = GameObject::Create("other");
        other->transform().SetPosition({-4, 0});
        GameObject* child = MakeBox("child", {1, 0}, {0.2f, 0.2f});
        child->SetParent(parent);
        GameObject* mover = MakeBox("mover", {20, 20});
        AddBody(mover, RigidbodyType2D::Kinematic);
        Steps(1);
        ASSERT_EQ(Physics2D::OverlapPoint({1, 0}), child->GetComponent<BoxCollider2D>());

        c.change(*parent, *child, *other);
        Steps(1);
        EXPECT_EQ(Physics2D::OverlapPoint(c.expected), child->GetComponent<BoxCollider2D>());
        EXPECT_EQ(Physics2D::OverlapPoint({1, 0}), nullptr);
    }
}
