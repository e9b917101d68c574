/*
 * Tests pieces that pick their sprite and side colliders from the neighbours of their own kind.
 * Placing or removing a piece makes the adjacent ones look again, and the tests read the result
 * back as a sprite name and a string of side letters. One table links each combination of sides to
 * its sprite; it supplies the sprite sheet, the template fields and the expected values alike.
 * Fences go through the item path, while roads, gates and long fences are built from templates
 * directly. Both helpers tick once afterwards, so callers see the settled look.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "../BuildablesFixture.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/render/SpriteRenderer.h"
#include "player/movement/MovementInfo.h"
#include "world/buildables/connected/BuildableChangingDependingOnNeighbors.h"
#include "world/buildables/connected/RoadChangingDependingOnNeighbors.h"

using namespace engine;
using namespace buildablestest;

namespace connectedtest {

using Piece = IBuildableChangingDependingOnNeighbors;

// Stands in for the gate in a fence: records what it was last told about its fence neighbours.
class GateDouble : public BuildableItemBase, public IBuildableChangingDependingOnNeighbors {
public:
    std::vector<Piece*> lastNeighbours;
    // Counted separately from the list, because a refresh with no neighbours would otherwise look
    // like no refresh.
    int refreshes = 0;
    void SetSpriteForBuildable(const std::vector<Piece*>& neighbours) override {
        lastNeighbours = neighbours;
        ++refreshes;
    }
    // The gate covers one cell, so its full footprint and its main cell coincide.
    std::vector<Vector3IntSerializable> GetAllBuildableCells() override { return {position}; }
    Vector3IntSerializable GetMainCell() const override { return position; }
};
HOLLOWMERE_REGISTER_COMPONENT(GateDouble)

}  // namespace connectedtest

using connectedtest::GateDouble;
using connectedtest::Piece;

namespace {

// The sprite table of the pieces, as the authored sprites are named.
struct Row {
    // Up means y + 1 and right means x + 1, as the placements in the first test show.
    bool up, down, left, right;
    const char* sprite;
};
// Holds all sixteen combinations of four sides, once each. SpriteOf relies on that to find a row
// for any input.
constexpr Row kTable[] = {
    {false, false, false, false, "noConnections"},         {true, false, false, false, "upConnection"},
    {false, true, false, false, "downConnection"},         {false, false, true, false, "leftConnection"},
    {false, false, false, true, "rightConnection"},        {true, true, false, false, "upDownConnections"},
    {false, false, true, true, "leftRightConnections"},    {true, false, true, false, "upLeftConnections"},
    {true, false, false, true, "upRightConnections"},      {false, true, true, false, "downLeftConnections"},
    {false, true, false, true, "downRightConnections"},    {true, true, true, false, "upDownLeftConnections"},
    {true, true, false, true, "upDownRightConnections"},   {true, false, true, true, "upLeftRightConnections"},
    {false, true, true, true, "downLeftRightConnections"}, {true, true, true, true, "upDownLeftRightConnections"},
};

std::string SpriteSheet() {
    std::string sprites;
    int x = 0;
    for (const Row& row : kTable) {
        if (!sprites.empty()) sprites += ",";
        sprites += R"({"name": ")" + std::string(row.sprite) + R"(", "rect": [)" + std::to_string(x) + ", 0, 16, 16]}";
        // Sprites lie side by side, 16 pixels apart: the first starts at x 0, the second at 16 and
        // the last at 240.
        x += 16;
    }
    return R"({"pixelsPerUnit": 16, "sprites": [)" + sprites + "]}";
}

// A piece template of the kind, with the sixteen sprites and the four side colliders.
std::string PieceTemplate(const std::string& name, const std::string& component, const std::string& kind,
                          const std::string& extraFields) {
    // The sprite name serves both as the field name and as the sprite's name in the sheet, for
    // example "upConnection": "TestPieces/upConnection". Each entry starts with a comma because it
    // follows the collider fields; extraFields must start with one too, or be empty.
    std::string fields;
    for (const Row& row : kTable)
        fields += R"(, ")" + std::string(row.sprite) + R"(": "TestPieces/)" + row.sprite + R"(")";
    // The collider fields refer to the children by name, so "Up", "Down", "Left" and "Right" must
    // match in both places. EnabledSides looks for the same names.
    return R"({"name": ")" + name + R"(", "components": [{"type": "GenerateGUID"}, {"type": "SpriteRenderer"},
      {"type": ")" +
           component + R"(", "buildableType": ")" + kind + R"(", "itemDefinition": "Wooden Fence",
       "itemPurpose": "BuildableCanBeChangedDependingOnNeighbours",
       "upCollider": "Up", "downCollider": "Down", "leftCollider": "Left", "rightCollider": "Right")" +
           fields + extraFields + R"(}],
      "children": [{"name": "Up", "components": [{"type": "BoxCollider2D"}]}, {"name": "Down", "components": [{"type": "BoxCollider2D"}]},
                   {"name": "Left", "components": [{"type": "BoxCollider2D"}]}, {"name": "Right", "components": [{"type": "BoxCollider2D"}]}]})";
}

class ConnectedPiecesTest : public BuildablesTest {
protected:
    void SetUp() override {
        // Runs first because T_Fence is registered again below. The Wooden Fence item points at
        // that name, so PlaceAt then builds a connecting piece instead of the plain one.
        BuildablesTest::SetUp();
        Content::RegisterResource("Sprites/TestPieces.json", SpriteSheet());
        // The special kind is WoodenDoor, which is the kind T_Gate declares. That match is what
        // lets a fence refresh the gate.
        Content::RegisterTemplate("T_Fence",
                                  PieceTemplate("T_Fence", "BuildableChangingDependingOnNeighbors", "WoodenFence",
                                                R"(, "specialTypeWithWhichThisHasConnection": "WoodenDoor")"));
        // Covers its base cell and the one to the right. Make does not read this list, so the
        // caller has to pass the same two cells as the footprint.
        Content::RegisterTemplate("T_LongFence",
                                  PieceTemplate("T_LongFence", "BuildableChangingDependingOnNeighbors", "WoodenFence",
                                                R"(, "allPositionsRelativeToBasePosition": [[0, 0, 0], [1, 0, 0]])"));
        // No special kind is given, so a road has no gate to refresh.
        Content::RegisterTemplate("T_Road",
                                  PieceTemplate("T_Road", "RoadChangingDependingOnNeighbors", "StoneRoad", ""));
        // Borrows the Wooden Fence item, since the test database has no gate. Its kind still sets
        // it apart from fences.
        Content::RegisterTemplate("T_Gate", R"({"name": "T_Gate", "components": [{"type": "GenerateGUID"},
          {"type": "GateDouble", "buildableType": "WoodenDoor", "itemDefinition": "Wooden Fence"}]})");
        EnterScene("Scene1_Farm");
    }

    BuildableChangingDependingOnNeighbors* Fence(int x, int y) {
        auto* fence = dynamic_cast<BuildableChangingDependingOnNeighbors*>(PlaceAt("Wooden Fence", x, y));
        // Lets the redraw of this piece and its neighbours happen before the caller checks
        // anything.
        Tick();
        return fence;
    }
    // Kinds without an item of their own, placed the way the manager rebuilds them.
    BuildableItemBase* Make(const std::string& templateName, int x, int y,
                            std::vector<std::pair<int, int>> cells = {}) {
        // Without a list the piece covers just the cell it is placed on.
        if (cells.empty()) cells = {{x, y}};
        BuildableItemBase::Cells footprint;
        for (const auto& [cx, cy] : cells) footprint.push_back(Cell(cx, cy));
        // Takes a template name, not an item name as PlaceAt does, and passes no saved data and no
        // facing.
        BuildableItemBase* made = manager->InstantiateBuildingInternal(
            footprint, {x, y, 0}, {0.5f, 0.5f, 0}, templateName, nullptr, {}, false, Direction::None);
        Tick();
        return made;
    }
    static void Remove(BuildableItemBase& piece) {
        // Chopping takes the piece out of the world, so callers should not use the reference
        // afterwards.
        piece.Chop(0, MovementInfo{}, nullptr);
        Tick();
    }

    static std::string SpriteName(const BuildableChangingDependingOnNeighbors& piece) {
        const auto* renderer = piece.GetComponent<SpriteRenderer>();
        // A missing renderer and a renderer without a sprite both read as "(none)", so a failed
        // comparison prints a name instead of crashing.
        return renderer && renderer->sprite() ? renderer->sprite()->name() : std::string("(none)");
    }
    // The sides whose colliders are enabled, as "udlr" letters.
    static std::string EnabledSides(const BuildableChangingDependingOnNeighbors& piece) {
        std::string sides;
        // This fixed order decides the order of the letters, whatever order the children are in,
        // so the result can be compared with Sides.
        const std::pair<const char*, char> names[] = {{"Up", 'u'}, {"Down", 'd'}, {"Left", 'l'}, {"Right", 'r'}};
        for (const auto& [name, letter] : names)
            for (const GameObject* child : piece.gameObject().children())
                if (child->name() == name && child->GetComponent<BoxCollider2D>()->enabled()) sides += letter;
        return sides;
    }
    static std::string Sides(bool up, bool down, bool left, bool right) {
        return std::string(up ? "u" : "") + (down ? "d" : "") + (left ? "l" : "") + (right ? "r" : "");
    }
    static const char* SpriteOf(bool up, bool down, bool left, bool right) {
        for (const Row& row : kTable)
            if (row.up == up && row.down == down && row.left == left && row.right == right) return row.sprite;
        return "";
    }
};

}  // namespace

TEST_F(ConnectedPiecesTest, EveryNeighbourMaskShowsItsSpriteAndCollidersAndRedrawsWhenANeighbourGoes) {
    int index = 0;
    for (const Row& row : kTable) {
        SCOPED_TRACE(row.sprite);
        // Each row gets its own spot five cells apart: index 6 lands at (12, 7). A group reaches
        // one cell from its centre, so two free cells remain between groups and none affects
        // another. The farthest cell is 18, still on the grid.
        const int x = 2 + 5 * (index % 4), y = 2 + 5 * (index / 4);
        ++index;
        auto* centre = Fence(x, y);
        ASSERT_NE(centre, nullptr);
        EXPECT_EQ(SpriteName(*centre), "noConnections");
        EXPECT_EQ(EnabledSides(*centre), "");

        // Neighbours arrive after the centre: each one's placement redraws it.
        std::vector<std::pair<BuildableItemBase*, char>> neighbours;
        // The order up, down, left, right also decides which neighbour is removed later, as the
        // first in the list goes.
        if (row.up) neighbours.emplace_back(Fence(x, y + 1), 'u');
        if (row.down) neighbours.emplace_back(Fence(x, y - 1), 'd');
        if (row.left) neighbours.emplace_back(Fence(x - 1, y), 'l');
        if (row.right) neighbours.emplace_back(Fence(x + 1, y), 'r');
        EXPECT_EQ(SpriteName(*centre), row.sprite);
        EXPECT_EQ(EnabledSides(*centre), Sides(row.up, row.down, row.left, row.right));
        // The row without connections has no neighbour to remove.
        if (neighbours.empty()) continue;

        const char gone = neighbours.front().second;
        Remove(*neighbours.front().first);
        // Works out the sides that remain. For the up, left and right row, up goes first, so the
        // left and right sprite is expected.
        const bool up = row.up && gone != 'u', down = row.down && gone != 'd';
        const bool left = row.left && gone != 'l', right = row.right && gone != 'r';
        EXPECT_EQ(SpriteName(*centre), SpriteOf(up, down, left, right));
        EXPECT_EQ(EnabledSides(*centre), Sides(up, down, left, right));
    }
}

TEST_F(ConnectedPiecesTest, OnlySideNeighboursConnectAndRepeatsChangeNothing) {
    auto* a = Fence(5, 5);
    // Touches the first fence at a corner only, so neither connects.
    auto* diagonal = Fence(6, 6);
    EXPECT_EQ(SpriteName(*a), "noConnections");
    EXPECT_EQ(SpriteName(*diagonal), "noConnections");

    // This piece at (6, 5) has the first fence on its left, the diagonal one above and, after the
    // next line, another on its right. It links all three.
    auto* b = Fence(6, 5);
    auto* c = Fence(7, 5);
    EXPECT_EQ(SpriteName(*a), "rightConnection");
    EXPECT_EQ(SpriteName(*b), "upLeftRightConnections");
    EXPECT_EQ(SpriteName(*c), "leftConnection");
    EXPECT_EQ(SpriteName(*diagonal), "downConnection");

    // The same neighbour listed three times still gives one connection. The search can return such
    // repeats, as the next test shows.
    a->SetSpriteForBuildable({b, b, b});
    EXPECT_EQ(SpriteName(*a), "rightConnection");
    EXPECT_EQ(EnabledSides(*a), "r");

    // The middle piece was the sole link, so the other three all fall back to having no
    // connections.
    Remove(*b);
    EXPECT_EQ(SpriteName(*a), "noConnections");
    EXPECT_EQ(SpriteName(*c), "noConnections");
    EXPECT_EQ(SpriteName(*diagonal), "noConnections");
    EXPECT_EQ(EnabledSides(*a), "");
}

TEST_F(ConnectedPiecesTest, TheNeighbourSearchCountsEachAdjacencyAndAppendsToTheList) {
    // The long piece fills (5, 5) and (6, 5), and the fence beside it fills (7, 5). All cases
    // below are read against this row.
    auto* longFence = dynamic_cast<Piece*>(Make("T_LongFence", 5, 5, {{5, 5}, {6, 5}}));
    auto* fence = dynamic_cast<Piece*>(Make("T_Fence", 7, 5));
    ASSERT_TRUE(longFence && fence);
    // Placed in the list before each search, to show that existing entries are kept and new ones
    // go after them.
    auto* sentinel = fence;
    // The search looks at the four sides of each given cell and does not leave out the piece
    // standing on it. For "its own cells", (5, 5) finds the long piece at (6, 5), then (6, 5)
    // finds it again at (5, 5) and the fence at (7, 5): three entries. The layer case gives the
    // same answer as layer 0 would, and the last case sits right below the fence, so just the kind
    // rules it out.
    const struct {
        const char* what;
        std::vector<Vector3IntSerializable> cells;
        BuildableItemType kind;
        std::vector<Piece*> appended;
    } cases[] = {
        {"beside the long piece's left end", {{4, 5, 0}}, BuildableItemType::WoodenFence, {longFence}},
        {"beside both of its cells", {{5, 6, 0}, {6, 6, 0}}, BuildableItemType::WoodenFence, {longFence, longFence}},
        {"its own cells", {{5, 5, 0}, {6, 5, 0}}, BuildableItemType::WoodenFence, {longFence, longFence, fence}},
        {"diagonal", {{4, 4, 0}}, BuildableItemType::WoodenFence, {}},
        {"the fence's own cell", {{7, 5, 0}}, BuildableItemType::WoodenFence, {longFence}},
        {"one layer up", {{5, 5, 1}}, BuildableItemType::WoodenFence, {longFence}},
        {"a kind never placed", {{7, 4, 0}}, BuildableItemType::StoneRoad, {}},
    };
    for (const auto& c : cases) {
        std::vector<Piece*> found{sentinel};
        manager->FindNeighboursOfIBuildableChangingDependingOnNeighbors(c.cells, c.kind, found);
        std::vector<Piece*> expected{sentinel};
        expected.insert(expected.end(), c.appended.begin(), c.appended.end());
        EXPECT_EQ(found, expected) << c.what;
    }
}

TEST_F(ConnectedPiecesTest, APieceRefreshesTheGateBesideItWhileAPieceOfNoSpecialKindDoesNot) {
    auto* gate = dynamic_cast<GateDouble*>(Make("T_Gate", 10, 10));
    ASSERT_NE(gate, nullptr);
    // The gate's own placement does not count as a refresh, so the later counts start from zero.
    ASSERT_EQ(gate->refreshes, 0);

    // Stands directly below the gate, so distance is not the reason it stays silent.
    auto* road = Make("T_Road", 10, 9);
    ASSERT_NE(road, nullptr);
    EXPECT_EQ(gate->refreshes, 0);

    auto* fence = Fence(11, 10);
    ASSERT_NE(fence, nullptr);
    EXPECT_EQ(gate->refreshes, 1);
    // The road next to the gate is absent from the list: the gate is told about pieces of the
    // fence's kind.
    EXPECT_EQ(gate->lastNeighbours, (std::vector<Piece*>{fence}));
    // The gate is of another kind: the fence's own look ignores it.
    EXPECT_EQ(SpriteName(*fence), "noConnections");

    Remove(*fence);
    // Removal refreshes the gate as well, now with an empty list.
    EXPECT_EQ(gate->refreshes, 2);
    EXPECT_TRUE(gate->lastNeighbours.empty());
}

TEST_F(ConnectedPiecesTest, RoadsJoinOnlyRoadsAndLeaveTheirCellsWalkable) {
    auto* first = dynamic_cast<BuildableChangingDependingOnNeighbors*>(Make("T_Road", 3, 3));
    auto* second = dynamic_cast<BuildableChangingDependingOnNeighbors*>(Make("T_Road", 3, 4));
    // Stands directly right of the first road, so a connection across kinds would show on both.
    auto* fence = Fence(4, 3);
    ASSERT_TRUE(first && second && fence);
    EXPECT_EQ(SpriteName(*first), "upConnection");
    EXPECT_EQ(SpriteName(*second), "downConnection");
    EXPECT_EQ(SpriteName(*fence), "noConnections");
    for (const auto& [x, y] : {std::pair{3, 3}, std::pair{3, 4}}) {
        const auto& cell = *Cell(x, y);
        EXPECT_FALSE(cell.isNPCObstacle) << x << "," << y;
        // A road still closes its cells to digging, dropping and furniture; it differs from the
        // fence just in not being an obstacle.
        EXPECT_FALSE(cell.isDiggable || cell.canDropItem || cell.canPlaceFurniture) << x << "," << y;
    }
    EXPECT_TRUE(Cell(4, 3)->isNPCObstacle);
}

TEST_F(ConnectedPiecesTest, ASecondVisitEndsWithEachPieceShowingItsFinalNeighbourhood) {
    for (const int x : {4, 5, 6}) ASSERT_NE(Fence(x, 4), nullptr);
    LeaveScene("Scene1_Farm");
    // The marks left by the first visit must not be carried over, since the restore has to fill
    // the cells itself.
    FreshGrid();
    EnterScene("Scene1_Farm");
    Tick();

    // The pieces are new objects after the reload, so they are looked up again. Sorting by x
    // removes any dependence on the order in which they are found.
    std::vector<BuildableChangingDependingOnNeighbors*> pieces =
        FindObjectsOfType<BuildableChangingDependingOnNeighbors>();
    ASSERT_EQ(pieces.size(), 3u);
    std::sort(pieces.begin(), pieces.end(), [](auto* a, auto* b) { return a->position.x < b->position.x; });
    EXPECT_EQ(SpriteName(*pieces[0]), "rightConnection");
    // The middle piece needs both ends to be present, so a look fixed halfway through the restore
    // would show here.
    EXPECT_EQ(SpriteName(*pieces[1]), "leftRightConnections");
    EXPECT_EQ(SpriteName(*pieces[2]), "leftConnection");
    EXPECT_EQ(EnabledSides(*pieces[1]), "lr");
}
