/*
 * Runs the shipped enemy templates and data against a real player and measures what the player
 * loses. The fixture points the content root at the shipped files and keeps the player's stats;
 * Place makes an enemy and FirstBlow steps the scene until health drops. A second test checks that
 * two enemies of one kind own separate state objects.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/types/EnemyInfo.h"
#include "dungeon/enemies/Enemy.h"
#include "dungeon/enemies/EnemyStateMachine.h"
#include "platform/engine/Content.h"
#include "platform/engine/ObjectBuilder.h"
#include "player/stats/CharacterStats.h"
#include "support/PlayerScene.h"
#include "support/TestPaths.h"

namespace {

using BrindleMark::NPC::Enemies::Enemy;
using BrindleMark::NPC::Enemies::StateType;
using BrindleMark::Stats::CharacterStats;

// Each kind's shipped template and data beside the player, on the player's row.
class EnemyKindsTest : public testsupport::PlayerSceneTest {
protected:
    void SetUp() override {
        PlayerSceneTest::SetUp();
        engine::Content::SetRoot(testsupport::ContentDir());
        stats = player->GetComponent<CharacterStats>();
        Tick(20);
    }

    // Null both when the template cannot be instantiated and when its object carries no enemy
    // component, so callers check the result before using it.
    Enemy* Place(const std::string& kind, engine::Vector3 at) {
        engine::GameObject* object = engine::Instantiate(kind, at);
        return object ? object->GetComponent<Enemy>() : nullptr;
    }

    // The first health the player loses within `seconds`, or 0.
    int32_t FirstBlow(float seconds, StateType& reached, Enemy& enemy) {
        const int32_t before = stats->CurrentHealth();
        // Twelve seconds come to 600 steps of 0.02 s. The state is sampled before health is
        // compared, so an attack whose blow lands in the same step is still recorded. `reached` is
        // written only on seeing Attack; otherwise the caller's starting value stays.
        for (int i = 0; i < static_cast<int>(seconds / 0.02f); ++i) {
            Tick();
            if (enemy.GetStateMachine() && enemy.GetStateMachine()->CurrentStateType() == StateType::Attack)
                reached = StateType::Attack;
            if (stats->CurrentHealth() < before) return before - stats->CurrentHealth();
        }
        return 0;
    }

    CharacterStats* stats = nullptr;
};

TEST_F(EnemyKindsTest, EachKindFromItsTemplateReachesAttackAndTakesItsDamageOffThePlayer) {
    for (const std::string kind : {"Slime", "Wasp", "Bug", "Nibbler", "Ram", "Skeleton", "Ghost"}) {
        SCOPED_TRACE(kind);
        player->transform().SetPosition({0, 0, 0});
        Enemy* enemy = Place(kind, {1.0f, 0, 0});
        ASSERT_NE(enemy, nullptr);
        ASSERT_NE(enemy->enemyInfo, nullptr);
        EXPECT_EQ(std::string(ToString(enemy->Type())), kind) << "its data names its kind";
        StateType reached = StateType::Wander;
        const int32_t blow = FirstBlow(12, reached, *enemy);
        EXPECT_EQ(reached, StateType::Attack);
        // A kind whose data gives a damage below 1 is still expected to cost the player one
        // health.
        EXPECT_EQ(blow, std::max(1, enemy->enemyInfo->damage));
        // The enemy has to be gone before the next kind is placed, or its blow could be counted as
        // the next one's.
        engine::Destroy(&enemy->gameObject());
        Tick(5);
    }
}

TEST_F(EnemyKindsTest, TwoEnemiesOfOneKindShareNoStateObject) {
    Enemy* a = Place("Skeleton", {10, 10, 0});
    Enemy* b = Place("Skeleton", {-10, 10, 0});
    Tick();
    for (const StateType type : {StateType::Idle, StateType::Wander, StateType::Attack}) {
        a->GetStateMachine()->ChangeStateTo(type);
        b->GetStateMachine()->ChangeStateTo(type);
        ASSERT_NE(a->GetStateMachine()->CurrentState(), nullptr);
        EXPECT_NE(a->GetStateMachine()->CurrentState(), b->GetStateMachine()->CurrentState());
    }
}

}  // namespace
