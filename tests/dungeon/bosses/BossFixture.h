/*
 * Supplies a small scene for testing the components that hang on a boss, along with a minimal boss
 * that holds back until it is told to attack. SetUp registers the enemy data, RegisterBoss builds
 * a template on that data with the test's own components and children, and MakeBoss creates and
 * starts the boss, so they run in that order. WaitingBoss shows whether such a component gave the
 * go-ahead: StartAttack opens the gate in its state machine and AttackAllowed reads it.
 */
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "dungeon/bosses/IEnemyWithDelay.h"
#include "dungeon/enemies/EnemiesFixture.h"
#include "dungeon/enemies/EnemyStateMachineWithFightWaiting.h"
#include "dungeon/levels/DungeonManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectBuilder.h"

namespace bosstest {

using BrindleMark::NPC::Enemies::EnemyStateMachineWithFightWaiting;
using enemiestest::Enemy;

// A boss that waits for the decision, as the wasp, the ghost and the shadow do.
class WaitingBoss : public Enemy, public BrindleMark::NPC::Enemies::IEnemyWithDelay {
public:
    // The caller owns the machine. Collider, body and animator are lent as raw pointers from this
    // boss, so the machine must not outlive it. It begins in Idle.
    std::unique_ptr<BrindleMark::NPC::Enemies::EnemyStateMachine> GetEnemyStateMachine() override {
        return std::make_unique<EnemyStateMachineWithFightWaiting>(*this, enemyInfo, characterCollider.get(),
                                                                   rigidBody2D.get(), animator.get(),
                                                                   BrindleMark::NPC::Enemies::StateType::Idle, false);
    }
    // Does nothing if the machine isn't there yet or is of another type, so a call before the boss
    // has started is lost and not remembered.
    void StartAttack() override {
        if (auto* machine = dynamic_cast<EnemyStateMachineWithFightWaiting*>(GetStateMachine()))
            machine->attackAllowed = true;
    }
    // False for a closed gate and also for a missing machine, so false alone doesn't prove that
    // the boss has started.
    bool AttackAllowed() const {
        auto* machine = dynamic_cast<EnemyStateMachineWithFightWaiting*>(GetStateMachine());
        return machine && machine->attackAllowed;
    }
};

// Boss templates of 10 health that stand still: "Wasp" a waiting BossWasp, "Bug" a plain
// BossBug; extra components (and children) given by the test come after the enemy's. A dungeon
// manager holds the record.
class BossTest : public enemiestest::EnemiesTest {
protected:
    using Enemy = enemiestest::Enemy;

    void SetUp() override {
        EnemiesTest::SetUp();
        // Gives "TestBossWasp" and "TestBossBug", the two names RegisterBoss puts into enemyInfo.
        for (const char* kind : {"BossWasp", "BossBug"})
            engine::Content::RegisterResource(
                std::string("Data/Enemies/Test") + kind,
                std::string(R"({"type": ")") + kind + R"(", "maxHealth": 10, "getHitSounds": ["PlopAttack"]})");
        dungeon = engine::GameObject::Create("DungeonManager")->AddComponent<BrindleMark::Dungeon::DungeonManager>();
        dungeon->SetISaveableUniqueID("dungeon-manager");
    }

    static void RegisterBoss(const std::string& name, const std::string& extra = {}, const std::string& children = {}) {
        // The name "Wasp" alone selects WaitingBoss with the BossWasp data; any other name becomes
        // a plain Enemy with the BossBug data.
        const bool waits = name == "Wasp";
        // extra and children are JSON objects separated by commas, without a leading or trailing
        // comma, because the joining comma and brackets are added here. So {"name": "UI"} as
        // children becomes "children": [{"name": "UI"}], and an empty string leaves the part out.
        engine::Content::RegisterTemplate(name,
                                          R"({"name": ")" + name + R"(", "tag": "Enemy", "components": [
            {"type": "Rigidbody2D", "bodyType": "Kinematic"},
            {"type": "CircleCollider2D", "radius": 0.5},
            {"type": "Animator"},
            {"type": "EnemyAttackSensorController"},
            {"type": ")" + std::string(waits ? "WaitingBoss" : "Enemy") +
                                              R"(", "enemyInfo": "Test)" + std::string(waits ? "BossWasp" : "BossBug") +
                                              "\"}" + (extra.empty() ? "" : ", " + extra) + "]" +
                                              (children.empty() ? "" : R"(, "children": [)" + children + "]") + "}");
    }

    // The boss, started.
    template <class T = Enemy>
    T* MakeBoss(const std::string& name, engine::Vector3 at = {}) {
        engine::GameObject* object = engine::Instantiate(name, at);
        if (!object) return nullptr;
        // One step, so that the boss has started before the test gets it.
        Tick();
        // Null when the enemy on the object isn't a T, for example when WaitingBoss is asked of a
        // "Bug".
        return dynamic_cast<T*>(object->GetComponent<Enemy>());
    }

    static void Hit(Enemy* boss, int32_t damage) {
        // Lives for this call only; a component that kept the hitter would hold a dangling
        // pointer.
        enemiestest::FakeHitter hitter({0, 0, 0}, 0);
        boss->GetHit(damage, &hitter);
    }

    BrindleMark::Dungeon::DungeonManager* dungeon = nullptr;
};

}  // namespace bosstest
