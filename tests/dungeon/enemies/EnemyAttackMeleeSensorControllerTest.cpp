/*
 * Checks a melee attacker that moves circular hit-boxes to a position looked up by facing and
 * animation frame. An attack event shows and places the boxes, physics steps turn overlaps into
 * hits, and either the strike's end or a dealt hit hides them again. The jaw and tail have tables
 * of different lengths, which brings out what happens when a frame is missing from one table or
 * from both. The last test repeats an attack over several pooled lives to catch event handlers
 * left behind by an earlier life.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dungeon/enemies/EnemyAttackMeleeSensorController.h"
#include "platform/engine/Concat.h"
#include "tests/dungeon/enemies/AttackSensorsFixture.h"

namespace {

using attacksensorstest::AttackSensorsTest;
using BrindleMark::NPC::Enemies::EnemyAttackMeleeSensorController;

// The controller's message is this prefix followed by the frame number, so the text has to match
// the controller's wording exactly.
constexpr const char* kWarning = "[EnemyAttackMeleeSensorController] No position for frame N: ";

// A biter with a jaw of three frames and a tail of one, east of the player.
class MeleeTest : public AttackSensorsTest {
protected:
    // The tail is authored at (9, 9), a place found in none of its table entries, so a tail that
    // was not moved cannot pass for one that was.
    void SetUp() override {
        AttackSensorsTest::SetUp();
        RegisterAttacker(
            "Biter", R"("type": "EnemyAttackMeleeSensorController", "triggersAndInfo": [
            {"sensor": "Jaw", "frameAndPositions": [
                {"downDirectionTriggerSensorPosition": [0, -1], "upDirectionTriggerSensorPosition": [0, 1],
                 "rightDirectionTriggerSensorPosition": [1, 0], "leftDirectionTriggerSensorPosition": [-1, 0]},
                {"downDirectionTriggerSensorPosition": [0, -2], "upDirectionTriggerSensorPosition": [0, 2],
                 "rightDirectionTriggerSensorPosition": [2, 0], "leftDirectionTriggerSensorPosition": [-2, 0]},
                {"downDirectionTriggerSensorPosition": [0, -3], "upDirectionTriggerSensorPosition": [0, 3],
                 "rightDirectionTriggerSensorPosition": [3, 0], "leftDirectionTriggerSensorPosition": [-3, 0]}]},
            {"sensor": "Tail", "frameAndPositions": [
                {"downDirectionTriggerSensorPosition": [0.5, 0.5], "upDirectionTriggerSensorPosition": [0.5, -0.5],
                 "rightDirectionTriggerSensorPosition": [-0.5, 0.5], "leftDirectionTriggerSensorPosition": [0.5, 0]}]}])",
            R"({"name": "Jaw", "components": [{"type": "CircleCollider2D", "radius": 0.2, "isTrigger": true},
                {"type": "TriggerSensor"}]},
            {"name": "Tail", "position": [9, 9, 0], "components": [
                {"type": "CircleCollider2D", "radius": 0.2, "isTrigger": true}, {"type": "TriggerSensor"}]})");
        melee = Place<EnemyAttackMeleeSensorController>("Biter", {6, 0, 0});
        ASSERT_NE(melee, nullptr);
        jaw = Child("Jaw");
        tail = Child("Tail");
        // A fatal failure in SetUp keeps the test body from running, so the tests can use these
        // pointers unchecked.
        ASSERT_NE(jaw, nullptr);
        ASSERT_NE(tail, nullptr);
    }

    EnemyAttackMeleeSensorController* melee = nullptr;
    engine::GameObject* jaw = nullptr;
    engine::GameObject* tail = nullptr;
};

// Positions are local to the biter. Direction None reads the left column, and a frame missing from
// one table is treated differently from a frame missing from both.
TEST_F(MeleeTest, HitBoxesStartHiddenAndStandForTheFacingAndFrame) {
    EXPECT_FALSE(jaw->activeSelf());
    EXPECT_FALSE(tail->activeSelf());
    struct Case {
        Direction dir;
        int32_t frame;
        engine::Vector3 jaw;
        engine::Vector3 tail;
        int warnings;
    };
    const engine::Vector3 tailLeft{0.5f, 0, 0};
    // The cases share one biter and depend on their order. The tail takes its left position at
    // frame 0 and still has it in the Up case with frame 2, because its single entry does not
    // cover that frame.
    const std::vector<Case> cases{
        {Direction::Down, 0, {0, -1, 0}, {0.5f, 0.5f, 0}, 0},
        {Direction::Up, 0, {0, 1, 0}, {0.5f, -0.5f, 0}, 0},
        {Direction::Right, 0, {1, 0, 0}, {-0.5f, 0.5f, 0}, 0},
        {Direction::Left, 0, {-1, 0, 0}, tailLeft, 0},
        {Direction::None, 0, {-1, 0, 0}, tailLeft, 0},
        // The tail's table is too short for frame 1: it keeps its place, the jaw moves on.
        {Direction::Left, 1, {-2, 0, 0}, tailLeft, 1},
        {Direction::Up, 2, {0, 3, 0}, tailLeft, 1},
        // No table holds frame 3: index 0 for all, one warning for each.
        {Direction::Up, 3, {0, 1, 0}, {0.5f, -0.5f, 0}, 2},
    };
    for (const Case& c : cases) {
        // A fresh capture for each case keeps the warnings of earlier events out of the count.
        engine::LogCapture log;
        Attack(c.dir, c.frame);
        EXPECT_TRUE(jaw->activeSelf());
        EXPECT_TRUE(tail->activeSelf());
        EXPECT_EQ(jaw->transform().localPosition(), c.jaw) << DirectionToString(c.dir) << " frame " << c.frame;
        EXPECT_EQ(tail->transform().localPosition(), c.tail) << DirectionToString(c.dir) << " frame " << c.frame;
        EXPECT_EQ(log.Count(engine::LogLevel::Warning), static_cast<size_t>(c.warnings));
        if (c.warnings > 0) {
            // The warning names the frame that was asked for, even where index 0 was used in its
            // place.
            EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, engine::Concat(kWarning, c.frame)));
        }
    }
    Stop();
    EXPECT_FALSE(jaw->activeSelf());
    EXPECT_FALSE(tail->activeSelf());
}

TEST_F(MeleeTest, ASwingRaisesOncePerContactAndDamageDoneHidesItUntilTheNextEvent) {
    Attack(Direction::Left, 0);
    PlayerTo({5, 0, 0});
    EXPECT_EQ(hits.count, 1) << "the jaw at (-1, 0) from the biter reaches the player";
    // The biter stands at x = 6 and the jaw 1 to its left, so the jaw's centre is at (5, 0), right
    // on the player.
    PlayerTo({5, 0, 0}, 10);
    EXPECT_EQ(hits.count, 1) << "staying inside is one contact";
    melee->DamageDone();
    EXPECT_FALSE(jaw->activeSelf());
    PlayerTo({4.9f, 0, 0});
    EXPECT_EQ(hits.count, 1) << "hidden hit-boxes touch nothing";
    // The player is still at 4.9, within the jaw's radius of 0.2 around x = 5, so the reappearing
    // jaw makes a new contact without the player moving.
    Attack(Direction::Left, 0);
    Tick(2);
    EXPECT_EQ(hits.count, 2) << "the next attack event shows the jaw again";
}

// The pool holds a single copy, so the same object is meant to serve all three lives. A handler
// surviving from an earlier life would answer the event too and raise the warnings from 2 to 4.
TEST_F(MeleeTest, APooledAttackersSecondLifeShowsOneSetOfHitBoxesAndRaisesOncePerContact) {
    // Takes the biter placed by SetUp out of play, so that it adds neither hits nor warnings.
    attacker->SetActive(false);
    ObjectPoolManager& pools = ObjectPoolManager::Instance();
    pools.Add(engine::ObjectTemplate("Biter"), "Biter", 1);
    engine::GameObject* pooled = nullptr;
    for (int life = 1; life <= 3; ++life) {
        pooled = pools.Acquire("Biter", {6, 0, 0}, {});
        ASSERT_NE(pooled, nullptr);
        // The fixture's helpers work on the attacker, so it has to point at the pooled copy before
        // Bind and Attack.
        attacker = pooled;
        Tick();
        Bind();
        // The player ended the previous life on the jaw's spot. It moves off before the count is
        // cleared, so the hit below comes from this life's contact.
        PlayerTo({0, 0, 0});
        hits.count = 0;
        engine::LogCapture log;
        // Frame 3 is beyond both tables, which gives one warning for the jaw and one for the tail,
        // and puts the jaw at its index 0 position.
        Attack(Direction::Left, 3);
        EXPECT_EQ(log.Count(engine::LogLevel::Warning), 2u) << "life " << life << ": one handler per event";
        PlayerTo({5, 0, 0});
        EXPECT_EQ(hits.count, 1) << "life " << life;
        // Unbind comes before Release, so each life ends with the bindings it began with.
        Unbind();
        pools.Release(engine::Ref<engine::GameObject>(pooled));
        Tick();
    }
}

}  // namespace
