/*
 * Checks the cast power dial, whose power swings between zero and a maximum while the throw is
 * held. The static Step does the arithmetic and is tested alone with exact sums; the scene tests
 * then open the fishing interface and watch the same swing drive the fill's height, its colour and
 * the dial's visibility.
 */
#include <gtest/gtest.h>

#include "player/fishing/FishingCastPowerHandler.h"
#include "tests/player/fishing/FishingFixture.h"

using engine::Color;

namespace {

// Steps of 0.25 a frame (0.125 s at 2 units per second) keep the sums exact.
TEST(FishingCastPowerHandlerStepTest, HoldingSwingsUpToTheTopDownToNearZeroAndUpAgain) {
    const struct {
        int frames;
        float power;
        bool increasing;
    } cases[] = {
        {0, 0, true},      {2, 0.5f, true}, {4, 1, true},        // up to maxDialPower
        {5, 0.75f, false}, {8, 0, false},                        // turned at the top
        {9, 0.25f, true},  {12, 1, true},   {13, 0.75f, false},  // turned at 0.01, and again at the top
    };
    // The direction is settled from the power a step begins with, and the move follows in the same
    // step. Frame 4 therefore ends at 1 still marked as rising, and frame 5 turns and drops to
    // 0.75.
    for (const auto& c : cases) {
        FishingCastPowerHandler::Swing s;
        for (int i = 0; i < c.frames; ++i) s = FishingCastPowerHandler::Step(s.power, s.increasing, 0.125f, 2, 1);
        EXPECT_FLOAT_EQ(s.power, c.power) << c.frames << " frames";
        EXPECT_EQ(s.increasing, c.increasing) << c.frames << " frames";
    }
}

TEST(FishingCastPowerHandlerStepTest, APowerJustAboveTheFloorKeepsFallingAndOneAtItTurns) {
    EXPECT_FALSE(FishingCastPowerHandler::Step(0.02f, false, 0.001f, 1, 1).increasing);
    EXPECT_TRUE(FishingCastPowerHandler::Step(0.01f, false, 0.001f, 1, 1).increasing);
}

class FishingCastPowerHandlerTest : public fishingtest::FishingSceneTest {};

TEST_F(FishingCastPowerHandlerTest, TheFillGrowsAndChangesColourWithThePower) {
    Open();
    // The opening frame swung once: 0.02 s x 2.
    const float t = power->CurrentDialPower();
    EXPECT_NEAR(t, 0.04f, 1e-5f);
    // The height runs from 10 at no power to 110 at full power, while the colour goes from blue to
    // red: at 0.64 the fill is 74 high.
    EXPECT_NEAR(fill->rect().height, 10 + t * 100, 1e-3f);
    EXPECT_NEAR(fillImage->color().r, t, 1e-5f);
    EXPECT_NEAR(fillImage->color().b, 1 - t, 1e-5f);
    Tick(15);  // 0.64: still on the way up
    EXPECT_NEAR(power->CurrentDialPower(), 0.64f, 1e-4f);
    EXPECT_NEAR(fill->rect().height, 74, 1e-2f);
    Tick(14);  // the top at frame 25, then five frames down
    EXPECT_NEAR(power->CurrentDialPower(), 0.8f, 1e-4f);
    EXPECT_NEAR(fill->rect().height, 90, 1e-2f);
    EXPECT_NEAR(fillImage->color().r, 0.8f, 1e-4f);
}

TEST_F(FishingCastPowerHandlerTest, TheDialSitsBesideThePlayerOnTheSideAwayFromTheFacing) {
    const struct {
        Direction facing;
        float x;
    } cases[] = {{Direction::Left, 150}, {Direction::Down, 150}, {Direction::Up, -150}, {Direction::Right, -150}};
    // Down shares the side of Left, and Up that of Right. The position follows the facing at the
    // time of the call, so it is set again for each case.
    for (const auto& c : cases) {
        player->movementInfo.direction = c.facing;
        power->SetPowerDialPosition();
        EXPECT_FLOAT_EQ(dial->anchoredPosition().x, c.x) << DirectionToString(c.facing);
        EXPECT_FLOAT_EQ(dial->anchoredPosition().y, 0) << DirectionToString(c.facing);
    }
}

TEST_F(FishingCastPowerHandlerTest, TheDialShowsWhileEnabledAndHidesWhenTheThrowIsReleased) {
    Open();
    EXPECT_TRUE(dialObject->activeSelf());
    Release();
    Tick(2);
    EXPECT_FALSE(power->enabled());
    EXPECT_FALSE(dialObject->activeSelf());
}

}  // namespace
