/*
 * Tests the cursor manager at two levels. The first tests call its static rules with plain
 * numbers: the gamepad offset, the choice of direction and the turning of group offsets, with no
 * scene needed. The rest use the shared fixture and go through the whole path, from an item in
 * hand and a device position, through a frame, to the cell, direction, validity and pointer image
 * the manager reports. Some of them change the static phone flag or unplug the mouse, and put that
 * back themselves before they end.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/ui/Image.h"
#include "platform/ui/Selectable.h"
#include "player/cursor/CursorManager.h"
#include "player/cursor/InteractableUIMark.h"
#include "player/input/PlayerInput.h"
#include "support/EngineFixture.h"
#include "tests/player/cursor/CursorFixture.h"

using namespace engine;
using BrindleMark::UI::CursorManager;
using BrindleMark::UI::CursorValidityErrorEnum;

namespace {

// Taken from the class itself, so the expected values below move along when the constants are
// tuned.
constexpr float H = CursorManager::JOYSTICK_SIZE_GRID_OFFSET_HORIZONTAL;
constexpr float V = CursorManager::JOYSTICK_SIZE_GRID_OFFSET_VERTICAL;
constexpr float D = CursorManager::JOYSTICK_SIZE_GRID_OFFSET_WHEN_LOOK_DOWN;

}  // namespace

// Pins down how the parts of the offset combine. The factor k scales only H and V, never D or the
// footprint's share. Sideways, half the width rounded down is added, and an even width facing Left
// gets one cell back: width 4 gives 2 - 1 = 1 beyond H. Looking down adds the height less one, so
// height 3 adds 2; looking up adds nothing for height. No facing counts as Down.
TEST(CursorManagerRules, TheGamepadPointSitsInFrontOfTheCharacterClearOfTheFootprint) {
    const struct {
        Direction facing;
        float k;
        Vector2Int footprint;
        float custom;
        Vector3 expected;
    } cases[] = {
        {Direction::Left, 1, {1, 1}, 0, {-H, 0, 0}},
        {Direction::Right, 1, {1, 1}, 0, {H, 0, 0}},
        {Direction::Up, 1, {1, 1}, 0, {0, V, 0}},
        {Direction::Down, 1, {1, 1}, 0, {0, -V - D, 0}},
        {Direction::None, 1, {1, 1}, 0, {0, -V - D, 0}},
        {Direction::Left, 1, {2, 1}, 0, {-H, 0, 0}},  // half the width and the even correction cancel
        {Direction::Right, 1, {2, 1}, 0, {H + 1, 0, 0}},
        {Direction::Left, 1, {3, 1}, 0, {-H - 1, 0, 0}},
        {Direction::Right, 1, {3, 1}, 0, {H + 1, 0, 0}},
        {Direction::Left, 1, {4, 1}, 0, {-H - 1, 0, 0}},
        {Direction::Down, 1, {1, 3}, 0, {0, -V - D - 2, 0}},
        {Direction::Down, 1, {1, 3}, 0.5f, {0, -V - D - 2 + 0.5f, 0}},  // the pickaxe's own offset
        {Direction::Up, 1, {1, 3}, 0.5f, {0, V, 0}},                    // only looking down uses it
        {Direction::Left, 2, {1, 1}, 0, {-2 * H, 0, 0}},
        {Direction::Down, 2, {2, 2}, 0, {0, -2 * V - D - 1, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(DirectionToString(c.facing)) + " " + std::to_string(c.footprint.x) + "x" +
                     std::to_string(c.footprint.y));
        const Vector3 offset = CursorManager::JoystickOffset(c.facing, c.k, c.footprint, c.custom);
        // The offsets are sums of floats, so they are compared with a small tolerance.
        EXPECT_NEAR(offset.x, c.expected.x, 1e-5f);
        EXPECT_NEAR(offset.y, c.expected.y, 1e-5f);
    }
}

// Covers two separate rules that disagree at zero. GetPlayerClickDirection takes two points and
// answers Right when they coincide, while GetDirection takes a ready vector and answers Left for
// zero. The diagonals also matter: up-left stays Left, but exactly down-left turns to Right.
TEST(CursorManagerRules, TheDirectionRuleFavoursTheHorizontalAndRightOnTies) {
    const struct {
        Vector3 cursor;
        Vector3 player;
        Vector3Int expected;
    } cases[] = {
        {{3, 0, 0}, {0, 0, 0}, {1, 0, 0}},         {{-3, 1, 0}, {0, 0, 0}, {-1, 0, 0}},
        {{0.5f, 4, 0}, {0, 0, 0}, {0, 1, 0}},      {{0.5f, -4, 0}, {0, 0, 0}, {0, -1, 0}},
        {{2, 2, 0}, {0, 0, 0}, {1, 0, 0}},          // up-right at 45 degrees
        {{-2, 2, 0}, {0, 0, 0}, {-1, 0, 0}},        // up-left at 45 degrees
        {{-2, -2, 0}, {0, 0, 0}, {1, 0, 0}},        // exactly down-left: Right
        {{2, -2, 0}, {0, 0, 0}, {1, 0, 0}},         // down-right
        {{1, 1, 0}, {1, 1, 0}, {1, 0, 0}},          // on the pivot: Right
        {{5, 5.000001f, 0}, {5, 5, 0}, {1, 0, 0}},  // below the threshold: the zero vector
    };
    for (const auto& c : cases) {
        // In the last row the cursor is above the player by about a millionth, which would be Up
        // if the difference were not treated as zero.
        const Vector3Int d = CursorManager::GetPlayerClickDirection(c.cursor, c.player);
        EXPECT_EQ(d.x, c.expected.x) << c.cursor.x << "," << c.cursor.y;
        EXPECT_EQ(d.y, c.expected.y) << c.cursor.x << "," << c.cursor.y;
    }
    // Both overloads, for float and for whole-number vectors, have to give the same answers, so
    // ties and zero are tried on each.
    EXPECT_EQ(CursorManager::GetDirection(Vector3{-1, 1, 0}), Direction::Left) << "ties go horizontal";
    EXPECT_EQ(CursorManager::GetDirection(Vector3{0, 0, 0}), Direction::Left);
    EXPECT_EQ(CursorManager::GetDirection(Vector3{0.1f, -2, 0}), Direction::Down);
    EXPECT_EQ(CursorManager::GetDirection(Vector3Int{1, 1, 0}), Direction::Right) << "ties go horizontal";
    EXPECT_EQ(CursorManager::GetDirection(Vector3Int{0, 0, 0}), Direction::Left);
    EXPECT_EQ(CursorManager::GetDirection(Vector3Int{1, 2, 0}), Direction::Up);
    EXPECT_EQ(CursorManager::GetDirection(Vector3Int{0, -1, 0}), Direction::Down);
}

// A group offset is written relative to the direction of use: x counts cells ahead and y counts
// cells to the side. Offset (2, 0) therefore becomes (-2, 0) when facing left and (0, -2) when
// facing down.
TEST(CursorManagerRules, LongPressOffsetsTurnWithTheDirectionOfUse) {
    const std::vector<Vector2Int> offsets{{0, 0}, {1, 0}, {2, 0}};
    const struct {
        Vector3Int direction;
        std::vector<Vector3Int> expected;
    } cases[] = {
        {{1, 0, 0}, {{0, 0, 0}, {1, 0, 0}, {2, 0, 0}}},
        {{-1, 0, 0}, {{0, 0, 0}, {-1, 0, 0}, {-2, 0, 0}}},
        {{0, 1, 0}, {{0, 0, 0}, {0, 1, 0}, {0, 2, 0}}},
        {{0, -1, 0}, {{0, 0, 0}, {0, -1, 0}, {0, -2, 0}}},
    };
    for (const auto& c : cases)
        for (size_t i = 0; i < offsets.size(); ++i) {
            const Vector3Int delta = CursorManager::GroupCellDelta(offsets[i], c.direction);
            EXPECT_EQ(delta.x, c.expected[i].x) << c.direction.x << "," << c.direction.y << " #" << i;
            EXPECT_EQ(delta.y, c.expected[i].y) << c.direction.x << "," << c.direction.y << " #" << i;
        }
    // Across the facing: y of the offset is sideways.
    const Vector3Int side = CursorManager::GroupCellDelta({0, 1}, {0, 1, 0});
    // Facing up, one cell to the side is one to the right on the grid.
    EXPECT_EQ(side.x, 1);
    EXPECT_EQ(side.y, 0);
}

namespace {

class CursorManagerTest : public cursortest::CursorTest {};

// Turns cell pointers into plain coordinates so that a whole list can be compared at once, order
// included. Each pointer is dereferenced, so a group holding a null cell would crash here.
std::vector<Vector3Int> CellsOf(const IPlayerCursor::Cells& cells) {
    std::vector<Vector3Int> out;
    for (const auto& c : cells) out.push_back({c->gridX, c->gridY, 0});
    return out;
}

}  // namespace

// Each cursor cell is next to the player at (5, 5), within the Hoe's radius of 1, and lies on the
// side that gives the wanted direction. The group then starts at the cursor cell, not at the
// player's.
TEST_F(CursorManagerTest, AGroupListsTheCellsAheadInTheDirectionOfUseAndDropsThoseOffTheGrid) {
    Hold("Hoe");
    const std::vector<Vector2Int> offsets{{0, 0}, {1, 0}, {2, 0}};
    const struct {
        Vector2Int cursorCell;
        Vector3Int direction;
        std::vector<Vector3Int> cells;
    } cases[] = {
        {{6, 5}, {1, 0, 0}, {{6, 5, 0}, {7, 5, 0}, {8, 5, 0}}},
        {{4, 5}, {-1, 0, 0}, {{4, 5, 0}, {3, 5, 0}, {2, 5, 0}}},
        {{5, 6}, {0, 1, 0}, {{5, 6, 0}, {5, 7, 0}, {5, 8, 0}}},
        {{5, 4}, {0, -1, 0}, {{5, 4, 0}, {5, 3, 0}, {5, 2, 0}}},
    };
    for (const auto& c : cases) {
        PointAtCell(c.cursorCell.x, c.cursorCell.y);
        // The frame is needed for the cursor to take up the new mouse position before the group is
        // asked for.
        Tick();
        // Fresh outputs on each pass, so a result left from the previous case cannot satisfy the
        // checks.
        Vector3Int direction;
        IPlayerCursor::Cells cells;
        EXPECT_TRUE(manager->IsValidGroup(tool.get(), offsets, direction, cells));
        EXPECT_EQ(direction.x, c.direction.x);
        EXPECT_EQ(direction.y, c.direction.y);
        EXPECT_EQ(CellsOf(cells), c.cells);
    }
    // The player by the grid's right edge: cells beyond it are left out, the cursor cell stays.
    player->transform().SetPosition({8.5f, 5.5f, 0});
    // The camera has not moved with the player, so the fixture's conversion still holds and cell 9
    // is one step from the player's cell 8.
    PointAtCell(9, 5);
    Tick();
    Vector3Int direction;
    IPlayerCursor::Cells cells;
    // The offsets ask for x = 9, 10 and 11, but the grid ends at 9. The group is still valid with
    // the one cell that remains.
    EXPECT_TRUE(manager->IsValidGroup(tool.get(), offsets, direction, cells));
    EXPECT_EQ(CellsOf(cells), (std::vector<Vector3Int>{{9, 5, 0}}));
}

TEST_F(CursorManagerTest, ValidityGivesTheDirectionAndTheCellUnderTheCursor) {
    Hold("Hoe");
    PointAtCell(5, 6);
    Tick();
    Vector3Int direction;
    IPlayerCursor::Cell cell;
    EXPECT_TRUE(manager->IsValid(tool.get(), direction, cell));
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell->gridX, 5);
    EXPECT_EQ(cell->gridY, 6);
    EXPECT_EQ(direction.y, 1);
    // No frame follows the change, so the answer has to come from asking the tool again rather
    // than from a stored result.
    tool->verdict = {false, CursorValidityErrorEnum::YouCantDigInThisPlace};
    EXPECT_FALSE(manager->IsValid(tool.get(), direction, cell));
    EXPECT_FALSE(manager->CanWeUseInstrumentWithInvalidCursor(tool.get(), direction, cell));
    tool->usableWhenInvalid = true;
    EXPECT_TRUE(manager->CanWeUseInstrumentWithInvalidCursor(tool.get(), direction, cell));
    // The tool would still allow use in the invalid state; emptying the hand must be enough to
    // refuse it.
    player->ClearItemInfo();
    EXPECT_FALSE(manager->CanWeUseInstrumentWithInvalidCursor(tool.get(), direction, cell)) << "no grid cursor shown";
}

// The expectations follow Hold directly, with no frame between, so the cursors must switch as part
// of the change of item. The cached footprint is the item's Size for the Bench, 3 x 2, but stays 1
// x 1 for the rotatable Chair and Sofa although their sizes are larger.
TEST_F(CursorManagerTest, TheItemInHandChoosesTheCursors) {
    const struct {
        const char* item;
        bool grid;
        bool free;
        Vector2Int cachedFootprint;
    } cases[] = {
        {"Hoe", true, false, {1, 1}},   {"Net", false, true, {1, 1}},   {"Pebble", false, false, {1, 1}},
        {"Bench", true, false, {3, 2}}, {"Chair", true, false, {1, 1}}, {"Sofa", true, false, {1, 1}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.item);
        Hold(c.item);
        EXPECT_EQ(manager->GridCursorIsEnabled(), c.grid);
        EXPECT_EQ(manager->CursorIsEnabled(), c.free);
        EXPECT_EQ(manager->IsEnabled(), c.grid || c.free);
        EXPECT_EQ(manager->SizeGridCursorCached(), c.cachedFootprint);
    }
    Hold("Chair");
    // A rotatable item starts out facing Down; once the hand is empty the direction falls back to
    // None.
    EXPECT_EQ(manager->GridRotationDirection(), Direction::Down);
    EXPECT_TRUE(Grid().UseRotation());
    EXPECT_EQ(manager->HeldItem(), player->CurrentItemInfo().Item().get()) << "the hand is the player's";
    player->ClearItemInfo();
    EXPECT_FALSE(manager->IsEnabled());
    EXPECT_EQ(manager->GridRotationDirection(), Direction::None);
    EXPECT_TRUE(Grid().CurrentItemInfo().IsNone());
    EXPECT_EQ(manager->HeldItem(), nullptr);
}

// Works in two steps: CheckCursorAboveUI collects what lies under a point, and
// CursorAboveInteractableUI judges that list. The points are those of HotbarSlot and Panel in the
// fixture's scene.
TEST_F(CursorManagerTest, OverTheInterfaceOnlySelectablesAndMarkedElementsAreInteractive) {
    std::vector<ui::RaycastResult> hits;
    EXPECT_TRUE(CursorManager::CheckCursorAboveUI({100, 100, 10}, hits));
    EXPECT_TRUE(CursorManager::CursorAboveInteractableUI(hits)) << "the hotbar slot is a selectable";
    EXPECT_TRUE(CursorManager::CheckCursorAboveUI({300, 100, 10}, hits));
    EXPECT_FALSE(CursorManager::CursorAboveInteractableUI(hits)) << "a plain panel";
    // The list from before is judged again without a new raycast, so the marker has to be looked
    // up at the time of judging.
    Find("Panel")->AddComponent<BrindleMark::UI::InteractableUIMark>();
    EXPECT_TRUE(CursorManager::CursorAboveInteractableUI(hits)) << "the marker counts";
    // The screen's middle holds no element open to raycasts. The list must also come back without
    // the panel from the previous call, since the panel is now marked and would count as
    // interactive.
    EXPECT_FALSE(CursorManager::CheckCursorAboveUI({960, 540, 10}, hits));
    EXPECT_FALSE(CursorManager::CursorAboveInteractableUI(hits));
    EXPECT_FALSE(CursorManager::CursorAboveInteractableUI({}));

    Find("Panel")->SetTag(CursorManager::kTouchElementTag);
    EXPECT_TRUE(CursorManager::CheckCursorAboveUI({300, 100, 10}, hits)) << "a touch control counts off phones";
    // The flag is static and outlives the test, so it is set back at the end. The checks between
    // are EXPECTs, which let the test run on to that line even when one fails.
    CursorManager::isMobile = true;
    EXPECT_FALSE(CursorManager::CheckCursorAboveUI({300, 100, 10}, hits)) << "on a phone it does not";
    EXPECT_TRUE(CursorManager::CheckCursorAboveUI({100, 100, 10}, hits));
    CursorManager::isMobile = false;
}

// The pointer is hidden through the alpha of its colour, so each step reads that value: 1 is
// shown, 0 is hidden.
TEST_F(CursorManagerTest, ThePointerImageShowsOnlyForTheMouseAndTheHandOverControls) {
    ui::Image* pointer = manager->CursorImage();
    PointAtCell(5, 5);
    Tick();
    EXPECT_FALSE(manager->AboveUI());
    EXPECT_EQ(pointer->sprite(), "Cursors/arrow");
    EXPECT_FLOAT_EQ(pointer->color().a, 1);
    InputMapper::Get().SetMousePosition({100, 100});
    Tick();
    EXPECT_TRUE(manager->AboveUI());
    EXPECT_EQ(pointer->sprite(), "Cursors/hand");
    EXPECT_FLOAT_EQ(pointer->color().a, 1);
    EXPECT_FLOAT_EQ(pointer->transform().position().x, 100);

    Hold("Hoe");
    PointAtCell(5, 6);
    Tick();
    EXPECT_FLOAT_EQ(pointer->color().a, 0) << "the grid cursor stands in for it";

    // The hand is emptied first, so that the gamepad alone can be the reason the pointer stays
    // hidden.
    player->ClearItemInfo();
    InputMapper::Get().SetLastActiveController(ControllerType::Joystick);
    Tick();
    EXPECT_EQ(manager->CurrentControllerType(), ControllerType::Joystick);
    EXPECT_FLOAT_EQ(pointer->color().a, 0) << "never with a gamepad";

    InputMapper::Get().SetLastActiveController(ControllerType::Mouse);
    Tick();
    // Shown again before the phone flag goes on, which proves the flag is what hides it next.
    EXPECT_FLOAT_EQ(pointer->color().a, 1);
    CursorManager::isMobile = true;
    Tick();
    EXPECT_FLOAT_EQ(pointer->color().a, 0) << "never on a phone";
    InputMapper::Get().SetMousePosition({100, 100});
    Tick();
    EXPECT_FLOAT_EQ(pointer->color().a, 0) << "not even over a control";
    CursorManager::isMobile = false;
}

// With a gamepad the mouse position plays no part: the cell comes from the player at (5, 5) plus
// one step in the direction it faces, so facing Right gives (6, 5).
TEST_F(CursorManagerTest, TheGamepadCursorFollowsTheFacing) {
    Hold("Hoe");
    InputMapper::Get().SetLastActiveController(ControllerType::Joystick);
    const struct {
        Direction facing;
        Vector3Int cell;
    } cases[] = {
        {Direction::Right, {6, 5, 0}},
        {Direction::Left, {4, 5, 0}},
        {Direction::Up, {5, 6, 0}},
        {Direction::Down, {5, 4, 0}},
    };
    for (const auto& c : cases) {
        // The facing is written straight into the player's movement data, which saves simulating
        // stick input and waiting for movement.
        player->movementInfo.direction = c.facing;
        Tick();
        EXPECT_EQ(manager->GetGridPositionForCursor(), c.cell) << DirectionToString(c.facing);
        Vector3Int direction;
        IPlayerCursor::Cell cell;
        // The returned validity is left unread; the call is made for the direction, which has to
        // lead back to the facing that was set.
        manager->IsValid(tool.get(), direction, cell);
        EXPECT_EQ(CursorManager::GetDirection(direction), c.facing);
    }
}

TEST_F(CursorManagerTest, RegainingFocusHidesTheSystemPointerAgainAfterAFrame) {
    EXPECT_FALSE(Application::cursorVisible());
    // Stands in for the system showing its pointer while the window was out of focus. Right after
    // the focus message it is still visible, and only the following frames hide it, so the hiding
    // is put off and not done in the handler.
    Application::SetCursorVisible(true);
    Engine::Get().SendApplicationFocus(true);
    EXPECT_TRUE(Application::cursorVisible());
    Tick(2);
    EXPECT_FALSE(Application::cursorVisible());
}

// Unplugging is noticed in the next frame, and from then on the manager must not use a position
// from a missing device.
TEST_F(CursorManagerTest, WithoutAMouseThePointIsTheOriginAndNothingIsTested) {
    InputMapper::Get().UnplugController(ControllerType::Mouse);
    Tick();
    EXPECT_FALSE(manager->MouseKnown());
    // This point lies over the hotbar slot, so AboveUI would turn true if the position were still
    // tested.
    InputMapper::Get().SetMousePosition({100, 100});
    Tick();
    EXPECT_FALSE(manager->AboveUI());
    const Vector3 point = manager->GetInputCursorPosition();
    EXPECT_FLOAT_EQ(point.x, 0);
    EXPECT_FLOAT_EQ(point.y, 0);
    // The position is not set again: the one given while the mouse was unplugged is still there
    // and puts the pointer over the slot as soon as the device is back.
    InputMapper::Get().PlugController(ControllerType::Mouse);
    Tick();
    EXPECT_TRUE(manager->MouseKnown());
    EXPECT_TRUE(manager->AboveUI());
}
