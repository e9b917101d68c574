/*
 * Checks how the crafting menu's updater links a four-column grid of recipe boxes with the exit
 * button. An update also scrolls the list to the top and selects the first shown box; with no box
 * shown, only the scrolling happens. The box counts are picked for their shapes: one box, one full
 * row, a short second row, and a single box in a fourth row. Links are read back and compared with
 * box numbers, which run row by row from 0.
 */
#include <gtest/gtest.h>

#include "menus/navigation/CraftingMenuNavigationUpdater.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Scrollbar.h"
#include "tests/menus/navigation/NavigationFixture.h"

using BrindleMark::Navigation::CraftingMenuNavigationUpdater;
using namespace navtest;

namespace {

// The crafting menu's recipe boxes, each a control whose first child is the recipe's view,
// in a grid of four columns, with the list's scrollbar and the exit button.
class CraftingMenuNavigationUpdaterTest : public NavigationTest {
protected:
    // Makes n shown boxes followed by hiddenAfter hidden ones under one parent, runs the update,
    // and returns the shown boxes only. The hidden ones stay under the parent, so the updater
    // itself has to leave them out.
    List Build(size_t n, size_t hiddenAfter = 0) {
        engine::GameObject* parent = nullptr;
        List boxes = Children("B", n + hiddenAfter, &parent);
        for (Sel* box : boxes) engine::GameObject::Create("View")->SetParent(&box->gameObject(), false);
        for (size_t i = n; i < boxes.size(); ++i) boxes[i]->gameObject().SetActive(false);
        boxes.resize(n);
        exit = Make("Exit");
        scrollbar = engine::GameObject::Create("Scrollbar")->AddComponent<engine::ui::Scrollbar>();
        // Starts away from 1 so that the scroll to the top is a visible change.
        scrollbar->SetValue(0.25f);
        updater = engine::GameObject::Create("Crafting")->AddComponent<CraftingMenuNavigationUpdater>();
        updater->exitButton = exit;
        updater->recipiesParent = parent;
        updater->scrollbar = scrollbar;
        updater->UpdateUINavigation(nullptr);
        return boxes;
    }
    Sel* exit = nullptr;
    engine::ui::Scrollbar* scrollbar = nullptr;
    CraftingMenuNavigationUpdater* updater = nullptr;
};

TEST_F(CraftingMenuNavigationUpdaterTest, ARebuildScrollsToTheTopAndSelectsTheFirstShownBox) {
    // With three of five boxes shown, the row is B[0] to B[2]. Left from B[0] wraps to B[2]; if
    // the hidden ones counted, it would wrap to B[3].
    const List B = Build(3, 2);
    EXPECT_FLOAT_EQ(scrollbar->value(), 1);
    EXPECT_EQ(engine::ui::EventSystem::current().currentSelectedGameObject(), &B[0]->gameObject());
    EXPECT_EQ(Left(B[0]), B[2]) << "hidden boxes are not in the grid";
    EXPECT_EQ(Right(B[2]), B[0]);
}

TEST_F(CraftingMenuNavigationUpdaterTest, SixBoxesPairTheSecondRowWithTheFirstAndKeepTheLastRightLink) {
    const List B = Build(6);
    // The rows are 0 to 3 and 4 to 5, so column 1 holds just boxes 1 and 5. Each is the other's
    // neighbour both upwards and downwards once the column wraps.
    EXPECT_EQ(Up(B[1]), B[5]);
    EXPECT_EQ(Down(B[1]), B[5]);
    EXPECT_EQ(Up(B[5]), B[1]);
    EXPECT_EQ(Down(B[5]), B[1]);
    EXPECT_EQ(Left(B[5]), B[4]);
    EXPECT_EQ(Right(B[5]), preset) << "the last box in the second column keeps its right link";
    EXPECT_EQ(Left(B[4]), B[5]);
    EXPECT_EQ(Right(B[4]), B[5]);
    // The first box is special: up leads to the exit button instead of wrapping to box 4 at the
    // bottom of its column.
    EXPECT_EQ(Up(B[0]), exit);
    EXPECT_EQ(Down(B[0]), B[4]);
    EXPECT_EQ(Left(B[0]), B[3]);
    EXPECT_EQ(Right(B[3]), B[0]);
    EXPECT_EQ(Up(B[2]), nullptr) << "a column of one box leads nowhere";
    EXPECT_EQ(Up(exit), B[4]);
    EXPECT_EQ(Down(exit), B[0]);
    ExpectLinksInsideTheLists();
}

TEST_F(CraftingMenuNavigationUpdaterTest, ThirteenBoxesLeaveTheLoneLastBoxWithoutSideLinks) {
    const List B = Build(13);
    // Twelve boxes fill three rows, and box 12 starts a fourth alone. Its column is 0, 4, 8, 12,
    // so up gives 8 and down wraps to 0, while its row offers no neighbour on either side.
    EXPECT_EQ(Up(B[12]), B[8]);
    EXPECT_EQ(Down(B[12]), B[0]);
    EXPECT_EQ(Left(B[12]), nullptr);
    EXPECT_EQ(Right(B[12]), nullptr);
    EXPECT_EQ(Up(exit), B[12]);
    // Column 1 ends at box 9, since the fourth row does not reach it, so the wrap from the top
    // stops there.
    EXPECT_EQ(Up(B[1]), B[9]) << "from the top row up to the lowest box of the column";
    EXPECT_EQ(Down(B[9]), B[1]);
    EXPECT_EQ(Left(B[4]), B[7]);
    EXPECT_EQ(Right(B[7]), B[4]);
    ExpectLinksInsideTheLists();
}

TEST_F(CraftingMenuNavigationUpdaterTest, OneAndFourBoxesFollowTheFirstBoxRules) {
    {
        const List B = Build(1);
        EXPECT_EQ(Up(B[0]), exit);
        EXPECT_EQ(Down(B[0]), exit);
        EXPECT_EQ(Left(B[0]), nullptr);
        EXPECT_EQ(Right(B[0]), nullptr);
        EXPECT_EQ(Up(exit), B[0]);
    }
    made.clear();
    const List B = Build(4);
    // With a single row there is no box below the first, so down goes to the exit button. The
    // other boxes get no such link: up from B[2] is null.
    EXPECT_EQ(Down(B[0]), exit);
    EXPECT_EQ(Left(B[0]), B[3]);
    EXPECT_EQ(Right(B[0]), B[1]);
    EXPECT_EQ(Right(B[3]), B[0]);
    EXPECT_EQ(Up(B[2]), nullptr);
    ExpectLinksInsideTheLists();
}

TEST_F(CraftingMenuNavigationUpdaterTest, WithoutBoxesOnlyTheScrollbarMoves) {
    // Three boxes exist but all are hidden, which must count as an empty list: the exit button's
    // links are not written.
    Build(0, 3);
    EXPECT_FLOAT_EQ(scrollbar->value(), 1);
    EXPECT_TRUE(Untouched(exit));
}

}  // namespace
