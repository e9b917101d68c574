/*
 * Checks the hoe loaded from its asset, from the cell test that allows a dig to the marks the dig
 * leaves in the grid record. The fixture's scene supplies cells, obstacles, weather and a player,
 * and collects dug events, energy costs and sounds that the tests count. Single digs, long presses
 * over a row and the hold effect are called directly on the tool first, then driven through the
 * player's button methods with frames run in between. A second fixture without a player checks the
 * tiles drawn on the ground.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "player/Player.h"
#include "player/tools/ToolHoe.h"
#include "tests/player/tools/FarmToolFixture.h"
#include "tests/world/grid/ground/GridDrawingFixture.h"
#include "world/buildables/BuildableItemBase.h"
#include "world/grid/GridPropertyDetails.h"

using BrindleMark::UI::CursorValidityErrorEnum;
using engine::LogCapture;
using engine::LogLevel;

namespace {

class ToolHoeTest : public farmtooltest::FarmToolTest {
protected:
    // The base scene is set up before the asset is loaded. A failed ASSERT here makes googletest
    // skip the test body, so the tests use the hoe without a null check.
    void SetUp() override {
        FarmToolTest::SetUp();
        hoe = Asset<ToolHoe>("ToolHoe");
        ASSERT_TRUE(hoe);
    }
    std::shared_ptr<ToolHoe> hoe;
};

}  // namespace

TEST_F(ToolHoeTest, TheAssetReadsItsLayerMasksAndDigsWithTheHoeAnimation) {
    // 4352 is 4096 + 256, so bits 12 and 8 are set. The trigger mask of 256 is bit 8 alone, which
    // is why a trigger on layer 12 does not block a dig while a solid collider there would.
    EXPECT_EQ(hoe->checkCollisionsForToolLayerMask, 4352);
    EXPECT_EQ(hoe->checkTriggersForToolLayerMask, 256);
    EXPECT_EQ(hoe->GetAnimationType(), PartVariantType::Hoe);
    EXPECT_TRUE(hoe->HasLongPressAction());
    EXPECT_FLOAT_EQ(hoe->GetLongPressUseToolAnimationPause(), 0.4f);
    EXPECT_FALSE(hoe->UsesButtonDownClick());
    EXPECT_FALSE(hoe->CanCursorBeUsedInInvalidState({}, CellAt(1, 1), engine::InvItemInfo::None()));
}

TEST_F(ToolHoeTest, TheDigTestRefusesEachBlockerInItsOrder) {
    // Layer 8 is on both masks, layer 12 only on the collision mask, layer 0 on neither.
    const struct {
        const char* name;
        // Each row works in its own column of grid row 2, so an obstacle or a changed record from
        // one case cannot affect the next.
        int x;
        std::function<void(const Tool::Cell&)> arrange;
        bool valid;
        CursorValidityErrorEnum error;
        // Null means that no blocking object may be logged. Three rows are refused this way: the
        // ground or its record is the reason there, not a collider.
        const char* logged;
    } cases[] = {
        {"open ground", 0, [](const Tool::Cell&) {}, true, CursorValidityErrorEnum::None, nullptr},
        {"not diggable", 1, [](const Tool::Cell& c) { c->isDiggable = false; }, false,
         CursorValidityErrorEnum::YouCantDigInThisPlace, nullptr},
        {"already dug", 2, [](const Tool::Cell& c) { c->daysSinceDug = 0; }, false, CursorValidityErrorEnum::None,
         nullptr},
        {"a fence on it", 3,
         [](const Tool::Cell& c) {
             // The buildable is entered in the cell's record and no obstacle is placed, so this
             // refusal has to come from the record. It carries no error for the cursor to show.
             c->AddBuildableItem(engine::GameObject::Create("Fence")->AddComponent<BuildableItemBase>());
         },
         false, CursorValidityErrorEnum::None, nullptr},
        {"a rock", 4, [this](const Tool::Cell&) { Obstacle("Rock", 4, 2, kSolidLayer, false); }, false,
         CursorValidityErrorEnum::SomeObjectPreventsPlowingTheLandInThisPlace, "Can't build because of: Rock"},
        {"a tree's trigger on the trigger mask", 5,
         [this](const Tool::Cell&) { Obstacle("Tree", 5, 2, kSolidLayer, true); }, false,
         CursorValidityErrorEnum::SomeObjectPreventsPlowingTheLandInThisPlace, "Can't build because of: Tree"},
        {"a trigger off the trigger mask", 6,
         [this](const Tool::Cell&) { Obstacle("Sensor", 6, 2, kTriggerLayer, true); }, true,
         CursorValidityErrorEnum::None, nullptr},
        {"a solid collider off the collision mask", 7, [this](const Tool::Cell&) { Obstacle("Post", 7, 2, 0, false); },
         true, CursorValidityErrorEnum::None, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Tool::Cell cell = CellAt(c.x, 2);
        c.arrange(cell);
        // The capture starts after the case is arranged, so it holds what CheckCell logs and
        // nothing from creating the obstacle.
        LogCapture log;
        // The half added to both coordinates gives the cell's centre: column 4 is tested at (4.5,
        // 2.5).
        const Tool::Validity validity = hoe->CheckCell({c.x + 0.5f, 2.5f, 0}, cell);
        EXPECT_EQ(validity.first, c.valid);
        EXPECT_EQ(validity.second, c.error);
        if (c.logged) {
            EXPECT_TRUE(log.Contains(LogLevel::Info, c.logged));
        }
        // Checked in both directions: a row with a blocker must log the message, and a row without
        // one must not log it for any object name.
        EXPECT_EQ(log.Contains(LogLevel::Info, "Can't build because of: "), c.logged != nullptr);
    }
    // Nothing was placed at cell (0, 0), so the refusal comes from the missing record.
    EXPECT_EQ(hoe->CheckCell({0.5f, 0.5f, 0}, nullptr), Tool::Validity(false, CursorValidityErrorEnum::None))
        << "no record";
}

TEST_F(ToolHoeTest, ValidationTestsTheCellUnderTheGridCursorAtItsCentre) {
    Obstacle("Rock", 6, 5, kSolidLayer, false);
    PointAtCell(6, 5);
    Tick();
    // Both calls pass the same default point, so the tool cannot learn the position from it. The
    // cursor, moved and given a frame beforehand, supplies the point to test.
    EXPECT_EQ(hoe->Validate({}, CellAt(6, 5), engine::InvItemInfo::None()).second,
              CursorValidityErrorEnum::SomeObjectPreventsPlowingTheLandInThisPlace);
    PointAtCell(4, 5);
    Tick();
    EXPECT_TRUE(hoe->Validate({}, CellAt(4, 5), engine::InvItemInfo::None()).first)
        << "the rock lies a cell away from this centre";
}

TEST_F(ToolHoeTest, ADigStoresTheCellRaisesTheEventTakesEnergyAndPlaysOneHoeSound) {
    for (const bool rain : {false, true}) {
        SCOPED_TRACE(rain ? "rain" : "dry");
        SetRain(rain);
        // The fixture's counters add up over calls. Clearing them for both passes keeps the
        // expected numbers those of a single dig.
        dug = 0;
        energyEvents.clear();
        engine::AudioPlayback::Clear();
        // The rain pass takes a fresh cell, because the dry pass has already dug (1, 1).
        const Tool::Cell cell = CellAt(rain ? 2 : 1, 1);
        hoe->DoAfterUseToolAnimation(cell, engine::InvItemInfo::None(), {1, 0, 0});
        EXPECT_EQ(cell->daysSinceDug, 0);
        // A value of 0 means today and -1 means not at all, so a dry dig must leave the watered
        // count at -1.
        EXPECT_EQ(cell->daysSinceWatered, rain ? 0 : -1) << "rain waters what is dug in it";
        EXPECT_EQ(gridManager->GetGridPropertyDetails(cell->gridX, cell->gridY), cell);
        EXPECT_EQ(dug, 1);
        EXPECT_EQ(energyEvents, std::vector<int32_t>{2});
        EXPECT_EQ(Played("Hoe"), 1);
    }
}

TEST_F(ToolHoeTest, ALongPressOverThreeCellsOneOfThemDugDigsTheOtherTwoWithOneSound) {
    // The middle cell of the row is dug beforehand, so three cells give two digs. The energy cost
    // of 2 is reported per dug cell, as {2, 2}, while the sound belongs to the whole press.
    CellAt(4, 3)->daysSinceDug = 0;
    const Tool::Cells cells = Row(3, 3, 3);
    hoe->DoBeforeUseToolLongPressAnimation(cells, engine::InvItemInfo::None(), {1, 0, 0}, movement);
    EXPECT_TRUE(movement.isUsingToolRight);
    EXPECT_FALSE(movement.holding);
    hoe->DoAfterUseToolLongPressAnimation(cells, engine::InvItemInfo::None(), {1, 0, 0});
    for (const auto& cell : cells) EXPECT_EQ(cell->daysSinceDug, 0) << cell->gridX;
    EXPECT_EQ(dug, 2);
    EXPECT_EQ(energyEvents, (std::vector<int32_t>{2, 2}));
    EXPECT_EQ(Played("Hoe"), 1);

    dug = 0;
    energyEvents.clear();
    engine::AudioPlayback::Clear();
    // The same cells again, now all dug. The sound depends on at least one successful dig, not on
    // the press itself.
    hoe->DoAfterUseToolLongPressAnimation(cells, engine::InvItemInfo::None(), {1, 0, 0});
    EXPECT_EQ(dug, 0) << "nothing left to dig: no event, energy or sound";
    EXPECT_TRUE(energyEvents.empty());
    EXPECT_EQ(Played("Hoe"), 0);
}

TEST_F(ToolHoeTest, HoldingShowsTheEffectOnTheFirstFrameOfARunAndCancelClearsIt) {
    const Tool::Cells cells = Row(6, 5, 3);
    hoe->DoBeforeUseToolLongPressHoldingAnimation(cells, engine::InvItemInfo::None(), {0, 1, 0}, movement);
    EXPECT_TRUE(movement.holding);
    EXPECT_TRUE(movement.isUsingToolUp);
    EXPECT_TRUE(EffectShown());
    // Cleared by hand so that a restarted animation would show up as true again after the next
    // call.
    movement.isUsingToolUp = false;
    Tick();
    hoe->DoBeforeUseToolLongPressHoldingAnimation(cells, engine::InvItemInfo::None(), {0, 1, 0}, movement);
    EXPECT_FALSE(movement.isUsingToolUp) << "the run goes on: the animation is not started again";
    // A run lasts as long as the holding call comes in every frame. One Tick between calls
    // continues it; two Ticks leave a frame without a call, so the next call counts as a first
    // frame.
    Tick(2);
    hoe->DoBeforeUseToolLongPressHoldingAnimation(cells, engine::InvItemInfo::None(), {0, 1, 0}, movement);
    EXPECT_TRUE(movement.isUsingToolUp) << "a frame was missed: a new run";
    hoe->DoToCancelUseToolLongPressAnimation(movement);
    EXPECT_FALSE(movement.isUsingToolUp);
    EXPECT_FALSE(movement.holding);
    EXPECT_FALSE(EffectShown());
}

TEST_F(ToolHoeTest, AReleaseBeforeTheLongPressCompletesDigsOneCellAndHidesTheEffect) {
    Hold("Hoe");
    PointAtCell(6, 5);
    Tick();
    player->PlayerInteractUseToolGoingToDoLongPress();
    EXPECT_TRUE(EffectShown());
    // The button comes up before the long press has completed, so the press falls back to a normal
    // use on the one cell under the cursor.
    player->PlayerButtonUpClickInteractUseTool();
    Tick(30);
    EXPECT_EQ(CellAt(6, 5)->daysSinceDug, 0);
    // The next cell to the right must stay undug, which tells a single dig from the start of a
    // row.
    EXPECT_EQ(CellAt(7, 5)->daysSinceDug, -1);
    EXPECT_EQ(dug, 1);
    EXPECT_FALSE(EffectShown());

    // This cell lies below the player, so the completed press digs downwards through y 4, 3 and 2.
    PointAtCell(5, 4);
    Tick();
    player->PlayerInteractUseToolGoingToDoLongPress();
    player->PlayerInteractUseToolLongPress();
    Tick(40);
    for (int y : {4, 3, 2}) EXPECT_EQ(CellAt(5, y)->daysSinceDug, 0) << "facing down, cell " << y;
    // The counter was not cleared: 1 cell from the early release plus 3 from the full press gives
    // 4.
    EXPECT_EQ(dug, 4);
    EXPECT_FALSE(EffectShown());
}

namespace {

class ToolHoeDrawingTest : public gridtest::GridDrawingTest {};

}  // namespace

TEST_F(ToolHoeDrawingTest, DiggingInTheRainDrawsTheDugAndTheWateredGround) {
    WeatherManager* weather = nullptr;
    {
        // The capture ends with this block, so it covers the creation of the weather manager and
        // nothing later.
        LogCapture quiet;
        weather = engine::GameObject::Create("WeatherManager")->AddComponent<WeatherManager>();
    }
    // Built directly instead of loaded, and the dig step is called without validation, so this
    // test does not depend on the asset's settings.
    ToolHoe hoe;
    for (const bool rain : {false, true}) {
        SCOPED_TRACE(rain ? "rain" : "dry");
        weather->currentWeather = rain ? Weather::HeavyRain : Weather::Dry;
        // Dry and rain use different columns, so tiles drawn by the first pass cannot satisfy the
        // second.
        const int x = rain ? 4 : 1;
        {
            LogCapture quiet;  // no player here to take the energy from
            hoe.DoAfterUseToolAnimation(manager->GetGridPropertyDetails(x, 1), engine::InvItemInfo::None(), {1, 0, 0});
        }
        // TileIndex gives the position of the drawn tile within the given set, and a negative
        // number if the tile is not from that set. Any variant of dug ground is accepted, since
        // the choice depends on the neighbours.
        EXPECT_GE(TileIndex(*decoration1, x, 1, ground->dugGround), 0) << "dug ground drawn";
        EXPECT_EQ(TileIndex(*decoration2, x, 1, watering->wateredGround) >= 0, rain) << "watered ground drawn";
    }
}
