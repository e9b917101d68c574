/*
 * Checks how a wandering enemy picks its next target: the first candidate in the open, and a roll
 * between three fallbacks when walls block the search. The tests seed the shared random generator,
 * draw the expected candidate themselves, then seed it again so that the search sees the same
 * numbers. Any extra draw between seeding and searching would break the match.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "dungeon/enemies/RandomTarget.h"
#include "tests/dungeon/enemies/StatesFixture.h"

namespace {

using statestest::Enemy;
using statestest::EnemyStateMachine;
using statestest::StateType;

using BrindleMark::NPC::Enemies::RandomTarget;
using statestest::StatesTest;

// The candidates a seed gives, as the search draws them: body + 3 x a unit-disc point.
engine::Vector3 Candidate(engine::Vector3 body) {
    // This takes its numbers from the same generator as the search, so calling it moves the
    // sequence on.
    const engine::Vector2 disc = engine::Random::insideUnitCircle();
    return {body.x + 3 * disc.x, body.y + 3 * disc.y, 0};
}

class RandomTargetTest : public StatesTest {
protected:
    void SetUp() override {
        StatesTest::SetUp();
        // The player is put some 70 units from the enemy, well out of its reach.
        PlayerAt({-30, -30, 0});
        enemy = Make("SlimeEnemy", kAt);
        ASSERT_NE(enemy, nullptr);
        enemy->GetStateMachine()->ChangeStateTo(StateType::Wander);
    }

    static constexpr engine::Vector3 kAt{20, 20, 0};
    Enemy* enemy = nullptr;
    engine::Vector3 target;
};

TEST_F(RandomTargetTest, OnOpenGroundTheFirstCandidateIsKept) {
    engine::Random::InitState(3);
    const engine::Vector3 first = Candidate(kAt);
    engine::Random::InitState(3);
    EXPECT_TRUE(
        RandomTarget::ChangeTargetToRandom(*enemy->GetStateMachine(), target, RandomTarget::ImpassableFilter()));
    EXPECT_EQ(target, first);
}

TEST_F(RandomTargetTest, TriggerAreasAndOtherLayersDoNotBlockARay) {
    engine::GameObject* pond = Wall(kAt + engine::Vector3{0, 0.7f, 0}, {10, 0.2f});
    pond->GetComponent<engine::BoxCollider2D>()->SetIsTrigger(true);
    engine::GameObject* sensor = Wall(kAt + engine::Vector3{0, -0.7f, 0}, {10, 0.2f});
    sensor->SetLayer(18);
    Tick();
    // The low band from 0 to 0.3 is the one that ends in idling when the rays are blocked. A true
    // result therefore shows that neither the trigger strip nor the one on layer 18 counted as a
    // wall.
    engine::Random::InitState(SeedForBlockedSearch(0, 0.3f));
    EXPECT_TRUE(
        RandomTarget::ChangeTargetToRandom(*enemy->GetStateMachine(), target, RandomTarget::ImpassableFilter()));
}

TEST_F(RandomTargetTest, ThreeBlockedRaysStepAwayTakeAnUncheckedCandidateOrIdle) {
    Pen(kAt);
    Tick();
    EnemyStateMachine& machine = *enemy->GetStateMachine();
    const engine::Vector3 body = machine.character->position;
    struct Case {
        float low, high;
        bool found;
        const char* what;
    };
    // One roll picks the fallback: 0.6 and up steps away from the wall, 0.3 to 0.6 takes a
    // candidate without testing it, and below 0.3 the search gives up.
    for (const Case& c :
         {Case{0.6f, 1, true, "step away"}, Case{0.3f, 0.6f, true, "unchecked"}, Case{0, 0.3f, false, "idle"}}) {
        SCOPED_TRACE(c.what);
        // A state whose entry draws nothing, so the seed below serves the search alone.
        machine.ChangeStateTo(StateType::Attack);
        const uint32_t seed = SeedForBlockedSearch(c.low, c.high);
        engine::Random::InitState(seed);
        // Skipping seven values brings the generator to where the blocked search draws its
        // unchecked candidate. If the search used more or fewer numbers before that point, `fresh`
        // would no longer match.
        for (int i = 0; i < 7; ++i) engine::Random::value();
        const engine::Vector3 fresh = Candidate(body);
        engine::Random::InitState(seed);
        EXPECT_EQ(RandomTarget::ChangeTargetToRandom(machine, target, RandomTarget::ImpassableFilter()), c.found);
        if (!c.found) {
            // On giving up, the search itself moves the machine to Idle and returns false; in the
            // other two cases the state must still be Attack.
            EXPECT_EQ(machine.CurrentStateType(), StateType::Idle);
            continue;
        }
        EXPECT_EQ(machine.CurrentStateType(), StateType::Attack);
        if (c.low >= 0.6f) {
            // Away from the last wall hit, by the wander multiplier: three units off, straight out.
            const engine::Vector3 off = target - body;
            EXPECT_NEAR(std::sqrt(off.x * off.x + off.y * off.y), 3.0f, 1e-3);
            EXPECT_TRUE(std::abs(off.x) < 1e-3f || std::abs(off.y) < 1e-3f) << "at right angles to a wall";
        } else {
            EXPECT_EQ(target, fresh);
        }
    }
}

}  // namespace
