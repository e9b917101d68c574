/*
 * Sets up a scene in which one boss can be fought: enemy data and templates as JSON, a "Managers"
 * scene, pools, a dungeon manager and a listener for kills. SetUp registers the content before the
 * scene load and the pools that ask for it by name. A test then creates its boss with Make or
 * MakeBoss, moves the player with PlayerAt and steps with Tick, while changes and kills gather
 * what happened. Boss and player start about 14 apart, beyond the activation distance of each boss
 * registered here, so no fight begins until a test moves the player.
 */
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/events/EventHandler.h"
#include "core/pool/ObjectPoolManager.h"
#include "dungeon/bosses/BossWaspEgg.h"
#include "dungeon/bosses/BossWaspEnemy.h"
#include "dungeon/bosses/BossWaspEnemyStateMachine.h"
#include "dungeon/enemies/EnemiesManager.h"
#include "dungeon/levels/DungeonManager.h"
#include "platform/engine/Content.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectBuilder.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Time.h"
#include "platform/inventory/InvEventBus.h"
#include "support/PlayerScene.h"

namespace bossfighttest {

using BrindleMark::NPC::Enemies::BossWaspEgg;
using BrindleMark::NPC::Enemies::BossWaspEnemy;
using BrindleMark::NPC::Enemies::BossWaspEnemyStateMachine;
using BrindleMark::NPC::Enemies::EnemiesManager;
using BrindleMark::NPC::Enemies::Enemy;
using BrindleMark::NPC::Enemies::EnemyInfo;
using BrindleMark::NPC::Enemies::StateType;

// A player far away at the origin, the enemies manager (it hatches "Wasp"s), a dungeon manager
// and the kills recorded. The wasp boss ("BossWasp", made at (10, 10)) with its sting point 1 below the body and egg
// points 2 left and right of that. Its numbers: health 20, damage 3, activation 4, hysteresis 1, reach 2, cooldown 1.
// Eggs: health 2, a wasp after 3 s, back to the pool of four after 6 s. The enemies manager hatches "Wasp"s; kills are
// recorded.
class BossFightTest : public testsupport::PlayerSceneTest {
protected:
    // Seconds per step. Tests divide durations by it to get step counts, so it has to match the
    // time one Tick adds.
    static constexpr float kStep = 0.02f;

    // The base comes first because it provides the player that PlayerAt moves. The content
    // follows, then the scene that holds the manager, then the objects that build on both.
    void SetUp() override {
        PlayerSceneTest::SetUp();
        // Registered under "Data/Enemies/", while the templates give the bare name in enemyInfo.
        // The two have to agree or the boss has no data.
        engine::Content::RegisterResource("Data/Enemies/TestBossWasp", R"({"type": "BossWasp", "damage": 3,
            "maxHealth": 20, "distToPlayerToAttackActivation": 4,
            "distToPlayerToAttackActivationHysteresisOffset": 1, "distToAttack": 2, "attackCooldown": 1})");
        // Wander speed 0 keeps a hatched wasp from drifting while a test counts or places enemies.
        engine::Content::RegisterResource("Data/Enemies/TestWasp",
                                          R"({"type": "Wasp", "maxHealth": 2, "wanderWalkSpeed": 0})");
        engine::Content::RegisterResource("Data/Enemies/TestWaspEgg", R"({"type": "WaspEgg", "maxHealth": 2})");
        engine::Content::RegisterTemplate("Wasp", R"({"name": "Wasp", "tag": "Enemy", "components": [
            {"type": "Rigidbody2D", "bodyType": "Kinematic"}, {"type": "CircleCollider2D", "radius": 0.3},
            {"type": "Animator"}, {"type": "EnemyAttackSensorController"},
            {"type": "Enemy", "enemyInfo": "TestWasp"}]})");
        // The hatching time of 3 is below the return time of 6, so the wasp is out before the egg
        // goes back to the pool.
        engine::Content::RegisterTemplate("WaspEgg", R"({"name": "WaspEgg", "components": [
            {"type": "BossWaspEgg", "enemyInfo": "TestWaspEgg", "maxHealth": 2, "timeToReturnToPool": 6,
             "timeToSpawnEnemy": 3}]})");
        // With the boss at (10, 10) the sting point is at (10, 9) and the egg points at (8, 9) and
        // (12, 9). PlayerInReach uses (10, 7.5): 1.5 from the sting but 2.5 from the body, so a
        // reach of 2 covers it only when measured from the sting.
        engine::Content::RegisterTemplate("BossWasp", R"({"name": "BossWasp", "tag": "Enemy", "components": [
            {"type": "Rigidbody2D", "bodyType": "Dynamic"},
            {"type": "CircleCollider2D", "radius": 0.5},
            {"type": "Animator"},
            {"type": "EnemyAttackSensorController"},
            {"type": "BossWaspEnemy", "enemyInfo": "TestBossWasp", "pointFromWhichDistanceToPlayerCheck": ["Sting"],
             "pointsToSpawnEggs": ["EggA", "EggB"], "eggPrefab": "WaspEgg"},
            {"type": "BossBeforeFightInteraction", "bossUI": "UI", "dialogueGO": "Talk"},
            {"type": "BossOnDeathSaveDungeonKey", "enemyType": "BossWasp"}],
            "children": [{"name": "Sting", "position": [0, -1, 0]}, {"name": "EggA", "position": [-2, -1, 0]},
                {"name": "EggB", "position": [2, -1, 0]}, {"name": "UI", "active": false},
                {"name": "Talk", "active": false}]})");
        // Wander speed 0 holds the bug at (10, 10) until it attacks, so tests can count on its
        // starting point. Attack speed 1 means 0.02 a step, fine enough to check where it stops.
        // It notices a player within 6 and lets go beyond 6 + 2 = 8.
        engine::Content::RegisterResource("Data/Enemies/TestBossBug", R"({"type": "BossBug", "damage": 2,
            "maxHealth": 10, "maxAcceleration": 40, "maxSpeed": 3, "wanderWalkSpeed": 0, "attackWalkSpeed": 1,
            "distToPlayerToAttackActivation": 6, "distToPlayerToAttackActivationHysteresisOffset": 2,
            "distToAttack": 2, "attackCooldown": 1, "timeToIdle": 2})");
        // A trigger body, so it may walk right onto the player.
        engine::Content::RegisterTemplate("BossBug", R"({"name": "BossBug", "tag": "Enemy", "components": [
            {"type": "Rigidbody2D", "bodyType": "Dynamic", "freezeRotation": true, "gravityScale": 0},
            {"type": "CircleCollider2D", "radius": 0.1, "isTrigger": true},
            {"type": "Animator"},
            {"type": "EnemyAttackSensorController"},
            {"type": "BossBugEnemy", "enemyInfo": "TestBossBug", "enemyAnimationEvents": "Body",
             "spiriteRenderer": "Body"},
            {"type": "BossOnDeathSaveDungeonKey", "enemyType": "BossBug"}],
            "children": [{"name": "Body", "components": [{"type": "SpriteRenderer"}, {"type": "EnemyAnimationEvents"}]}]})");
        // Has to come before the pools are filled, since one of them is built from the "Ghost"
        // template registered in here.
        RegisterGhostAndShadow();
        engine::Content::RegisterScene("Managers", R"({"objects": [
            {"name": "EnemiesManager", "components": [
                {"type": "GenerateGUID", "GUID": "7d2e4c1a-5b3f-4e6d-9a8b-1c0f2e3d4a5b"},
                {"type": "EnemiesManager", "enemyEntries": [{"type": "Wasp", "prefab": "Wasp"}]}]}]})");
        // The load is asynchronous. Without stepping until it is done, EnemiesManager::Instance()
        // below would have no manager to find.
        ASSERT_TRUE(TickUntilDone(engine::SceneManager::LoadSceneAsync("Managers")));
        // Filled ahead of any boss, which draws its eggs or minions from here: four eggs and six
        // ghosts.
        ObjectPoolManager::Instance().Add(engine::ObjectTemplate("WaspEgg"), "WaspEgg", 4);
        ObjectPoolManager::Instance().Add(engine::ObjectTemplate("Ghost"), "Ghost", 6);
        // Makes the player's scene the active one before the dungeon manager and, later, the
        // bosses are created.
        engine::SceneManager::SetActiveScene(engine::SceneManager::GetSceneByName("PlayerScene"));
        dungeon = engine::GameObject::Create("DungeonManager")->AddComponent<BrindleMark::Dungeon::DungeonManager>();
        dungeon->SetISaveableUniqueID("dungeon-manager");
        enemies = EnemiesManager::Instance();
        ASSERT_NE(enemies, nullptr);
        // The lambda holds this fixture, so the handle is kept for TearDown to take the listener
        // off again.
        killHandle = engine::InvEventBus::ListenGlobal<const EnemyInfo*, Enemy*>(
            engine::InvEventNames::OnEnemyKilled_EnemyType_Enemy, [this](const EnemyInfo* info, Enemy* enemy) {
                kills.push_back({info, enemy});
            });
        // Puts the player's pivot at the origin and runs a step, so that a boss made next starts
        // with the player already far away.
        PlayerAt({0, 0, 0});
        Tick();
    }
    void TearDown() override {
        // The global bus isn't part of the fixture: a listener left on it would push into a
        // destroyed test object at the next kill. It goes before the base takes the scene down.
        engine::InvEventBus::Unlisten(killHandle);
        PlayerSceneTest::TearDown();
    }

    // The ghost boss ("BossGhost": health 12, damage 2, activation 4, hysteresis 1, reach 1.5, cooldown 1, rest 2,
    // walks 1 and wanders 1 per second; minions from the pool "Ghost" 1 below left and right) and the shadow boss
    // ("BossShadow": health 12, damage 3, activation 6, hysteresis 2, reach 1, cooldown 1, rest 3, walks 2 per second;
    // its child "Shade" is the collider a torchlight sees). "Ghost" is a regular ghost that stands still.
    static void RegisterGhostAndShadow() {
        // Attacks from within 4 and lets go beyond 4 + 1 = 5. The reach of 1.5 leaves room for
        // tests that keep the player 1 below the boss.
        engine::Content::RegisterResource("Data/Enemies/TestBossGhost", R"({"type": "BossGhost", "damage": 2,
            "maxHealth": 12, "maxAcceleration": 40, "maxSpeed": 3, "attackWalkSpeed": 1, "wanderWalkSpeed": 1,
            "wanderDistanceToChangeTarget": 0.3, "distToPlayerToAttackActivation": 4,
            "distToPlayerToAttackActivationHysteresisOffset": 1, "distToAttack": 1.5, "attackCooldown": 1,
            "timeToIdle": 2, "attackSounds": ["BossGhostAttack"]})");
        engine::Content::RegisterResource("Data/Enemies/TestGhost",
                                          R"({"type": "Ghost", "maxHealth": 2, "wanderWalkSpeed": 0})");
        // Speed 0 and IsActive false keep a minion exactly where it appears, so a test can compare
        // its position without tolerance.
        engine::Content::RegisterTemplate("Ghost", R"({"name": "Ghost", "tag": "Enemy", "components": [
            {"type": "Rigidbody2D", "bodyType": "Kinematic"}, {"type": "CircleCollider2D", "radius": 0.3},
            {"type": "Animator"}, {"type": "EnemyAttackSensorController"},
            {"type": "GhostEnemy", "enemyInfo": "TestGhost", "IsActive": false}]})");
        // The minion points come out at (9, 9) and (11, 9) for a boss at (10, 10). The enemyType
        // given to BossOnDeathSaveDungeonKey must be the boss's own type, as that is the key tests
        // ask the dungeon manager for.
        engine::Content::RegisterTemplate("BossGhost", R"({"name": "BossGhost", "tag": "Enemy", "components": [
            {"type": "Rigidbody2D", "bodyType": "Dynamic", "freezeRotation": true, "gravityScale": 0},
            {"type": "CircleCollider2D", "radius": 0.1, "isTrigger": true},
            {"type": "Animator"},
            {"type": "EnemyAttackSensorController"},
            {"type": "BossGhostEnemy", "enemyInfo": "TestBossGhost", "pointsToSpawnMinions": ["MinionA", "MinionB"],
             "minionPrefab": "Ghost", "spriteRenderer": "Body"},
            {"type": "BossBeforeFightInteraction", "bossUI": "UI", "dialogueGO": "Talk"},
            {"type": "BossOnDeathSaveDungeonKey", "enemyType": "BossGhost"}],
            "children": [{"name": "Body", "components": [{"type": "SpriteRenderer"}]},
                {"name": "MinionA", "position": [-1, -1, 0]}, {"name": "MinionB", "position": [1, -1, 0]},
                {"name": "UI", "active": false}, {"name": "Talk", "active": false}]})");
        // Walks 0.04 a step, twice as fast as the bug and the ghost. It notices a player within 6,
        // lets go beyond 8 and has to come within 1 to strike.
        engine::Content::RegisterResource("Data/Enemies/TestBossShadow", R"({"type": "BossShadow", "damage": 3,
            "maxHealth": 12, "maxAcceleration": 40, "maxSpeed": 3, "attackWalkSpeed": 2,
            "distToPlayerToAttackActivation": 6, "distToPlayerToAttackActivationHysteresisOffset": 2,
            "distToAttack": 1, "attackCooldown": 1, "timeToIdle": 3})");
        // "Body" is named for both the animation events and the step sound because that child
        // carries both components. "Shade" has its own trigger collider of radius 0.3, wider than
        // the 0.1 of the boss itself.
        engine::Content::RegisterTemplate("BossShadow", R"({"name": "BossShadow", "tag": "Enemy", "components": [
            {"type": "Rigidbody2D", "bodyType": "Dynamic", "freezeRotation": true, "gravityScale": 0},
            {"type": "CircleCollider2D", "radius": 0.1, "isTrigger": true},
            {"type": "Animator"},
            {"type": "EnemyAttackSensorController"},
            {"type": "BossShadowEnemy", "enemyInfo": "TestBossShadow", "enemyAnimationEvents": "Body",
             "stepAudioSource": "Body"},
            {"type": "BossBeforeFightInteraction", "bossUI": "UI", "dialogueGO": "Talk"},
            {"type": "BossOnDeathSaveDungeonKey", "enemyType": "BossShadow"}],
            "children": [{"name": "Body", "components": [{"type": "SpriteRenderer"}, {"type": "EnemyAnimationEvents"},
                    {"type": "AudioSource"}]},
                {"name": "Shade", "tag": "Enemy", "components": [{"type": "CircleCollider2D", "radius": 0.3,
                    "isTrigger": true}]},
                {"name": "UI", "active": false}, {"name": "Talk", "active": false}]})");
    }

    // The boss of the template, started; its state changes are recorded from then on.
    Enemy* Make(const std::string& name) {
        // Null for a name that gives no object; Make then returns null, which the callers assert
        // on. A created object without an Enemy also gives null, but bossObject is set.
        bossObject = engine::Instantiate(name, {10, 10, 0});
        if (!bossObject) return nullptr;
        // The boss starts in this step, so its machine is there to subscribe to. Changes made
        // during the step aren't recorded, and madeAt is taken after it.
        Tick();
        madeAt = engine::Time::time();
        Enemy* made = bossObject->GetComponent<Enemy>();
        if (made && made->GetStateMachine())
            made->GetStateMachine()->StateChanged.Subscribe(this, &BossFightTest::OnStateChanged);
        // The scene owns the boss; the pointer is good until bossObject is destroyed. A second
        // Make in one test adds to changes without clearing them.
        return made;
    }
    void MakeBoss() {
        boss = dynamic_cast<BossWaspEnemy*>(Make("BossWasp"));
        ASSERT_NE(boss, nullptr);
        ASSERT_NE(boss->WaspMachine(), nullptr);
    }

    // Times are on the engine clock; subtract madeAt for the time since the boss started.
    void OnStateChanged(StateType type) { changes.push_back({type, engine::Time::time()}); }

    void PlayerAt(engine::Vector3 at) {
        // Moves the transform so that the pivot, not the transform, lands on the point. If the
        // pivot sits 0.5 above the transform, asking for (10, 9) puts the transform at (10, 8.5).
        player->transform().SetPosition(at - player->GetCharacterPivotPosition() + player->transform().position());
    }

    // The player 1.5 below the sting point: within reach.
    void PlayerInReach() { PlayerAt({10, 7.5f, 0}); }

    // Goes through the base Enemy, so it works for any boss made here, but needs bossObject alive
    // and holding a state machine.
    StateType State() const { return bossObject->GetComponent<Enemy>()->GetStateMachine()->CurrentStateType(); }

    std::vector<BossWaspEgg*> Eggs() const {
        std::vector<BossWaspEgg*> eggs;
        // Eggs waiting in the pool are inactive and are left out, so the list holds the eggs now
        // lying in the scene.
        for (BossWaspEgg* egg : engine::FindObjectsOfType<BossWaspEgg>())
            if (egg->gameObject().activeInHierarchy()) eggs.push_back(egg);
        return eggs;
    }

    struct Change {
        StateType type;
        float time;
    };
    // Pointers as the event delivered them, not owned. The enemy may be gone later, so compare it
    // rather than reading through it.
    struct Kill {
        const EnemyInfo* info;
        Enemy* enemy;
    };
    // From the boss's first Idle on.
    std::vector<Change> changes;
    float madeAt = 0;
    std::vector<Kill> kills;
    BrindleMark::Dungeon::DungeonManager* dungeon = nullptr;
    EnemiesManager* enemies = nullptr;
    // The object of the latest Make, whatever the kind of boss.
    engine::GameObject* bossObject = nullptr;
    // Filled by MakeBoss alone; tests of the other bosses keep a typed pointer of their own and
    // this stays null.
    BossWaspEnemy* boss = nullptr;
    engine::InvEventBus::Handle killHandle{};
};

}  // namespace bossfighttest
