/*
 * Runs the shop updater with zero, one and three rows and checks the vertical path: buy and sell
 * lead down to the first row, the rows chain to one another, and the last row leads to the exit.
 */
#include <gtest/gtest.h>

#include "menus/navigation/ShopSlotsNavigationUpdater.h"
#include "tests/menus/navigation/NavigationFixture.h"

using BrindleMark::Navigation::ShopSlotsNavigationUpdater;
using namespace navtest;

namespace {

class ShopSlotsNavigationUpdaterTest : public NavigationTest {};

TEST_F(ShopSlotsNavigationUpdaterTest, RowsRunFromTheBuyButtonDownToTheExit) {
    for (size_t m : {0u, 1u, 3u}) {
        // Emptied on each pass, so that checks over the recorded selectables concern this pass
        // alone.
        made.clear();
        engine::GameObject* parent = nullptr;
        const List rows = Children("Row", m, &parent);
        Sel* buy = Make("Buy");
        Sel* sell = Make("Sell");
        Sel* exit = Make("Exit");
        auto* updater = engine::GameObject::Create("Shop")->AddComponent<ShopSlotsNavigationUpdater>();
        updater->parentTransform = parent;
        updater->buyButton = buy;
        updater->sellButton = sell;
        updater->exitButton = exit;
        updater->UpdateUINavigation(nullptr);

        for (size_t k = 0; k < m; ++k) {
            // With three rows, row 0 goes up to buy and row 2 down to the exit. With one row, k is
            // first and last at once, so that row carries both links.
            EXPECT_EQ(Up(rows[k]), k == 0 ? buy : rows[k - 1]) << m << " rows, row " << k;
            EXPECT_EQ(Down(rows[k]), k + 1 == m ? exit : rows[k + 1]) << m << " rows, row " << k;
            EXPECT_EQ(Left(rows[k]), preset);
            EXPECT_EQ(Right(rows[k]), preset);
        }
        EXPECT_EQ(Down(buy), m ? rows[0] : preset) << m << " rows";
        EXPECT_EQ(Down(sell), m ? rows[0] : preset) << m << " rows";
        EXPECT_EQ(Up(buy), preset);
        EXPECT_TRUE(Untouched(exit));
        ExpectLinksInsideTheLists();
    }
}

}  // namespace
