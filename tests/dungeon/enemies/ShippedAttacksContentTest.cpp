// The shipped enemies' and bosses' attacks, from their content templates: each reaches a player
// who stands in its reach and takes health off it.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "core/events/EventHandler.h"
#include "core/pool/ObjectPoolManager.h"
#include "dungeon/enemies/EnemiesManager.h"
#include "dungeon/enemies/Enemy.h"
#include "dungeon/enemies/EnemyAnimationEvents.h"
#include "dungeon/enemies/EnemyAttackMeleeContinuousCircleMovementSensorController.h"
#include "dungeon/enemies/EnemyAttackMeleeEachFrameDifferentTriggerShapeSensorController.h"
#include "dungeon/enemies/EnemyAttackOrthoRangeSensorController.h"
#include "dungeon/enemies/EnemyAttackRangeAll4DirectionsAndMultipleStartPointsSensorController.h"
#include "dungeon/enemies/EnemyAttackRangeMultipleDirectedSensorController.h"
#include "dungeon/enemies/EnemyAttackRangeMultipleDirectionMultipleStartPointsSensorController.h"
#include "dungeon/enemies/EnemyAttackRangeSensorController.h"
#include "dungeon/enemies/EnemyAttackSensorConstantSound.h"
#include "dungeon/enemies/StreamRangedWithBaseWeapon.h"
#include "dungeon/levels/DungeonManager.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/Content.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneManager.h"
#include "player/stats/CharacterStats.h"
#include "support/CaveEnemyScene.h"

namespace {

using namespace BrindleMark::NPC::Enemies;

// The bundled content with the enemies manager and a dungeon manager; each enemy is made at
// (10, 10) with the player far away until it is stood in its reach.
class ShippedAttacksContentTest : public testsupport::CaveEnemySceneTest {
protected:
    static constexpr float kStep = 0.02f;

    void SetUp() override {
        SetUpCave({"BossWaspEgg", "Wasp", "Ghost", "EnemyBullet", "WaspBullet", "WaspBulletEcho", "GhostWisp", "BugJet",
                   "WaspStingStream"},
                  8);
    }
};

template <class T>
bool Is(const EnemyAttackSensorController* controller) {
    return dynamic_cast<const T*>(controller) != nullptr;
}

TEST_F(ShippedAttacksContentTest, EachKindsAttackReachesThePlayerInItsReach) {
    const struct {
        const char* name;
        // A boss that waits for the fight to be chosen.
        bool waits;
        // Where the player's pivot stands from the enemy's body.
        engine::Vector3 offset;
        std::function<bool(const EnemyAttackSensorController*)> controller;
        // Whether the strike plays its looping sound.
        bool hums;
    } cases[] = {
        // The bug boss strikes along the row 0.4 above its body.
        {"BossBug", false, {-1.5f, 0.4f, 0}, Is<EnemyAttackOrthoRangeSensorController>, true},
        {"BossWasp",
         true,
         {0, -1.4f, 0},
         Is<EnemyAttackRangeMultipleDirectionMultipleStartPointsSensorController>,
         false},
        {"BossGhost",
         true,
         {0, -1.2f, 0},
         Is<EnemyAttackRangeAll4DirectionsAndMultipleStartPointsSensorController>,
         false},
        {"BossShadow", true, {0, -1.0f, 0}, Is<EnemyAttackMeleeEachFrameDifferentTriggerShapeSensorController>, false},
        {"Bug", false, {0, -1.0f, 0}, Is<EnemyAttackRangeSensorController>, false},
        {"Ghost", false, {0, -1.0f, 0}, Is<EnemyAttackRangeMultipleDirectedSensorController>, false},
        {"Skeleton", false, {0, -0.7f, 0}, Is<EnemyAttackMeleeContinuousCircleMovementSensorController>, false},
        {"Wasp", false, {0, -1.3f, 0}, Is<EnemyAttackOrthoRangeSensorController>, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        engine::GameObject* object = engine::Instantiate(c.name, {10, 10, 0});
        ASSERT_NE(object, nullptr);
        Tick();
        Enemy* enemy = object->GetComponent<Enemy>();
        ASSERT_TRUE(enemy && enemy->GetStateMachine());
        ASSERT_TRUE(c.controller(enemy->GetEnemyAttackSensorController()));
        const auto* sound = object->GetComponentInChildren<EnemyAttackSensorConstantSound>();
        EXPECT_EQ(sound != nullptr, c.hums);
        if (c.waits) EventHandler::CallBossMadeDecision(enemy->Type(), "BossAttack");

        auto* stats = BrindleMark::Stats::CharacterStats::OfPlayer();
        ASSERT_NE(stats, nullptr);
        const int32_t full = stats->CurrentHealth();
        bool hummed = false;
        for (int i = 0; i < static_cast<int>(20 / kStep) && stats->CurrentHealth() == full; ++i) {
            PlayerAt(enemy->GetKinematic()->position + c.offset);
            Tick();
            if (sound && sound->attackSound && sound->attackSound->isPlaying()) hummed = true;
        }
        EXPECT_LT(stats->CurrentHealth(), full) << "the attack never reached the player";
        EXPECT_EQ(hummed, c.hums);
        PlayerAt({-40, -40, 0});
        engine::Destroy(object);
        for (int i = 0; i < 10; ++i) Tick();
    }
}

TEST_F(ShippedAttacksContentTest, TheBugBossJetsStreamCarriesASensorAtItsBase) {
    engine::GameObject* object = engine::Instantiate("BossBug", {10, 10, 0});
    ASSERT_NE(object, nullptr);
    Tick();
    const auto* ortho = dynamic_cast<const EnemyAttackOrthoRangeSensorController*>(
        object->GetComponent<Enemy>()->GetEnemyAttackSensorController());
    ASSERT_NE(ortho, nullptr);
    engine::GameObject* jet = engine::Instantiate(ortho->bulletPrefab.name(), {0, 0, 0});
    ASSERT_NE(jet, nullptr);
    const auto* stream = jet->GetComponent<Weapons::StreamRangedWithBaseWeapon>();
    ASSERT_NE(stream, nullptr);
    EXPECT_NE(stream->sensorBase, nullptr);
}

// A projectile fired from inside its own enemy's solid body is handed back on its first step:
// every shipped shooter's volley, in each facing, must clear the body it comes from.
TEST_F(ShippedAttacksContentTest, EveryShootersVolleyClearsItsOwnBodyInEachFacing) {
    for (const char* name : {"BossWasp", "BossGhost", "Bug", "Ghost"}) {
        SCOPED_TRACE(name);
        engine::GameObject* object = engine::Instantiate(name, {10, 10, 0});
        ASSERT_NE(object, nullptr);
        Tick();
        auto* ranged = dynamic_cast<RangedAttackSensorController*>(
            object->GetComponent<Enemy>()->GetEnemyAttackSensorController());
        ASSERT_NE(ranged, nullptr);
        ASSERT_NE(ranged->enemyAnimationEvents, nullptr);
        const struct {
            Direction dir;
            engine::Vector3 ahead;
        } facings[] = {{Direction::Down, {0, -1, 0}},
                       {Direction::Up, {0, 1, 0}},
                       {Direction::Left, {-1, 0, 0}},
                       {Direction::Right, {1, 0, 0}}};
        for (const auto& [dir, ahead] : facings) {
            SCOPED_TRACE(static_cast<int>(dir));
            // Far ahead of the facing, where the enemy strikes from: out of the volley's reach.
            PlayerAt(object->transform().position() + ahead * 30.0f);
            Tick();
            ranged->enemyAnimationEvents->AttackStart.Raise(dir, 0);
            const size_t fired = ranged->Bullets().size();
            EXPECT_GT(fired, 0u);
            for (int i = 0; i < 3; ++i) Tick();
            EXPECT_EQ(ranged->Bullets().size(), fired) << "a projectile was swallowed by its own body";
            for (int i = 0; i < static_cast<int>(5 / kStep); ++i) Tick();
        }
        engine::Destroy(object);
        Tick();
    }
}

}  // namespace
