#pragma once

#include <gtest/gtest.h>

#include <string>

#include "core/pool/ObjectPoolManager.h"
#include "dungeon/enemies/EnemyAnimationEvents.h"
#include "dungeon/enemies/EnemyAttackSensorController.h"
#include "platform/engine/Content.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "support/PlayerScene.h"

namespace attacksensorstest {

using BrindleMark::NPC::Enemies::EnemyAnimationEvents;
using BrindleMark::NPC::Enemies::EnemyAttackSensorController;

// Counts the controller's InPositionToDealDamage.
struct Hits {
    int count = 0;
    void Hit() { ++count; }
};

// The player at the origin (its pivot there too), and attackers built from templates that carry
// an animator, the animation-event relay and one controller. The test raises the relay's attack
// events itself and moves the player into the hit-boxes.
class AttackSensorsTest : public testsupport::PlayerSceneTest {
protected:
    // An attacker template: the controller's JSON (without its braces) and the children's.
    static void RegisterAttacker(const std::string& name, const std::string& controller,
                                 const std::string& children = "") {
        engine::Content::RegisterTemplate(name, R"({"name": ")" + name + R"(", "tag": "Enemy", "components": [
            {"type": "Rigidbody2D", "bodyType": "Kinematic"}, {"type": "Animator"},
            {"type": "EnemyAnimationEvents"}, {)" + controller +
                                                    R"(}], "children": [)" + children + "]}");
    }

    // Made, started, its relay and controller found, its hits counted.
    template <class C>
    C* Place(const std::string& name, engine::Vector3 at) {
        attacker = engine::Instantiate(name, at);
        if (!attacker) return nullptr;
        Tick();
        Bind();
        return attacker->GetComponent<C>();
    }

    void Bind() {
        relay = attacker->GetComponent<EnemyAnimationEvents>();
        controller = attacker->GetComponent<EnemyAttackSensorController>();
        if (controller) controller->InPositionToDealDamage.Subscribe(&hits, &Hits::Hit);
    }
    void Unbind() {
        if (controller) controller->InPositionToDealDamage.Unsubscribe(&hits, &Hits::Hit);
    }

    void Attack(Direction dir, int32_t frame) { relay->AttackStart.Raise(dir, frame); }
    void Stop() { relay->AttackStop.Raise(); }

    // The player stands there for a few physics steps.
    void PlayerTo(engine::Vector3 at, int frames = 3) {
        player->transform().SetPosition(at);
        Tick(frames);
    }

    engine::GameObject* Child(const std::string& name) const {
        for (engine::GameObject* child : attacker->children())
            if (child->name() == name) return child;
        return nullptr;
    }

    engine::GameObject* attacker = nullptr;
    EnemyAnimationEvents* relay = nullptr;
    EnemyAttackSensorController* controller = nullptr;
    Hits hits;
};

}  // namespace attacksensorstest
