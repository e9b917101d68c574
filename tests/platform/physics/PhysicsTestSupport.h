#pragma once

#include <string>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/physics/Physics2D.h"
#include "platform/physics/PolygonCollider2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "support/EngineFixture.h"

namespace physicstest {

// Every contact callback of every recorder, in the order they arrived.
inline std::vector<std::string>& Journal() {
    static std::vector<std::string> lines;
    return lines;
}

// Writes "<own object> <callback> <other object>" to the journal and keeps its own count.
class ContactRecorder : public engine::Component {
public:
    int triggerEnters = 0, triggerExits = 0, collisionEnters = 0, collisionExits = 0;
    engine::Collision2D lastCollision;

    void OnTriggerEnter2D(engine::Collider2D& other) override {
        ++triggerEnters;
        Note("trigger-enter", other);
    }
    void OnTriggerExit2D(engine::Collider2D& other) override {
        ++triggerExits;
        Note("trigger-exit", other);
    }
    void OnCollisionEnter2D(const engine::Collision2D& c) override {
        ++collisionEnters;
        lastCollision = c;
        Note("collision-enter", *c.collider);
    }
    void OnCollisionExit2D(const engine::Collision2D& c) override {
        ++collisionExits;
        lastCollision = c;
        Note("collision-exit", *c.collider);
    }

private:
    void Note(const char* what, engine::Collider2D& other) {
        Journal().push_back(gameObject().name() + " " + what + " " + other.gameObject().name());
    }
};

class PhysicsTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::Physics2D::ResetSettings();
        Journal().clear();
    }
    void TearDown() override {
        EngineTest::TearDown();
        engine::Physics2D::ResetSettings();
        Journal().clear();
    }

    static engine::GameObject* MakeBox(const std::string& name, engine::Vector2 position, engine::Vector2 size = {1, 1},
                                       bool trigger = false, int layer = 0) {
        engine::GameObject* o = engine::GameObject::Create(name);
        o->SetLayer(layer);
        o->transform().SetPosition(position);
        auto* box = o->AddComponent<engine::BoxCollider2D>();
        box->SetSize(size);
        box->SetIsTrigger(trigger);
        return o;
    }

    static engine::Rigidbody2D* AddBody(engine::GameObject* o,
                                        engine::RigidbodyType2D type = engine::RigidbodyType2D::Dynamic) {
        auto* rb = o->AddComponent<engine::Rigidbody2D>();
        rb->SetBodyType(type);
        return rb;
    }

    static ContactRecorder* Record(engine::GameObject* o) { return o->AddComponent<ContactRecorder>(); }

    // Runs whole frames of one fixed step each.
    static void Steps(int count) { Tick(count, 0.02); }
};

}  // namespace physicstest
