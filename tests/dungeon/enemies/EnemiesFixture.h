/*
 * Builds the world that tests of enemies share: a manager scene with pool, audio, enemies and
 * loose items, plus an active scene named "Forest". SetUp registers the content, loads both scenes
 * and subscribes to the kill event, and each kill is recorded with its game time. Tests get slimes
 * either from the manager's pool through Spawn or as plain scene objects through Place, and the
 * two are counted and released differently. TearDown undoes the subscription and the global state
 * that would otherwise reach the next test.
 */
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/events/EventHandler.h"
#include "core/types/IHitter.h"
#include "dungeon/enemies/EnemiesManager.h"
#include "dungeon/enemies/Enemy.h"
#include "platform/engine/Content.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectBuilder.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Time.h"
#include "platform/inventory/InvEventBus.h"
#include "platform/inventory/InvRegistry.h"
#include "platform/physics/Rigidbody2D.h"
#include "support/EngineFixture.h"
#include "world/items/ItemsTestSupport.h"

namespace enemiestest {

using BrindleMark::NPC::Enemies::EnemiesManager;
using BrindleMark::NPC::Enemies::Enemy;
using BrindleMark::NPC::Enemies::EnemyInfo;

// Whoever strikes: from where, and how hard it pushes.
class FakeHitter : public IHitter {
public:
    FakeHitter(engine::Vector3 at, float power) : at_(at), power_(power) {}
    float GetKickbackPower() const override { return power_; }
    engine::Vector3 HitterPosition() const override { return at_; }

private:
    engine::Vector3 at_;
    float power_;
};

// A slime of 5 health that drops three Wood and wanders without moving from where it stands, in
// a scene with the pool, the loose items and the enemies manager; "Forest" is the active scene.
class EnemiesTest : public testsupport::EngineTest {
protected:
    // Equal minimum and maximum loot amounts take chance out of the drop: it is three Wood each
    // time. A walk speed of 0 lets tests compare positions exactly after many ticks.
    static constexpr const char* kSlimeInfo = R"({"type": "Slime", "exp": 2, "maxHealth": 5,
        "maxAcceleration": 20, "maxSpeed": 2, "wanderWalkSpeed": 0,
        "loot": [{"itemDefenition": "Wood", "minAmount": 3, "maxAmount": 3}],
        "getHitSounds": ["PlopAttack"], "getDeathSounds": ["SquishDeath1"]})";

    // Builds the JSON for one enemy, with its name and the type of its enemy component spliced in.
    // "enemyInfo" has to match a resource registered under Data/Enemies/, and
    // "otherEnemiesTriggerSensor" has to match the name of the child object; a change to one side
    // needs the same change on the other.
    static std::string SlimeTemplate(const std::string& name, const std::string& enemyType = "Enemy") {
        return R"({"name": ")" + name + R"(", "tag": "Enemy", "components": [
            {"type": "Rigidbody2D", "bodyType": "Dynamic", "freezeRotation": true},
            {"type": "CircleCollider2D", "radius": 0.3},
            {"type": "Animator"},
            {"type": "EnemyAnimationEvents"},
            {"type": "EnemyAttackSensorController"},
            {"type": ")" +
               enemyType + R"(", "enemyInfo": "TestSlime", "otherEnemiesTriggerSensor": "Neighbours"}],
            "children": [{"name": "Neighbours", "layer": 18, "components": [
                {"type": "CircleCollider2D", "radius": 1, "isTrigger": true}, {"type": "TriggerSensor"}]}]})";
    }

    void SetUp() override {
        EngineTest::SetUp();
        // Items come first because the slime's loot names Wood, and all content is registered
        // before the scenes and objects that refer to it by name.
        itemstest::RegisterItemContent();
        engine::Content::RegisterResource("Data/Enemies/TestSlime", kSlimeInfo);
        engine::Content::RegisterTemplate("Slime", SlimeTemplate("Slime"));
        engine::Content::RegisterScene("Managers", std::string(R"({"objects": [
            {"name": "ObjectPoolManager", "components": [{"type": "ObjectPoolManager",
                "m_poolLibrary": [{"name": "Slime", "template": "Slime", "maximum": 4}]}]},
            {"name": "AudioManager", "components": [{"type": "AudioManager"}]},
            {"name": "EnemiesManager", "components": [
                {"type": "GenerateGUID", "GUID": "2c51a7e4-93d0-4f6b-8a1e-5b7c9d0e3f21"},
                {"type": "EnemiesManager", "enemyEntries": [{"type": "Slime", "prefab": "Slime"}]}]},
            {"name": "SceneItemsManager", "components": [
                {"type": "GenerateGUID", "GUID": "5b0f3f8e-7c1e-4d2a-9b61-0c4e2a7d9f10"}, )") +
                                                       itemstest::kSceneItemsManagerComponent + "]}]}");
        engine::Content::RegisterScene("Forest", R"({"objects": [{"name": "Items", "tag": "ItemsParentTransform"}]})");
        // Managers is loaded before Forest, so the pool and the managers exist by the time the
        // play scene arrives and its load event is raised.
        ASSERT_TRUE(TickUntilDone(engine::SceneManager::LoadSceneAsync("Managers")));
        ASSERT_TRUE(TickUntilDone(engine::SceneManager::LoadSceneAsync("Forest")));
        // Done before the event and before any enemy is made: Place puts its slimes into the
        // active scene.
        engine::SceneManager::SetActiveScene(engine::SceneManager::GetSceneByName("Forest"));
        EventHandler::CallAfterSceneLoadEvent("Forest");
        manager = EnemiesManager::Instance();
        ASSERT_NE(manager, nullptr);
        // The handler captures `this`, so the subscription must not outlive the fixture; TearDown
        // ends it through killHandle.
        killHandle = engine::InvEventBus::ListenGlobal<const EnemyInfo*, Enemy*>(
            engine::InvEventNames::OnEnemyKilled_EnemyType_Enemy, [this](const EnemyInfo* info, Enemy* enemy) {
                kills.push_back({info, enemy, engine::Time::time()});
            });
    }
    void TearDown() override {
        // Comes first, so that nothing torn down afterwards can still add to `kills`.
        engine::InvEventBus::Unlisten(killHandle);
        // Time scale is global, so a test that changed it would otherwise slow or stop the ticks
        // of the next one.
        engine::Time::SetTimeScale(1);
        EngineTest::TearDown();
        engine::InvRegistry::Reset();
    }

    // A pooled slime, started.
    Enemy* Spawn(engine::Vector3 at) {
        // Goes through the manager, so the slime counts in EnemyCountOnScene and returns to the
        // pool when released. The result is null if the manager makes none; the pool is set up for
        // at most 4.
        engine::GameObject* object = manager->InstantiateEnemy(EnemyType::Slime, at);
        if (!object) return nullptr;
        Tick();
        return object->GetComponent<Enemy>();
    }

    // A slime placed in the active scene, started.
    Enemy* Place(engine::Vector3 at, const std::string& name = "Slime") {
        // Bypasses the manager: the slime is not in its count, and releasing it destroys the
        // object, after which the returned pointer must not be used.
        engine::GameObject* object = engine::Instantiate("Slime", at);
        if (!object) return nullptr;
        object->SetName(name);
        Tick();
        return object->GetComponent<Enemy>();
    }

    // A pooled enemy that has been released still exists but is inactive, so this tells it from
    // one in play. The enemy must not have been destroyed, since the pointer is followed.
    static bool Active(const Enemy* enemy) { return enemy->gameObject().activeInHierarchy(); }

    // One kill event as it was received. The pointers are not owned: a pooled enemy may already be
    // back in its pool, or serving again, when a test reads the entry.
    struct Kill {
        const EnemyInfo* info;
        Enemy* enemy;
        float time;
    };
    std::vector<Kill> kills;
    EnemiesManager* manager = nullptr;
    engine::InvEventBus::Handle killHandle{};
};

}  // namespace enemiestest
