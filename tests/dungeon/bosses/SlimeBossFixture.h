/*
 * Builds a slime boss with its tentacle pool and zone from JSON templates, for tests that step
 * time by hand. SetUp registers what does not vary and parks the player far off; MakeBoss then
 * writes the chosen settings into the boss's template, instantiates it and fills the pointers the
 * other helpers use. So MakeBoss has to come before TentaclesOut and Child, and before Decide,
 * whose signal is meant for a boss already risen.
 */
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dungeon/bosses/BossSlimeAppearanceAndDeath.h"
#include "dungeon/bosses/BossSlimeEnemy.h"
#include "dungeon/bosses/BossSlimeEnemyStateMachine.h"
#include "dungeon/bosses/BossSlimeTentaclesInstantiation.h"
#include "dungeon/levels/DungeonManager.h"
#include "platform/engine/Content.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectBuilder.h"
#include "player/stats/CharacterStats.h"
#include "support/PlayerScene.h"

namespace slimebosstest {

using BrindleMark::NPC::Enemies::BossSlimeAppearanceAndDeath;
using BrindleMark::NPC::Enemies::BossSlimeEnemy;
using BrindleMark::NPC::Enemies::BossSlimeEnemyStateMachine;
using BrindleMark::NPC::Enemies::BossSlimeTentaclesInstantiation;

// The tentacles' numbers a test may change: seconds, and the pool size.
struct TentacleSettings {
    int pool = 3;
    // 1000 s is far longer than a test of a few seconds runs, which switches off both spawn
    // timers, and with active below also the tired phase, until a test shortens them.
    float atRandom = 1000;
    float atPlayer = 1000;
    float life = 3;
    float active = 1000;
    float tired = 1000;
    // The zone's paths, in the boss's local space.
    std::string zone = "[[[-5, -5], [5, -5], [5, 5], [-5, 5]]]";
};

// The slime boss at (20, 20) with its body, interface and dialogue object, its tentacle pool and
// the square zone [15, 25] x [15, 25] round it; check points 1 left and right of the body; the
// player far away at the origin. Boss numbers: health 10, damage 2, activation 3.5, hysteresis
// 1.5, reach 1.1, cooldown 1; rise and sinking 2 s. Tentacles: a life of 3 s, 1 damage a touch.
class SlimeBossTest : public testsupport::PlayerSceneTest {
protected:
    static constexpr float kStep = 0.02f;

    using Tentacles = TentacleSettings;

    void SetUp() override {
        PlayerSceneTest::SetUp();
        // The boss's template names this resource as enemyInfo and the template below as
        // tentaclePrefab, so both are registered before a boss is made.
        engine::Content::RegisterResource("Data/Enemies/TestSlimeBoss", R"({"type": "BossSlime", "damage": 2,
            "maxHealth": 10, "distToPlayerToAttackActivation": 3.5,
            "distToPlayerToAttackActivationHysteresisOffset": 1.5, "distToAttack": 1.1, "attackCooldown": 1})");
        engine::Content::RegisterTemplate("TestTentacle", R"({"name": "TestTentacle", "layer": 17, "components": [
            {"type": "Rigidbody2D", "bodyType": "Kinematic"}, {"type": "BossSlimeTentacle"}],
            "children": [{"name": "Hurt", "components": [
                {"type": "BoxCollider2D", "size": [0.6, 0.6], "isTrigger": true}, {"type": "TriggerSensor"}]}]})");
        auto* object = engine::GameObject::Create("DungeonManager");
        dungeon = object->AddComponent<BrindleMark::Dungeon::DungeonManager>();
        dungeon->SetISaveableUniqueID("dungeon-manager");
        // About 28 units from the boss's place at (20, 20), far beyond the activation distance of
        // 3.5, so a boss made now doesn't start to rise.
        player->transform().SetPosition({0, 0, 0});
        Tick();
    }

    static std::string BossTemplate(const Tentacles& t, const std::string& points) {
        // points and t.zone go in as raw JSON and must be valid arrays. std::to_string writes a
        // float with six decimals, so 0.1 becomes 0.100000 and anything under half a millionth
        // would become 0.
        return R"({"name": "SlimeBoss", "tag": "Enemy", "layer": 17, "components": [
            {"type": "Rigidbody2D", "bodyType": "Kinematic"},
            {"type": "CircleCollider2D", "radius": 0.8},
            {"type": "EnemyAttackSensorController"},
            {"type": "BossSlimeEnemy", "enemyInfo": "TestSlimeBoss", "pointFromWhichDistanceToPlayerCheck": )" +
               points + R"(},
            {"type": "BossSlimeTentaclesInstantiation", "intstantiationZoneCollider2D": "Zone",
             "tentaclePrefab": "TestTentacle", "tantaclesPoolAmount": )" +
               std::to_string(t.pool) + R"(, "timeToSpawnAtRandomPosition": )" + std::to_string(t.atRandom) +
               R"(, "timeToSpawnAtPlayerPosition": )" + std::to_string(t.atPlayer) + R"(, "tentacleLifeTime": )" +
               std::to_string(t.life) + R"(, "damageToPlayer": 1,
             "waitUntilBossTiredTime": )" +
               std::to_string(t.active) + R"(, "waitBossTiredTime": )" + std::to_string(t.tired) + R"(},
            {"type": "BossSlimeAppearanceAndDeath", "bossUI": "UI", "spriteRenderer": "Body", "dialogueGO": "Talk",
             "enemy": ".", "waitTime": 2}],
            "children": [
                {"name": "Body", "position": [0, 0.5, 0], "components": [{"type": "SpriteRenderer"}, {"type": "Animator"}]},
                {"name": "Left", "position": [-1, 0, 0]},
                {"name": "Right", "position": [1, 0, 0]},
                {"name": "Zone", "layer": 2, "components": [{"type": "PolygonCollider2D", "isTrigger": true,
                    "paths": )" +
               t.zone + R"(}]},
                {"name": "UI", "active": false},
                {"name": "Talk", "active": false}]})";
    }

    // The boss placed and started.
    void MakeBoss(const Tentacles& t = {}, const std::string& points = R"(["Left", "Right"])") {
        // Registered anew on each call, so a test can build a second boss with other settings; the
        // pointers then refer to the newest one and the earlier boss stays in the scene.
        engine::Content::RegisterTemplate("SlimeBoss", BossTemplate(t, points));
        bossObject = engine::Instantiate("SlimeBoss", {20, 20, 0});
        ASSERT_NE(bossObject, nullptr);
        Tick();
        boss = bossObject->GetComponent<BossSlimeEnemy>();
        appearance = bossObject->GetComponent<BossSlimeAppearanceAndDeath>();
        tentacles = bossObject->GetComponent<BossSlimeTentaclesInstantiation>();
        ASSERT_NE(boss, nullptr);
        ASSERT_NE(boss->SlimeMachine(), nullptr);
    }

    void PlayerAt(engine::Vector3 at) {
        // Moves the transform by the gap between the wanted spot and the pivot: with the pivot 0.5
        // above the transform, a wanted y of 17 puts the transform at 16.5.
        player->transform().SetPosition(at - player->GetCharacterPivotPosition() + player->transform().position());
    }

    // Brings the player beside the boss, lets it rise and decides the fight.
    void Decide(const std::string& key) {
        PlayerAt({20, 17, 0});
        // 3 units is inside the activation distance of 3.5, and 150 steps of 0.02 s make 3 s, more
        // than the 2 s rise. The decision comes last, so that it meets a boss already up.
        Tick(150);
        EventHandler::CallBossMadeDecision(EnemyType::BossSlime, key);
    }

    int TentaclesOut() const {
        int out = 0;
        // A pooled tentacle stays in the list when inactive, so the list's size is the pool and
        // not the number out.
        for (const auto& tentacle : tentacles->Tentacles())
            if (tentacle && tentacle->activeInHierarchy()) ++out;
        return out;
    }

    engine::GameObject& Child(const std::string& name) const { return *bossObject->FindChild(name); }
    int32_t Health() const { return player->GetComponent<BrindleMark::Stats::CharacterStats>()->CurrentHealth(); }

    BrindleMark::Dungeon::DungeonManager* dungeon = nullptr;
    engine::GameObject* bossObject = nullptr;
    BossSlimeEnemy* boss = nullptr;
    BossSlimeAppearanceAndDeath* appearance = nullptr;
    BossSlimeTentaclesInstantiation* tentacles = nullptr;
};

}  // namespace slimebosstest
