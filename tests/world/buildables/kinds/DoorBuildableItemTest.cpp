/*
 * Drives placed gates through opening, fence neighbours and a trip out of the scene, and reads the
 * outcome from cell flags, sprites, renderers and colliders. The opened state picks a gate's
 * sprite and which of two colliders is on, while fences directly left and right switch on its end
 * pieces. Helpers reduce each state to a short string or a flag set, so that one comparison covers
 * it whole.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "KindsFixture.h"
#include "platform/engine/Log.h"
#include "platform/physics/BoxCollider2D.h"
#include "player/movement/MovementInfo.h"
#include "world/buildables/connected/BuildableChangingDependingOnNeighbors.h"
#include "world/buildables/kinds/DoorBuildableItem.h"

using namespace engine;
using namespace kindstest;

namespace {

using Fence = BuildableChangingDependingOnNeighbors;

class DoorBuildableItemTest : public KindsTest {
protected:
    // Both helpers give null when placing fails or the placed object is of another type, so
    // callers assert before use.
    Fence* FenceAt(int x, int y) { return Place<Fence>("Wooden Fence", x, y); }
    DoorBuildableItem* GateAt(int x, int y) { return Place<DoorBuildableItem>("Wooden Door", x, y); }

    // Dereferences the lookup without a check, so the name has to be one of the children
    // GateTemplate declares.
    static const GameObject& Child(const DoorBuildableItem& gate, const std::string& name) {
        return *gate.gameObject().FindChild(name);
    }
    // "l" / "r" for each end piece whose renderer shows, and the same for its collider.
    static std::pair<std::string, std::string> Ends(const DoorBuildableItem& gate) {
        std::string shown, blocking;
        for (const auto& [name, letter] : {std::pair{"LeftEnd", "l"}, std::pair{"RightEnd", "r"}}) {
            if (Child(gate, name).GetComponent<SpriteRenderer>()->enabled()) shown += letter;
            if (Child(gate, name).GetComponent<BoxCollider2D>()->enabled()) blocking += letter;
        }
        return {shown, blocking};
    }
    static std::string FenceSprite(const Fence& fence) { return SpriteName(fence.GetComponent<SpriteRenderer>()); }

    struct Flags {
        bool diggable, drop, furniture, path, obstacle;
        bool operator==(const Flags&) const = default;
    };
    static Flags Current(const GridPropertyDetails& c) {
        return {c.isDiggable, c.canDropItem, c.canPlaceFurniture, c.isPath, c.isNPCObstacle};
    }
    // Fills Flags by position, so the order has to match the struct and Current; two swapped bools
    // would still compile.
    static Flags Authored(const GridPropertyDetails& c) {
        return {c.IsDiggableInitial, c.CanDropItemInitial, c.CanPlaceFurnitureInitial, c.IsPathInitial,
                c.IsNPCObstacleInitial};
    }
};

}  // namespace

TEST_F(DoorBuildableItemTest, OpeningFreesItsCellsAsAuthoredAndClosingBlocksThem) {
    // A gate on a path cell: opened, exactly the authored flags come back, not a generic "free".
    auto cell = Cell(9, 9);
    cell->InitDiggable(false);
    cell->InitIsPath(true);
    auto* gate = GateAt(9, 9);
    ASSERT_NE(gate, nullptr);
    // In member order: no digging, dropping or furniture, the path flag still on as authored, and
    // an NPC obstacle.
    const Flags closed{false, false, false, true, true};
    EXPECT_EQ(Current(*cell), closed) << "a placed gate starts closed";

    const auto* opened = Child(*gate, "Opened").GetComponent<BoxCollider2D>();
    const auto* shut = Child(*gate, "Closed").GetComponent<BoxCollider2D>();
    // The list covers both changes and a repeat: the second true in a row asks an open gate to
    // open again, which must leave the same state.
    for (const bool open : {true, false, true, true, false}) {
        SCOPED_TRACE(open ? "open" : "closed");
        gate->SetIsOpened(open);
        EXPECT_EQ(gate->IsOpened(), open);
        EXPECT_EQ(Current(*cell), open ? Authored(*cell) : closed);
        EXPECT_EQ(SpriteName(gate->GetComponent<SpriteRenderer>()), open ? "gateOpened" : "gateClosed");
        EXPECT_EQ(opened->enabled(), open);
        EXPECT_EQ(shut->enabled(), !open);
    }
    EXPECT_EQ(cell->buildables, std::vector<BuildableItemBase*>{gate}) << "opening never takes the gate off its cell";
}

TEST_F(DoorBuildableItemTest, EndPiecesFollowFenceNeighboursOnTheGatesRowOnly) {
    struct Case {
        const char* name;
        std::vector<std::pair<int, int>> fences;  // offsets from the gate
        const char* ends;
    };
    const Case cases[] = {
        {"alone", {}, ""},
        {"left", {{-1, 0}}, "l"},
        {"right", {{1, 0}}, "r"},
        {"between two", {{-1, 0}, {1, 0}}, "lr"},
        {"above and below", {{0, 1}, {0, -1}}, ""},
        {"diagonal", {{-1, 1}, {1, -1}}, ""},
        {"in a column and a row", {{0, 1}, {1, 0}}, "r"},
    };
    int slot = 0;
    for (const Case& c : cases) {
        // Fences first (the gate's start reads them), then fences after (they refresh the gate).
        for (const bool fencesFirst : {true, false}) {
            SCOPED_TRACE(std::string(c.name) + (fencesFirst ? ", fences first" : ", gate first"));
            // Seven cases in two orders take slots 0 to 13, five to a row. Gates stand four cells
            // apart and fences reach one cell out, so groups never touch: slot 7 puts its gate at
            // (10, 6), with fences between x 9 and 11.
            const int x = 2 + 4 * (slot % 5), y = 2 + 4 * (slot / 5);
            ++slot;
            DoorBuildableItem* gate = nullptr;
            if (!fencesFirst) gate = GateAt(x, y);
            std::vector<Fence*> placed;
            for (const auto& [dx, dy] : c.fences) placed.push_back(FenceAt(x + dx, y + dy));
            if (fencesFirst) gate = GateAt(x, y);
            ASSERT_NE(gate, nullptr);
            EXPECT_EQ(Ends(*gate), std::pair(std::string(c.ends), std::string(c.ends)));

            // Removing the fences one by one takes their end pieces away.
            for (Fence* fence : placed) {
                // A frame runs after each chop, so the ends are read only after the removals have
                // had an update. No fence pointer is used after its own chop.
                fence->Chop(0, MovementInfo{}, nullptr);
                Tick();
            }
            EXPECT_EQ(Ends(*gate), std::pair(std::string(), std::string()));
        }
    }
}

TEST_F(DoorBuildableItemTest, FencePiecesBesideAGateRedrawFromTheirOwnNeighboursOnly) {
    Fence* farLeft = FenceAt(3, 5);
    Fence* left = FenceAt(4, 5);
    Fence* right = FenceAt(6, 5);
    Fence* above = FenceAt(5, 6);
    ASSERT_TRUE(farLeft && left && right && above);
    // Stale looks, so that only a redraw can give the expected sprites.
    for (Fence* fence : {left, right, above}) fence->RedrawSprite(true, true, true, true);

    auto* gate = GateAt(5, 5);
    ASSERT_NE(gate, nullptr);
    // This piece has a fence at (3, 5) and the gate at (5, 5); only the fence counts, hence a left
    // connection alone.
    EXPECT_EQ(FenceSprite(*left), "leftConnection") << "joined to its fence, not to the gate";
    EXPECT_EQ(FenceSprite(*right), "noConnections");
    EXPECT_EQ(FenceSprite(*above), "noConnections") << "a neighbour above is refreshed too";
    // This piece was not made stale: two columns from the gate, it shows the look it got from the
    // fence at (4, 5).
    EXPECT_EQ(FenceSprite(*farLeft), "rightConnection");
    EXPECT_EQ(Ends(*gate).first, "lr");
}

TEST_F(DoorBuildableItemTest, AGateJoiningNoKindKeepsItsTemplateLookAndRedrawsNoNeighbour) {
    Fence* left = FenceAt(4, 5);
    ASSERT_NE(left, nullptr);
    left->RedrawSprite(true, true, true, true);
    BuildableItemBase::Cells cells{Cell(5, 5)};
    // Built straight through the manager because the Wooden Door item leads to T_Gate, while this
    // needs T_LoneGate. The frame that Place would run is therefore run by hand below.
    auto* gate = dynamic_cast<DoorBuildableItem*>(manager->InstantiateBuildingInternal(
        cells, {5, 5, 0}, {0.5f, 0.5f, 0}, "T_LoneGate", nullptr, {}, false, Direction::None));
    ASSERT_NE(gate, nullptr);
    Tick();
    EXPECT_EQ(gate->specialTypeWithWhichThisHasConnection, BuildableItemType::None);
    EXPECT_EQ(Ends(*gate), std::pair(std::string("lr"), std::string("lr"))) << "the template shows both ends";
    // This is the look forced above. A redraw would have given noConnections, as the piece has no
    // fence beside it.
    EXPECT_EQ(FenceSprite(*left), "upDownLeftRightConnections");
    EXPECT_EQ(gate->GetAllBuildableCells(), std::vector<Vector3IntSerializable>{Vector3IntSerializable(5, 5, 0)});
}

TEST_F(DoorBuildableItemTest, AnOpenGateInItsFenceComesBackOpenWithItsCellFreeAfterLeavingAndReturning) {
    FenceAt(10, 10);
    FenceAt(12, 10);
    auto* gate = GateAt(11, 10);
    ASSERT_NE(gate, nullptr);
    gate->SetIsOpened(true);
    // The id is kept because the returning gate is looked up anew; the old pointer isn't used once
    // the scene is left.
    const std::string id = IdOf(*gate);
    ASSERT_FALSE(gate->GetDataToSaveString().empty());

    LeaveScene("Scene1_Farm");
    FreshGrid();
    EnterScene("Scene1_Farm");
    const auto gates = manager->FindBuildings(BuildableItemType::WoodenDoor);
    ASSERT_TRUE(gates && gates->size() == 1);
    auto* back = dynamic_cast<DoorBuildableItem*>(gates->front());
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(IdOf(*back), id);
    EXPECT_TRUE(back->IsOpened());
    EXPECT_FALSE(Cell(11, 10)->isNPCObstacle);
    EXPECT_TRUE(Cell(11, 10)->canDropItem);
    EXPECT_TRUE(Cell(10, 10)->isNPCObstacle) << "its fence still blocks";
    EXPECT_EQ(Ends(*back).first, "lr");

    // A damaged state leaves a fresh gate as its template makes it.
    LogCapture cap;
    auto* fresh = GateAt(15, 15);
    ASSERT_NE(fresh, nullptr);
    // The text isn't valid JSON, so loading has to log the problem and leave the gate closed and
    // its cell blocked.
    fresh->LoadData("{not json");
    EXPECT_TRUE(cap.Contains("not readable"));
    EXPECT_FALSE(fresh->IsOpened());
    EXPECT_TRUE(Cell(15, 15)->isNPCObstacle);
}
