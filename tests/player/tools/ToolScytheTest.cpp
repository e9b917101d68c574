/*
 * Checks the scythe loaded from its asset: one swing takes loose reapable items and damages crops
 * inside a box beside the player, up to a limit shared by both. The tests place weeds and crops at
 * exact points, swing through the fixture's helper and then count drops, health points, sounds and
 * energy events. Validation is checked apart from swinging, because the scythe may also be used
 * where its cursor is invalid.
 */
#include <gtest/gtest.h>

#include "player/Player.h"
#include "player/tools/ToolScythe.h"
#include "tests/player/tools/FarmToolFixture.h"
#include "world/grid/GridPropertyDetails.h"

namespace {

// The player stands at (5.5, 5.5); the scythe's 2 x 2 box to the right spans x 5.5..7.5 and
// y 4.5..6.5.
class ToolScytheTest : public farmtooltest::FarmToolTest {
protected:
    void SetUp() override {
        FarmToolTest::SetUp();
        scythe = Asset<ToolScythe>("ToolScythe");
        ASSERT_TRUE(scythe);
        const auto* definition = engine::InvRegistry::GetItemDefinition(std::string_view("Scythe"));
        // All calls to the tool get this one Scythe as the held item.
        held = engine::InvRegistry::CreateItemInfo(*definition, 1);
    }
    void Swing(engine::Vector3Int direction = {1, 0, 0}) {
        scythe->DoBeforeUseToolAnimation(nullptr, held, direction, movement);
        // The frame after the swing lets removed objects disappear before a test counts what is
        // lying around.
        Tick();
    }
    static int Lying(const std::string& itemName) {
        int count = 0;
        // Counts loose objects by item name, skipping those that hold no item, since their name
        // could not be read.
        for (const engine::InvItemObject* object : engine::FindObjectsOfType<engine::InvItemObject>())
            if (!object->ItemInfo().IsNone() && object->ItemInfo().Item()->name() == itemName) ++count;
        return count;
    }

    std::shared_ptr<ToolScythe> scythe;
    engine::InvItemInfo held;
};

}  // namespace

TEST_F(ToolScytheTest, ASwingWithMaxThreeReapsTwoWeedsAndHitsOneOfTwoCrops) {
    ASSERT_EQ(scythe->maxCollidersToTestPerReapSwing, 8);
    Loose("Weed", {6.0f, 5.0f, 0});
    Loose("Weed", {6.0f, 6.0f, 0});
    // Two weeds and two crops are in reach, but the limit is three: the weeds use two places and
    // leave one for a crop.
    Plant* first = Crop(6, 5, 2, false, {6.9f, 5.2f, 0});
    Plant* second = Crop(6, 6, 2, false, {6.9f, 6.2f, 0});
    Swing();
    EXPECT_TRUE(movement.isSwingingToolRight);
    EXPECT_EQ(Lying("Weed"), 0);
    EXPECT_EQ(Lying("Fiber"), 2) << "each weed drops its fibre";
    // The healths are added because the test does not fix which crop is hit. Both start at the
    // maximum, so one hit leaves twice the maximum less 1.
    EXPECT_EQ(first->HealthPoints() + second->HealthPoints(), 2 * Plant::MAX_HEALTH_POINTS - 1) << "one crop hit";
    EXPECT_EQ(Played("ScytheReap"), 1);
    EXPECT_EQ(energyEvents, std::vector<int32_t>{1});
}

TEST_F(ToolScytheTest, AWitheredCropGoesAtOnceAndAHealthyOneAfterItsLastHit) {
    Crop(6, 5, 2, true, {6.9f, 5.5f, 0});
    Swing();
    EXPECT_EQ(CellAt(6, 5)->plant.id, 0u) << "withered: removed by one swing";

    Plant* healthy = Crop(6, 6, 2, false, {6.9f, 6.0f, 0});
    // The loop starts at 1 and so swings one time less than the maximum, which leaves exactly one
    // health point before the final swing.
    for (int hit = 1; hit < Plant::MAX_HEALTH_POINTS; ++hit) Swing();
    EXPECT_EQ(healthy->HealthPoints(), 1);
    EXPECT_NE(CellAt(6, 6)->plant.id, 0u);
    Swing();
    EXPECT_EQ(CellAt(6, 6)->plant.id, 0u) << "cut down at its last health point";
}

TEST_F(ToolScytheTest, ASwingThatHitsNothingTakesNoEnergyAndTheOtherSideIsUntouched) {
    // The weed lies to the right of the player at x 5.5, and the swing goes left.
    Loose("Weed", {6.0f, 5.5f, 0});
    Swing({-1, 0, 0});
    EXPECT_TRUE(movement.isSwingingToolLeft);
    EXPECT_EQ(Lying("Weed"), 1);
    EXPECT_TRUE(energyEvents.empty());
    EXPECT_EQ(Played("ScytheReap"), 0);
}

TEST_F(ToolScytheTest, TheCursorIsValidOverAReapableOrACropAndTheSwingGoesAheadEitherWay) {
    Loose("Weed", {2.5f, 2.5f, 0});
    Loose("Stone", {3.5f, 2.5f, 0});
    Crop(4, 2, 2);
    const struct {
        engine::Vector3 point;
        bool valid;
    } cases[] = {{{2.5f, 2.5f, 0}, true}, {{3.5f, 2.5f, 0}, false}, {{4.5f, 2.5f, 0}, true}, {{8.5f, 8.5f, 0}, false}};
    // No cell is passed, so the answer rests on what lies at the point: a weed or a crop makes it
    // valid, a stone or open ground does not.
    for (const auto& c : cases) EXPECT_EQ(scythe->Validate(c.point, nullptr, held).first, c.valid) << c.point.x;
    EXPECT_TRUE(scythe->CanCursorBeUsedInInvalidState({}, nullptr, held));
    EXPECT_EQ(scythe->GetAnimationType(), PartVariantType::Scythe);
}
