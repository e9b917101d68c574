#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/steering/Kinematic.h"
#include "dungeon/enemies/Enemy.h"
#include "dungeon/enemies/EnemyStateMachine.h"
#include "dungeon/enemies/StateType.h"
#include "platform/engine/Content.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectBuilder.h"
#include "platform/engine/Random.h"
#include "platform/physics/BoxCollider2D.h"
#include "player/stats/CharacterStats.h"
#include "support/PlayerScene.h"

namespace statestest {

using BrindleMark::NPC::Enemies::Enemy;
using BrindleMark::NPC::Enemies::EnemyStateMachine;
using BrindleMark::NPC::Enemies::StateType;

// The machine's state changes, in order.
struct Changes {
    std::vector<StateType> seen;
    void On(StateType type) { seen.push_back(type); }
};

// Enemies of each kind component with a melee hit-box, their machines stepped by the test at
// fixed steps (the component itself frozen), the player placed by the test; wandering moves
// nothing, so only the test brings a wanderer to its target. Numbers: activation
// 3.5, hysteresis 1.5, reach 1.1, cooldown 1, idle 4, damage 3, wander multiplier 3.
class StatesTest : public testsupport::PlayerSceneTest {
protected:
    static constexpr float kStep = 0.02f;

    void SetUp() override {
        PlayerSceneTest::SetUp();
        engine::Content::RegisterResource("Data/Enemies/TestBiter", R"({"type": "Slime", "damage": 3,
            "maxHealth": 5, "maxAcceleration": 50, "maxSpeed": 3, "wanderDistanceMultiplier": 3,
            "wanderWalkSpeed": 0, "wanderDistanceToChangeTarget": 0.05, "distToPlayerToAttackActivation": 3.5,
            "distToPlayerToAttackActivationHysteresisOffset": 1.5, "distToAttack": 1.1, "attackCooldown": 1,
            "attackWalkSpeed": 1.5, "timeToIdle": 4})");
        // Past the knock-back window a new machine starts with.
        Tick(20);
    }

    // An enemy of that kind component at `at`, its machine built, frozen for the test to step.
    Enemy* Make(const std::string& kind, engine::Vector3 at) {
        const std::string name = "Test" + kind;
        engine::Content::RegisterTemplate(name, R"({"name": ")" + name + R"(", "tag": "Enemy", "layer": 17,
            "components": [{"type": "Rigidbody2D", "bodyType": "Dynamic", "freezeRotation": true},
            {"type": "CircleCollider2D", "radius": 0.3}, {"type": "Animator"}, {"type": "EnemyAnimationEvents"},
            {"type": "EnemyAttackMeleeSensorController", "triggersAndInfo": [{"sensor": "HitBox",
                "frameAndPositions": [{"downDirectionTriggerSensorPosition": [0, -0.5],
                "upDirectionTriggerSensorPosition": [0, 0.5], "rightDirectionTriggerSensorPosition": [0.5, 0],
                "leftDirectionTriggerSensorPosition": [-0.5, 0]}]}]},
            {"type": ")" + kind + R"(", "enemyInfo": "TestBiter"}],
            "children": [{"name": "HitBox", "components": [
                {"type": "CircleCollider2D", "radius": 0.4, "isTrigger": true}, {"type": "TriggerSensor"}]}]})");
        engine::GameObject* object = engine::Instantiate(name, at);
        if (!object) return nullptr;
        Tick();
        auto* enemy = object->GetComponent<Enemy>();
        if (enemy) enemy->IsActive = false;
        return enemy;
    }

    void PlayerAt(engine::Vector3 at) { player->transform().SetPosition(at); }

    // The machine stepped `steps` times at the fixed step.
    static void Step(EnemyStateMachine& machine, int steps = 1, float dt = kStep) {
        for (int i = 0; i < steps; ++i) machine.FixedUpdate(dt);
    }

    // A wall (a static solid box on the default layer).
    engine::GameObject* Wall(engine::Vector3 at, engine::Vector2 size) {
        engine::GameObject* wall = engine::GameObject::Create("Wall");
        wall->transform().SetPosition(at);
        wall->AddComponent<engine::BoxCollider2D>()->SetSize(size);
        return wall;
    }

    // The first seed whose three unit-disc points (two draws each) lie at least sqrt(minRadiusDraw)
    // from the centre and whose next draw lies in (low, high]: three searched candidates outside
    // a small pen, then the draw that decides what a blocked search does.
    static uint32_t SeedForBlockedSearch(float low, float high, float minRadiusDraw = 0.1f) {
        for (uint32_t seed = 1; seed < 100000; ++seed) {
            engine::Random::InitState(seed);
            bool outside = true;
            for (int i = 0; i < 3; ++i) {
                outside = outside && engine::Random::value() > minRadiusDraw;
                engine::Random::value();
            }
            const float v = engine::Random::value();
            if (outside && v > low && v <= high) return seed;
        }
        return 0;
    }

    // Four walls round the point, 0.7 from it.
    void Pen(engine::Vector3 at) {
        Wall(at + engine::Vector3{0, 0.7f, 0}, {1.6f, 0.2f});
        Wall(at + engine::Vector3{0, -0.7f, 0}, {1.6f, 0.2f});
        Wall(at + engine::Vector3{0.7f, 0, 0}, {0.2f, 1.6f});
        Wall(at + engine::Vector3{-0.7f, 0, 0}, {0.2f, 1.6f});
    }

    int32_t Health() const { return player->GetComponent<BrindleMark::Stats::CharacterStats>()->CurrentHealth(); }
};

}  // namespace statestest
