/*
 * Covers the cursor that marks a cell for items used on the grid: whether the cell is allowed, how
 * large the footprint is, which way the item faces and where the marker lands on the screen. Some
 * tests call SetCursorValidity directly with a cell and the player's cell, while others move the
 * mouse and let Tick do the work. Validity, the returned reason and the highlight sprite are
 * compared separately, since a refusal may come without a reason.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/engine/Log.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "player/cursor/PlayerInputCursor.h"
#include "player/cursor/PlayerInputGridCursor.h"
#include "tests/player/cursor/CursorFixture.h"

using namespace engine;
using BrindleMark::UI::CursorValidityErrorEnum;
using BrindleMark::UI::PlayerInputGridCursor;

namespace {

class PlayerInputGridCursorTest : public cursortest::CursorTest {
protected:
    std::string HighlightSprite() const {
        return Find("Canvas/GridCursor/Highlight")->GetComponent<ui::Image>()->sprite();
    }
};

}  // namespace

TEST_F(PlayerInputGridCursorTest, TheRangeIsASquareOfCellsAroundThePlayerAndTheToolDecidesInside) {
    // The player stands at (5, 5) and the hoe reaches one cell each way: (6, 6) is one off on both
    // axes and passes, (7, 5) is two off and fails. The bench at column 7 covers columns 6 to 8,
    // and 6 is next to the player; at column 9 it covers 8 to 10, which is too far.
    const struct {
        const char* item;
        Vector3Int cell;
        Tool::Validity verdict;
        bool valid;
        // None does not mean valid: the cell off the grid is refused with no reason, so both
        // values are needed in each row.
        CursorValidityErrorEnum error;
    } cases[] = {
        {"Hoe", {5, 6, 0}, {true, CursorValidityErrorEnum::None}, true, CursorValidityErrorEnum::None},
        {"Hoe", {6, 6, 0}, {true, CursorValidityErrorEnum::None}, true, CursorValidityErrorEnum::None},  // diagonal
        {"Hoe", {7, 5, 0}, {true, CursorValidityErrorEnum::None}, false, CursorValidityErrorEnum::TooFar},
        {"Hoe", {5, 3, 0}, {true, CursorValidityErrorEnum::None}, false, CursorValidityErrorEnum::TooFar},
        // Two columns away, but the 3 x 2 footprint centred on it reaches the player's neighbour.
        {"Bench", {7, 5, 0}, {true, CursorValidityErrorEnum::None}, true, CursorValidityErrorEnum::None},
        {"Bench", {9, 5, 0}, {true, CursorValidityErrorEnum::None}, false, CursorValidityErrorEnum::TooFar},
        {"Hoe", {20, 5, 0}, {true, CursorValidityErrorEnum::None}, false, CursorValidityErrorEnum::None},  // off grid
        {"Hoe",
         {5, 6, 0},
         {false, CursorValidityErrorEnum::YouCantDigInThisPlace},
         false,
         CursorValidityErrorEnum::YouCantDigInThisPlace},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.item) + " at " + std::to_string(c.cell.x) + "," + std::to_string(c.cell.y));
        Hold(c.item);
        tool->verdict = c.verdict;
        EXPECT_EQ(Grid().SetCursorValidity(tool.get(), c.cell, {5, 5, 0}), c.error);
        EXPECT_EQ(Grid().CursorPositionIsValid(), c.valid);
        EXPECT_EQ(HighlightSprite(), c.valid ? "Cursors/green" : "Cursors/red");
    }
}

TEST_F(PlayerInputGridCursorTest, AnItemWithARangeButNoUsableToolIsRedWithoutAReason) {
    // Must come before the LogCapture below: the complaint is logged once, and if it came later it
    // would spoil the check for zero errors at the end.
    EXPECT_EQ(ToolLibrary::Find("NotBuiltKind"), nullptr);  // its one logged complaint
    LogCapture log;
    for (const char* item : {"Broken Hoe", "Fishing Kit"}) {
        SCOPED_TRACE(item);
        Hold(item);
        EXPECT_EQ(player->CurrentTool(), nullptr);
        PointAtCell(5, 6);
        Tick(3);
        EXPECT_FALSE(Grid().CursorPositionIsValid());
        EXPECT_EQ(HighlightSprite(), "Cursors/red");
        EXPECT_FALSE(Errors().IsShowing());
        Vector3Int direction;
        IPlayerCursor::Cell cell;
        // A null tool is a legal argument here, and both questions must answer no instead of
        // reaching into it.
        EXPECT_FALSE(manager->IsValid(nullptr, direction, cell));
        EXPECT_FALSE(manager->CanWeUseInstrumentWithInvalidCursor(nullptr, direction, cell));
        // Row 9 is four away from row 5. The range is judged before the tool is needed, so a
        // reason is returned even for null.
        EXPECT_EQ(Grid().SetCursorValidity(nullptr, {5, 9, 0}, {5, 5, 0}), CursorValidityErrorEnum::TooFar)
            << "the range still speaks";
    }
    // An item of the free cursor kind: it is refused as well, but the free cursor keeps its
    // standard sprite where the grid cursor turns red.
    Hold("Broken Net");
    PointAtCell(5, 6);
    Tick();
    EXPECT_FALSE(manager->Cursor()->CursorPositionIsValid());
    EXPECT_EQ(Find("Canvas/FreeCursor")->GetComponent<ui::Image>()->sprite(), "Cursors/standard");
    EXPECT_EQ(log.Count(LogLevel::Error), 0u);
}

TEST_F(PlayerInputGridCursorTest, TheFootprintIsShiftedByWholeCellsForWiderItems) {
    // A cell is 32 units wide here, and the shift is half the width in cells, rounded down: width
    // 1 gives 0, widths 2 and 3 give one cell (-32), width 4 gives two (-64). The height never
    // shifts it, as the bench with two rows shows.
    const struct {
        const char* item;
        float anchoredX;
        Vector2 size;
    } cases[] = {
        {"Stool", 0, {32, 32}},
        {"Table", -32, {64, 32}},
        {"Bench", -32, {96, 64}},
        {"Wide Table", -64, {128, 32}},
    };
    auto* footprint = Find("Canvas/GridCursor/Size")->GetComponent<ui::RectTransform>();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.item);
        Hold(c.item);
        EXPECT_TRUE(Grid().EnabledSizeCursor());
        EXPECT_FLOAT_EQ(footprint->anchoredPosition().x, c.anchoredX);
        EXPECT_FLOAT_EQ(footprint->anchoredPosition().y, 0);
        EXPECT_EQ(footprint->sizeDelta(), c.size);
    }
    EXPECT_FLOAT_EQ(PlayerInputGridCursor::SizeOffsetForWidth(5).x, 4);
}

TEST_F(PlayerInputGridCursorTest, RotationRunsDownLeftUpRightAndAMultiCellItemResizes) {
    Hold("Chair");
    // Five steps from the starting direction Down: a full circle and one more, to show that it
    // wraps round.
    const Direction order[] = {Direction::Left, Direction::Up, Direction::Right, Direction::Down, Direction::Left};
    for (Direction expected : order) {
        manager->RotateGridDirection();
        EXPECT_EQ(manager->GridRotationDirection(), expected);
    }
    auto* footprint = Find("Canvas/GridCursor/Size")->GetComponent<ui::RectTransform>();
    // The chair was left facing Left, yet the sofa starts facing Down: taking a new item in hand
    // resets the rotation.
    Hold("Sofa");
    EXPECT_EQ(footprint->sizeDelta(), (Vector2{64, 32})) << "up-down size facing Down";
    manager->RotateGridDirection();
    EXPECT_EQ(footprint->sizeDelta(), (Vector2{32, 64})) << "left-right size facing Left";
    Hold("Hoe");
    manager->RotateGridDirection();
    EXPECT_EQ(manager->GridRotationDirection(), Direction::None) << "items that do not rotate stay put";
}

TEST_F(PlayerInputGridCursorTest, TheCursorSnapsToTheCellCornerUnderTheMouse) {
    Hold("Hoe");
    PointAtCell(6, 4);
    Tick();
    EXPECT_EQ(manager->GetGridPositionForCursor(), (Vector3Int{6, 4, 0}));
    const Vector3 corner = manager->GetWorldPositionForGridCursor();
    EXPECT_FLOAT_EQ(corner.x, 6);
    EXPECT_FLOAT_EQ(corner.y, 4);
    const Vector3 onScreen = Find("Canvas/GridCursor")->transform().position();
    // The expected values put world (5.5, 5.5) at the screen centre (960, 540) with 108 pixels to
    // a unit. Corner (6, 4) is 0.5 to the right and 1.5 below, which gives (1014, 378). A cursor
    // placed at the cell's middle would miss by 54 pixels.
    EXPECT_NEAR(onScreen.x, 960 + 0.5f * 108, 1e-3f);
    EXPECT_NEAR(onScreen.y, 540 - 1.5f * 108, 1e-3f);
}
