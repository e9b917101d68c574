/*
 * Checks how a cast's facing and power become the impulse on the bob.
 */
#include <gtest/gtest.h>

#include "core/types/Direction.h"
#include "player/fishing/FishingCastHandler.h"

namespace {

TEST(FishingCastHandlerImpulseTest, TheThrowGoesTheWayThePlayerFacesAndSidewaysAlsoUp) {
    const struct {
        Direction facing;
        engine::Vector2 impulse;
    } cases[] = {
        {Direction::Up, {0, 3}},       {Direction::Down, {0, -3}}, {Direction::Right, {3, 0.5f}},
        {Direction::Left, {-3, 0.5f}}, {Direction::None, {0, 0}},
    };
    // The push is power times full strength, 0.75 * 4 = 3, along the facing. Left and right add
    // the lift of 0.5 unscaled, which is why it remains at power 0; facing None gives no push and
    // no lift.
    for (const auto& c : cases) {
        const engine::Vector2 f = FishingCastHandler::Impulse(c.facing, 0.75f, 4, 0.5f);
        EXPECT_FLOAT_EQ(f.x, c.impulse.x) << DirectionToString(c.facing);
        EXPECT_FLOAT_EQ(f.y, c.impulse.y) << DirectionToString(c.facing);
    }
    // Power 0: the sideways lift stays.
    EXPECT_FLOAT_EQ(FishingCastHandler::Impulse(Direction::Left, 0, 4, 0.5f).y, 0.5f);
    EXPECT_FLOAT_EQ(FishingCastHandler::Impulse(Direction::Up, 0, 4, 0.5f).y, 0);
}

}  // namespace
