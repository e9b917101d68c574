#include <gtest/gtest.h>

#include <functional>

#include "platform/engine/Log.h"
#include "tests/platform/physics/PhysicsTestSupport.h"

using namespace engine;
using physicstest::ContactRecorder;
using physicstest::Journal;

namespace {

using Lines = std::vector<std::string>;

class TriggerCallbacksTest : public physicstest::PhysicsTest {
protected:
    // A trigger at the origin and a body at x = -3 that glides through it at 5 units a second.
    void SetUpCrossing(RigidbodyType2D type = RigidbodyType2D::Dynamic) {
        zone = MakeBox("zone", {0, 0}, {1, 1}, true);
        zoneLog = Record(zone);
        mover = MakeBox("mover", {-3, 0}, {0.5f, 0.5f});
        body = AddBody(mover, type);
        body->SetVelocity({5, 0});
        moverLog = Record(mover);
    }

    GameObject* zone = nullptr;
    GameObject* mover = nullptr;
    Rigidbody2D* body = nullptr;
    ContactRecorder* zoneLog = nullptr;
    ContactRecorder* moverLog = nullptr;
};

// A behaviour that switches a collider off as soon as it is told of an enter.
class DisableOnEnter : public Component {
public:
    Collider2D* target = nullptr;
    void OnTriggerEnter2D(Collider2D&) override { target->SetEnabled(false); }
};

// A behaviour that destroys the object it touches at once.
class DestroyOnEnter : public Component {
public:
    void OnTriggerEnter2D(Collider2D& other) override { DestroyImmediate(&other.gameObject()); }
};

class ThrowOnEnter : public Component {
public:
    void OnTriggerEnter2D(Collider2D&) override { throw std::runtime_error("boom"); }
};

}  // namespace

TEST_F(TriggerCallbacksTest, ABodyCrossingATriggerGivesOneEnterAndOneExitOnBothSides) {
    SetUpCrossing();
    Steps(100);
    EXPECT_EQ(Journal(), (Lines{"zone trigger-enter mover", "mover trigger-enter zone", "zone trigger-exit mover",
                                "mover trigger-exit zone"}));
}

TEST_F(TriggerCallbacksTest, EnterComesInTheStepTheShapesFirstOverlap) {
    SetUpCrossing();
    // The shapes meet when the mover's right edge reaches x = -0.5: after 2.25 of its 5 units a second.
    Steps(22);
    EXPECT_EQ(zoneLog->triggerEnters, 0);
    Steps(2);
    EXPECT_EQ(zoneLog->triggerEnters, 1);
    EXPECT_EQ(zoneLog->triggerExits, 0);
}

TEST_F(TriggerCallbacksTest, KinematicBodiesReportTriggersToo) {
    SetUpCrossing(RigidbodyType2D::Kinematic);
    Steps(100);
    EXPECT_EQ(zoneLog->triggerEnters, 1);
    EXPECT_EQ(zoneLog->triggerExits, 1);
    EXPECT_EQ(moverLog->triggerEnters, 1);
}

TEST_F(TriggerCallbacksTest, TwoCollidersWithoutAMovingBodyNeverReport) {
    struct Case {
        const char* name;
        bool withStaticBody;
    };
    for (const Case& c : {Case{"no body", false}, Case{"static body", true}}) {
        SCOPED_TRACE(c.name);
        Engine::Reset();
        GameObject* a = MakeBox("a", {0, 0}, {1, 1}, true);
        GameObject* b = MakeBox("b", {0.2f, 0}, {1, 1});
        if (c.withStaticBody) AddBody(b, RigidbodyType2D::Static);
        Record(a);
        Record(b);
        Journal().clear();
        Steps(5);
        EXPECT_TRUE(Journal().empty());
    }
}

TEST_F(TriggerCallbacksTest, LayersTheMatrixSeparatesReportNothing) {
    SetUpCrossing();
    zone->SetLayer(8);
    mover->SetLayer(9);
    Physics2D::IgnoreLayerCollision(8, 9);
    Steps(100);
    EXPECT_TRUE(Journal().empty());
}

TEST_F(TriggerCallbacksTest, LayersReadAtContactTime) {
    SetUpCrossing();
    Physics2D::IgnoreLayerCollision(8, 9);
    zone->SetLayer(8);
    Steps(50);  // on layers 8 and 0: reported
    EXPECT_EQ(zoneLog->triggerEnters, 1);
    mover->transform().SetPosition({-3, 0, 0});
    mover->SetLayer(9);
    Steps(100);
    EXPECT_EQ(zoneLog->triggerEnters, 1);
}

TEST_F(TriggerCallbacksTest, ADisabledColliderOrAnInactiveObjectReportsNothing) {
    for (const bool deactivate : {false, true}) {
        SCOPED_TRACE(deactivate ? "inactive object" : "disabled collider");
        Engine::Reset();
        Journal().clear();
        SetUpCrossing();
        if (deactivate)
            mover->SetActive(false);
        else
            mover->GetComponent<BoxCollider2D>()->SetEnabled(false);
        Steps(100);
        EXPECT_TRUE(Journal().empty());
    }
}

TEST_F(TriggerCallbacksTest, DisablingAColliderWhileInsideGivesTheExitAtOnce) {
    GameObject* zoneObject = MakeBox("zone", {0, 0}, {2, 2}, true);
    Record(zoneObject);
    GameObject* visitor = MakeBox("visitor", {0, 0});
    AddBody(visitor, RigidbodyType2D::Kinematic);
    Record(visitor);
    Steps(1);
    Journal().clear();

    visitor->GetComponent<BoxCollider2D>()->SetEnabled(false);
    EXPECT_EQ(Journal(), (Lines{"zone trigger-exit visitor", "visitor trigger-exit zone"}));

    Journal().clear();
    visitor->GetComponent<BoxCollider2D>()->SetEnabled(true);
    EXPECT_TRUE(Journal().empty());
    Steps(1);
    EXPECT_EQ(Journal(), (Lines{"zone trigger-enter visitor", "visitor trigger-enter zone"}));
}

TEST_F(TriggerCallbacksTest, DeactivatingAnObjectInsideTellsOnlyTheOtherSide) {
    GameObject* zoneObject = MakeBox("zone", {0, 0}, {2, 2}, true);
    Record(zoneObject);
    GameObject* visitor = MakeBox("visitor", {0, 0});
    AddBody(visitor, RigidbodyType2D::Kinematic);
    Record(visitor);
    Steps(1);
    Journal().clear();

    visitor->SetActive(false);
    EXPECT_EQ(Journal(), (Lines{"zone trigger-exit visitor"}));
}

TEST_F(TriggerCallbacksTest, DestroyingOneSideGivesTheOtherItsExit) {
    for (const bool immediate : {false, true}) {
        SCOPED_TRACE(immediate ? "DestroyImmediate" : "Destroy");
        Engine::Reset();
        Journal().clear();
        GameObject* zoneObject = MakeBox("zone", {0, 0}, {2, 2}, true);
        ContactRecorder* zoneRecorder = Record(zoneObject);
        GameObject* visitor = MakeBox("visitor", {0, 0});
        AddBody(visitor);
        Record(visitor);
        Steps(1);
        Journal().clear();

        if (immediate) {
            DestroyImmediate(visitor);
        } else {
            Destroy(visitor);
            EXPECT_TRUE(Journal().empty());  // not before the frame's destroy phase
            Steps(1);
        }
        EXPECT_EQ(Journal(), (Lines{"zone trigger-exit visitor"}));
        Steps(3);
        EXPECT_EQ(zoneRecorder->triggerExits, 1);
    }
}

TEST_F(TriggerCallbacksTest, DestroyingTheTriggerWithItsChildBodyTellsNobody) {
    GameObject* zoneObject = MakeBox("zone", {0, 0}, {2, 2}, true);
    Record(zoneObject);
    GameObject* child = MakeBox("child", {0, 0});
    child->SetParent(zoneObject);
    AddBody(child, RigidbodyType2D::Kinematic);
    Record(child);
    Steps(1);
    ASSERT_EQ(Journal().size(), 2u);
    Journal().clear();

    Destroy(zoneObject);
    Steps(1);
    EXPECT_TRUE(Journal().empty());
}

TEST_F(TriggerCallbacksTest, TheObjectOwningTheBodyHearsOfItsChildColliders) {
    GameObject* zoneObject = MakeBox("zone", {0, 0}, {2, 2}, true);
    GameObject* owner = GameObject::Create("owner");
    AddBody(owner, RigidbodyType2D::Kinematic);
    ContactRecorder* ownerLog = Record(owner);
    GameObject* feet = MakeBox("feet", {0, 0});
    feet->SetParent(owner);
    ContactRecorder* feetLog = Record(feet);
    Steps(1);
    EXPECT_EQ(feetLog->triggerEnters, 1);
    EXPECT_EQ(ownerLog->triggerEnters, 1);
    EXPECT_EQ(zoneObject->GetComponent<BoxCollider2D>()->attachedRigidbody(), nullptr);
    EXPECT_EQ(feet->GetComponent<BoxCollider2D>()->attachedRigidbody(), owner->GetComponent<Rigidbody2D>());
}

TEST_F(TriggerCallbacksTest, OnlyEnabledComponentsAreTold) {
    SetUpCrossing();
    zoneLog->SetEnabled(false);
    Steps(100);
    EXPECT_EQ(zoneLog->triggerEnters, 0);
    EXPECT_EQ(moverLog->triggerEnters, 1);
}

TEST_F(TriggerCallbacksTest, AStepTellsExitsBeforeEntersEachInCreationOrder) {
    GameObject* left = MakeBox("left", {-2, 0}, {1, 1}, true);
    GameObject* right = MakeBox("right", {2, 0}, {1, 1}, true);
    GameObject* first = MakeBox("first", {-2, 0}, {0.5f, 0.5f});
    GameObject* second = MakeBox("second", {-2, 0}, {0.5f, 0.5f});
    Rigidbody2D* firstBody = AddBody(first, RigidbodyType2D::Kinematic);
    Rigidbody2D* secondBody = AddBody(second, RigidbodyType2D::Kinematic);
    for (GameObject* o : {left, right, first, second}) Record(o);
    Steps(1);
    EXPECT_EQ(Journal(), (Lines{"left trigger-enter first", "first trigger-enter left", "left trigger-enter second",
                                "second trigger-enter left"}));
    Journal().clear();

    secondBody->MovePosition({2, 0});
    firstBody->MovePosition({2, 0});
    Steps(1);
    EXPECT_EQ(Journal(), (Lines{"left trigger-exit first", "first trigger-exit left", "left trigger-exit second",
                                "second trigger-exit left", "right trigger-enter first", "first trigger-enter right",
                                "right trigger-enter second", "second trigger-enter right"}));
}

TEST_F(TriggerCallbacksTest, SwitchingOffInACallbackTellsTheExitAfterTheEnterWasToldInFull) {
    GameObject* zoneObject = MakeBox("zone", {0, 0}, {2, 2}, true);
    GameObject* visitor = MakeBox("visitor", {0, 0});
    AddBody(visitor, RigidbodyType2D::Kinematic);
    auto* switcher = zoneObject->AddComponent<DisableOnEnter>();
    switcher->target = zoneObject->GetComponent<BoxCollider2D>();
    Record(zoneObject);
    Record(visitor);
    Steps(3);
    // The visitor never heard of the enter, so it hears of no exit either.
    EXPECT_EQ(Journal(), (Lines{"zone trigger-enter visitor", "zone trigger-exit visitor"}));
}

TEST_F(TriggerCallbacksTest, DestroyingTheOtherSideInsideACallbackIsSafe) {
    GameObject* zoneObject = MakeBox("zone", {0, 0}, {2, 2}, true);
    ContactRecorder* zoneLog = Record(zoneObject);
    zoneObject->AddComponent<DestroyOnEnter>();
    for (int i = 0; i < 3; ++i) {
        GameObject* visitor = MakeBox("visitor" + std::to_string(i), {0, 0});
        AddBody(visitor, RigidbodyType2D::Kinematic);
        Record(visitor);
    }
    Steps(3);
    EXPECT_EQ(zoneLog->triggerEnters, 3);
    EXPECT_EQ(zoneLog->triggerExits, 3);
    EXPECT_EQ(GameObject::Find("visitor0"), nullptr);
    EXPECT_EQ(GameObject::Find("visitor2"), nullptr);
}

TEST_F(TriggerCallbacksTest, AFailingCallbackIsLoggedAndTheOthersStillRun) {
    SetUpCrossing();
    zone->AddComponent<ThrowOnEnter>();
    ContactRecorder* after = Record(zone);
    LogCapture log;
    Steps(100);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "OnTriggerEnter2D of zone failed: boom"));
    EXPECT_EQ(after->triggerEnters, 1);
    EXPECT_EQ(moverLog->triggerExits, 1);
}

TEST_F(TriggerCallbacksTest, IsTouchingFollowsTheOverlaps) {
    SetUpCrossing();
    auto* zoneCollider = zone->GetComponent<BoxCollider2D>();
    auto* moverCollider = mover->GetComponent<BoxCollider2D>();
    zone->SetLayer(4);
    EXPECT_FALSE(moverCollider->IsTouching(*zoneCollider));
    Steps(30);
    EXPECT_TRUE(moverCollider->IsTouching(*zoneCollider));
    EXPECT_TRUE(zoneCollider->IsTouching(*moverCollider));
    EXPECT_TRUE(moverCollider->IsTouchingLayers(1 << 4));
    EXPECT_FALSE(moverCollider->IsTouchingLayers(1 << 5));
    EXPECT_TRUE(body->IsTouchingLayers(1 << 4));
    Steps(70);
    EXPECT_FALSE(moverCollider->IsTouchingLayers());
}

// Overlaps are tested again only where something moved or changed: these are the ways a pair
// can change while one side stands still.

TEST_F(TriggerCallbacksTest, ATriggerMovingOverASleepingBodyEntersAndLeavesIt) {
    struct Case {
        const char* name;
        bool kinematic;  // else a trigger without a body, moved by code
    };
    for (const Case& c : {Case{"kinematic trigger", true}, Case{"trigger moved by code", false}}) {
        SCOPED_TRACE(c.name);
        Engine::Reset();
        Journal().clear();
        GameObject* sleeper = MakeBox("sleeper", {0, 0}, {0.5f, 0.5f});
        Rigidbody2D* sleeperBody = AddBody(sleeper);
        Record(sleeper);
        GameObject* sweeper = MakeBox("sweeper", {-4, 0}, {1, 1}, true);
        Record(sweeper);
        Rigidbody2D* sweeperBody = c.kinematic ? AddBody(sweeper, RigidbodyType2D::Kinematic) : nullptr;
        Steps(100);
        ASSERT_FALSE(sleeperBody->IsAwake());
        ASSERT_TRUE(Journal().empty());

        for (int i = 0; i < 40; ++i) {
            if (sweeperBody)
                sweeperBody->MovePosition({-4.0f + 0.2f * static_cast<float>(i + 1), 0});
            else
                sweeper->transform().SetPosition({-4.0f + 0.2f * static_cast<float>(i + 1), 0, 0});
            Steps(1);
        }
        EXPECT_EQ(Journal(), (Lines{"sleeper trigger-enter sweeper", "sweeper trigger-enter sleeper",
                                    "sleeper trigger-exit sweeper", "sweeper trigger-exit sleeper"}));
    }
}

TEST_F(TriggerCallbacksTest, ABodyPutInAndOutOfATriggerBetweenStepsIsNeverInside) {
    struct Case {
        const char* name;
        bool startInside;
        bool byRigidbody;  // else through the transform
    };
    for (const Case& c : {Case{"in and out, transform", false, false}, Case{"in and out, rigidbody", false, true},
                          Case{"out and in, transform", true, false}, Case{"out and in, rigidbody", true, true}}) {
        SCOPED_TRACE(c.name);
        Engine::Reset();
        Journal().clear();
        Record(MakeBox("zone", {0, 0}, {2, 2}, true));
        const Vector2 home = c.startInside ? Vector2{0, 0} : Vector2{5, 0};
        const Vector2 away = c.startInside ? Vector2{5, 0} : Vector2{0, 0};
        GameObject* visitor = MakeBox("visitor", home, {0.5f, 0.5f});
        Rigidbody2D* rb = AddBody(visitor, RigidbodyType2D::Kinematic);
        Record(visitor);
        Steps(2);
        Journal().clear();

        for (const Vector2 at : {away, home}) {
            if (c.byRigidbody)
                rb->SetPosition(at);
            else
                visitor->transform().SetPosition(at);
        }
        Steps(3);
        EXPECT_TRUE(Journal().empty());
        EXPECT_EQ(visitor->GetComponent<BoxCollider2D>()->IsTouching(
                      *GameObject::Find("zone")->GetComponent<BoxCollider2D>()),
                  c.startInside);

        // Put across and left there, it is told on the next step.
        if (c.byRigidbody)
            rb->SetPosition(away);
        else
            visitor->transform().SetPosition(away);
        Steps(1);
        EXPECT_EQ(Journal().size(), 2u);
    }
}

TEST_F(TriggerCallbacksTest, AStandingTriggerSwitchedOffAndOnOverAStillBodyLeavesAndEntersAgain) {
    struct Case {
        const char* name;
        bool wholeObject;
    };
    for (const Case& c : {Case{"collider", false}, Case{"object", true}}) {
        SCOPED_TRACE(c.name);
        Engine::Reset();
        Journal().clear();
        GameObject* zone = MakeBox("zone", {0, 0}, {30, 30}, true);
        Record(zone);
        GameObject* visitor = MakeBox("visitor", {0, 0}, {0.5f, 0.5f});
        AddBody(visitor, RigidbodyType2D::Kinematic);
        ContactRecorder* visitorLog = Record(visitor);
        Steps(2);
        ASSERT_EQ(visitorLog->triggerEnters, 1);

        auto switchTo = [&](bool on) {
            if (c.wholeObject)
                zone->SetActive(on);
            else
                zone->GetComponent<BoxCollider2D>()->SetEnabled(on);
        };
        switchTo(false);
        EXPECT_EQ(visitorLog->triggerExits, 1);
        Steps(2);
        switchTo(true);
        Steps(2);
        EXPECT_EQ(visitorLog->triggerEnters, 2);
        EXPECT_EQ(visitorLog->triggerExits, 1);
    }
}

TEST_F(TriggerCallbacksTest, WhatDecidesAnOverlapCanChangeWhileNothingMoves) {
    struct Case {
        const char* name;
        std::function<void(GameObject&zone, GameObject&visitor)> change, undo;
    };
    const Case cases[] = {
        {"the layers stop meeting",
         [](GameObject&, GameObject& v) {
             v.SetLayer(9);
             Physics2D::IgnoreLayerCollision(0, 9);
         },
         [](GameObject&, GameObject&) { Physics2D::IgnoreLayerCollision(0, 9, false); }},
        {"the only moving side becomes static",
         [](GameObject&, GameObject& v) { v.GetComponent<Rigidbody2D>()->SetBodyType(RigidbodyType2D::Static); },
         [](GameObject&, GameObject& v) { v.GetComponent<Rigidbody2D>()->SetBodyType(RigidbodyType2D::Kinematic); }},
        {"the trigger shrinks away",
         [](GameObject& z, GameObject&) {
             z.GetComponent<BoxCollider2D>()->SetSize({0.5f, 0.5f});
         },
         [](GameObject& z, GameObject&) {
             z.GetComponent<BoxCollider2D>()->SetSize({4, 4});
         }},
        {"the trigger is a trigger no more",
         [](GameObject& z, GameObject&) { z.GetComponent<BoxCollider2D>()->SetIsTrigger(false); },
         [](GameObject& z, GameObject&) { z.GetComponent<BoxCollider2D>()->SetIsTrigger(true); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Engine::Reset();
        Physics2D::ResetSettings();
        Journal().clear();
        GameObject* zone = MakeBox("zone", {0, 0}, {4, 4}, true);
        GameObject* visitor = MakeBox("visitor", {1.5f, 0}, {0.5f, 0.5f});
        AddBody(visitor, RigidbodyType2D::Kinematic);
        ContactRecorder* zoneLog = Record(zone);
        Steps(2);
        ASSERT_EQ(zoneLog->triggerEnters, 1);

        c.change(*zone, *visitor);
        Steps(2);
        EXPECT_EQ(zoneLog->triggerExits, 1);
        c.undo(*zone, *visitor);
        Steps(2);
        EXPECT_EQ(zoneLog->triggerEnters, 2);
        EXPECT_EQ(zoneLog->triggerExits, 1);
    }
}

TEST_F(TriggerCallbacksTest, RemovingCollidersAmongManyKeepsTheOthersOverlaps) {
    GameObject* zone = MakeBox("zone", {0, 0}, {40, 40}, true);
    ContactRecorder* zoneLog = Record(zone);
    std::vector<GameObject*> visitors;
    for (int i = 0; i < 9; ++i) {
        GameObject* v = MakeBox("visitor" + std::to_string(i), {static_cast<float>(i) - 4, 0}, {0.5f, 0.5f});
        AddBody(v, RigidbodyType2D::Kinematic);
        visitors.push_back(v);
    }
    Steps(1);
    ASSERT_EQ(zoneLog->triggerEnters, 9);

    // From the middle, the ends and once more from the middle, so that the holes are squeezed out.
    for (const int gone : {4, 0, 8, 5, 3, 1}) {
        DestroyImmediate(visitors[static_cast<size_t>(gone)]);
        visitors[static_cast<size_t>(gone)] = nullptr;
        Steps(1);
    }
    EXPECT_EQ(zoneLog->triggerExits, 6);
    EXPECT_EQ(zoneLog->triggerEnters, 9);
    auto* zoneCollider = zone->GetComponent<BoxCollider2D>();
    for (GameObject* v : visitors) {
        if (!v) continue;
        EXPECT_TRUE(zoneCollider->IsTouching(*v->GetComponent<BoxCollider2D>())) << v->name();
    }

    for (GameObject* v : visitors)
        if (v) v->GetComponent<Rigidbody2D>()->MovePosition({50, 50});
    Steps(1);
    EXPECT_EQ(zoneLog->triggerExits, 9);
    EXPECT_FALSE(zoneCollider->IsTouchingLayers());
}

TEST_F(TriggerCallbacksTest, RemovingABodyAmongManyKeepsTheOthersOverlaps) {
    GameObject* zone = MakeBox("zone", {0, 0}, {40, 40}, true);
    ContactRecorder* zoneLog = Record(zone);
    std::vector<Rigidbody2D*> bodies;
    for (int i = 0; i < 5; ++i) {
        GameObject* v = MakeBox("visitor" + std::to_string(i), {static_cast<float>(i) - 2, 0}, {0.5f, 0.5f});
        bodies.push_back(AddBody(v, RigidbodyType2D::Kinematic));
    }
    Steps(1);
    ASSERT_EQ(zoneLog->triggerEnters, 5);
    // Without its body the collider stands alone, and a static collider is in no trigger.
    DestroyImmediate(bodies[2]);
    Steps(1);
    EXPECT_EQ(zoneLog->triggerExits, 1);
    Steps(1);
    EXPECT_EQ(zoneLog->triggerExits, 1);
    EXPECT_EQ(zoneLog->triggerEnters, 5);
    EXPECT_TRUE(zone->GetComponent<BoxCollider2D>()->IsTouching(*bodies[3]->GetComponent<BoxCollider2D>()));
}
