/*
 * Tests the fishing rod as a tool, calling its methods directly in the order a use goes through:
 * validating the cursor, preparing the swing, then paying for it. Validation looks for water under
 * the cursor, the swing fills in the movement flags and facing, and the energy is taken after the
 * animation.
 */
#include <gtest/gtest.h>

#include "core/events/EventHandler.h"
#include "player/movement/MovementInfo.h"
#include "player/tools/ToolFishingRod.h"
#include "tests/player/tools/ToolFixture.h"

using BrindleMark::UI::CursorValidityErrorEnum;

namespace {

int rodEvents = 0;
void OnRod() {
    ++rodEvents;
}

class ToolFishingRodTest : public tooltest::ToolSceneTest {
protected:
    ToolFishingRod rod;
};

TEST_F(ToolFishingRodTest, OnlyWaterUnderTheCursorIsATargetAndARefusalHasNoText) {
    // The pond covers x from 2.5 to 3.5 and y from -0.5 to 0.5, so the cursor at (3.4, 0.4) is
    // still inside. The rock has a collider too, but on another layer, and is refused like empty
    // ground.
    Box("Pond", {3, 0}, BrindleMark::Layers::Water, 1);
    Box("Rock", {0, 3}, BrindleMark::Layers::PickaxeRespondent, 1);
    const struct {
        engine::Vector3 cursor;
        bool valid;
    } cases[] = {{{3, 0, 0}, true}, {{3.4f, 0.4f, 0}, true}, {{0, 3, 0}, false}, {{1, 1, 0}, false}};
    for (const auto& c : cases) {
        const auto [valid, error] = rod.Validate(c.cursor, nullptr, Item("Axe"));
        EXPECT_EQ(valid, c.valid) << c.cursor.x << ", " << c.cursor.y;
        EXPECT_EQ(error, CursorValidityErrorEnum::None);
    }
    // An invalid spot still accepts the click, so the rod can be swung away from water.
    EXPECT_TRUE(rod.CanCursorBeUsedInInvalidState({1, 1, 0}, nullptr, Item("Axe")));
    EXPECT_TRUE(rod.UsesButtonDownClick());
    EXPECT_EQ(rod.GetAnimationType(), PartVariantType::FishingRod);
}

TEST_F(ToolFishingRodTest, TheSwingRaisesTheRodFacingTheWaterAndRumbles) {
    rodEvents = 0;
    EventHandler::FishingRodDoBeforeToolAnimationEnded.Subscribe(&OnRod);
    const struct {
        engine::Vector3Int direction;
        Direction facing;
    } cases[] = {{{1, 0, 0}, Direction::Right},
                 {{-1, 0, 0}, Direction::Left},
                 {{0, 1, 0}, Direction::Up},
                 {{0, -1, 0}, Direction::Down},
                 {{1, 1, 0}, Direction::Left}};  // not a facing: kept
    for (const auto& c : cases) {
        MovementInfo info;
        // Reset for each case, so the diagonal (1, 1), which matches none of the four facings,
        // must leave Left in place.
        info.direction = Direction::Left;
        rod.DoBeforeUseToolAnimation(nullptr, Item("Axe"), c.direction, info);
        EXPECT_TRUE(info.fishingRod);
        EXPECT_TRUE(info.reel);
        EXPECT_EQ(info.direction, c.facing);
    }
    EventHandler::FishingRodDoBeforeToolAnimationEnded.Unsubscribe(&OnRod);
    // One event for each of the five swings, including the one whose direction was not a facing.
    EXPECT_EQ(rodEvents, 5);
    ASSERT_FALSE(Rumbles().empty());
    EXPECT_FLOAT_EQ(Rumbles().back().level, 0.6f);
    EXPECT_FLOAT_EQ(Rumbles().back().duration, 0.1f);
}

TEST_F(ToolFishingRodTest, OpeningTheMenuCostsTheRodsEnergy) {
    rod.consumeAmountEnergyOnUseTool = 3;
    rod.DoAfterUseToolAnimation(nullptr, Item("Axe"), {1, 0, 0});
    // The player starts with 100, and the cost of 3 set above leaves 97.
    EXPECT_EQ(stats->CurrentEnergy(), 97);
}

}  // namespace
