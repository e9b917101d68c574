/*
 * Checks a claw whose polygon hit-boxes change their points with the animation frame. Attack
 * events pick a facing and a frame, and the tests read the resulting points straight from the two
 * colliders. A box that is not reshaped keeps its last points, so state carries over from one
 * event to the next. The last test confirms that physics uses the new shape and that a dealt hit
 * hides both boxes.
 */
#include <gtest/gtest.h>

#include <vector>

#include "dungeon/enemies/EnemyAttackMeleeEachFrameDifferentTriggerShapeSensorController.h"
#include "platform/physics/PolygonCollider2D.h"
#include "tests/dungeon/enemies/AttackSensorsFixture.h"

namespace {

using attacksensorstest::AttackSensorsTest;
using BrindleMark::NPC::Enemies::EnemyAttackMeleeEachFrameDifferentTriggerShapeSensorController;
using Shape = std::vector<engine::Vector2>;

// These constants repeat the points in SetUp's JSON and have to change with them. The shapes all
// differ, so a box that took the wrong table or frame shows up in the comparison.
const Shape kAuthoredDown{{-0.1f, -0.1f}, {0.1f, -0.1f}, {0, 0.1f}};
const Shape kAuthoredRight{{-0.2f, -0.2f}, {0.2f, -0.2f}, {0, 0.2f}};
const Shape kDown0{{-1, -1}, {1, -1}, {0, -2}};
const Shape kDown1{{-1, -2}, {1, -2}, {0, -3}};
const Shape kRight0{{1, -1}, {1, 1}, {2, 0}};

// A claw with a downward shape of two frames and a rightward one of one frame.
class ShapesTest : public AttackSensorsTest {
protected:
    void SetUp() override {
        AttackSensorsTest::SetUp();
        RegisterAttacker("Claw", R"("type": "EnemyAttackMeleeEachFrameDifferentTriggerShapeSensorController",
            "triggersAndInfo": [
                {"dir": "Down", "sensor": "Down", "poligonColliderPoints": [
                    {"points": [[-1, -1], [1, -1], [0, -2]]}, {"points": [[-1, -2], [1, -2], [0, -3]]}]},
                {"dir": "Right", "sensor": "Right", "poligonColliderPoints": [
                    {"points": [[1, -1], [1, 1], [2, 0]]}]}])",
                         R"({"name": "Down", "components": [{"type": "PolygonCollider2D", "isTrigger": true,
                "points": [[-0.1, -0.1], [0.1, -0.1], [0, 0.1]]}, {"type": "TriggerSensor"}]},
            {"name": "Right", "components": [{"type": "PolygonCollider2D", "isTrigger": true,
                "points": [[-0.2, -0.2], [0.2, -0.2], [0, 0.2]]}, {"type": "TriggerSensor"}]})");
        ASSERT_NE(Place<EnemyAttackMeleeEachFrameDifferentTriggerShapeSensorController>("Claw", {0, 6, 0}), nullptr);
        down = Child("Down")->GetComponent<engine::PolygonCollider2D>();
        right = Child("Right")->GetComponent<engine::PolygonCollider2D>();
    }

    engine::PolygonCollider2D* down = nullptr;
    engine::PolygonCollider2D* right = nullptr;
};

TEST_F(ShapesTest, TheFacingsHitBoxTakesTheFramesShapeAndTheOthersKeepTheirs) {
    EXPECT_FALSE(down->gameObject().activeSelf());
    struct Case {
        Direction dir;
        int32_t frame;
        Shape down;
        Shape right;
    };
    // The order matters, since the cases run on one claw: the downward box still has kDown1 in the
    // rightward cases because the Down event before them left it there. Frame 1 counts as held
    // because the downward table has two entries, so the shorter rightward one is skipped instead
    // of falling back to index 0.
    const std::vector<Case> cases{
        {Direction::Left, 0, kAuthoredDown, kAuthoredRight},
        {Direction::Down, 0, kDown0, kAuthoredRight},
        {Direction::Down, 1, kDown1, kAuthoredRight},
        {Direction::Right, 0, kDown1, kRight0},
        // Frame 1: the rightward table is short and keeps its shape.
        {Direction::Right, 1, kDown1, kRight0},
        // Frame 5: no table holds it, index 0.
        {Direction::Down, 5, kDown0, kRight0},
    };
    for (const Case& c : cases) {
        Attack(c.dir, c.frame);
        EXPECT_TRUE(down->gameObject().activeSelf()) << "every hit-box shows, whatever its facing";
        EXPECT_TRUE(right->gameObject().activeSelf());
        EXPECT_EQ(down->points(), c.down) << DirectionToString(c.dir) << " frame " << c.frame;
        EXPECT_EQ(right->points(), c.right) << DirectionToString(c.dir) << " frame " << c.frame;
    }
}

// The claw stands at y = 6 and the frame's lowest point is 2 below it, at y = 4, so a player at
// 4.2 overlaps the tip. The authored triangle ends 0.1 below the claw.
TEST_F(ShapesTest, TheReshapedHitBoxReachesThePlayerAndDamageDoneHidesIt) {
    Attack(Direction::Down, 0);
    PlayerTo({0, 4.2f, 0});
    EXPECT_EQ(hits.count, 1) << "the downward triangle reaches two units below the claw";
    // Both boxes were shown by the Down event, so both have to go, not just the one that was
    // reshaped.
    controller->DamageDone();
    EXPECT_FALSE(down->gameObject().activeSelf());
    EXPECT_FALSE(right->gameObject().activeSelf());
}

}  // namespace
