#pragma once

#include <gtest/gtest.h>

#include "dungeon/levels/CaveFixture.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "player/Player.h"

namespace levelchangetest {

// The cave of two levels with a player: a body tagged "Player" carrying the Player component,
// standing far from everything until a test moves it.
class LevelChangeTest : public cavetest::CaveTest {
protected:
    static constexpr engine::Vector3 kAway{200, 200, 0};

    void SetUp() override {
        CaveTest::SetUp();
        hero = Body("Hero", kAway);
        hero->SetTag("Player");
        hero->AddComponent<::Player>();
    }

    // A dynamic body with a small box, as walkers have.
    static engine::GameObject* Body(const char* name, engine::Vector3 at) {
        engine::GameObject* object = engine::GameObject::Create(name);
        object->transform().SetPosition(at);
        object->AddComponent<engine::Rigidbody2D>()->SetBodyType(engine::RigidbodyType2D::Dynamic);
        object->AddComponent<engine::BoxCollider2D>()->SetSize({0.5f, 0.5f});
        return object;
    }
    // A trigger area of 1 by 1 at the point.
    template <class T>
    static T* Area(const char* name, engine::Vector3 at) {
        engine::GameObject* object = engine::GameObject::Create(name);
        object->transform().SetPosition(at);
        auto* box = object->AddComponent<engine::BoxCollider2D>();
        box->SetSize({1, 1});
        box->SetIsTrigger(true);
        return object->AddComponent<T>();
    }

    void StepOnto(engine::Vector3 at) {
        hero->transform().SetPosition(at);
        Tick(2);
    }

    engine::GameObject* hero = nullptr;
};

}  // namespace levelchangetest
