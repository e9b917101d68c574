/*
 * Checks the navigation links that the cooking screen's updater writes between its recipe rows,
 * plate slots, inventory slots and scrollbar. Controls start with a preset link in each direction,
 * so a test can tell a link that was written from one left alone. Each case builds the controls,
 * hands them to the updater, runs one update and reads the links back.
 */
#include <gtest/gtest.h>

#include "menus/navigation/CookingMenuNavigationUpdater.h"
#include "tests/menus/navigation/NavigationFixture.h"

using BrindleMark::Navigation::CookingMenuNavigationUpdater;
using namespace navtest;

namespace {

// The cooking screen: plate slots on the left, recipe rows with a scrollbar, the player's
// inventory slots on the right.
class CookingMenuNavigationUpdaterTest : public NavigationTest {};

TEST_F(CookingMenuNavigationUpdaterTest, RecipeRowsRingBetweenThePlateAndTheInventory) {
    // No rows, a single row and several rows: the ring's edge cases. With three rows, up from row
    // 0 leads to row 2 and down from row 2 to row 0; a lone row links to itself both ways.
    for (size_t n : {0u, 1u, 3u}) {
        // Emptied every round, so the checks that walk over all made controls see this round's and
        // not those of the round before.
        made.clear();
        engine::GameObject* parent = nullptr;
        const List C = Children("C", n, &parent);
        const List inventory = {Make("Inv0"), Make("Inv6")};
        const List plate = {Make("Plate2")};
        Sel* scrollbar = Make("Scrollbar");
        auto* updater = engine::GameObject::Create("Cooking")->AddComponent<CookingMenuNavigationUpdater>();
        updater->recipiesParent = parent;
        updater->leftPlayerInventorySlots.assign(inventory.begin(), inventory.end());
        updater->rightCookingPlateSlots.assign(plate.begin(), plate.end());
        updater->scrollBar = scrollbar;
        updater->UpdateUINavigation(nullptr);

        if (n == 0) {
            for (const Sel* s : made) EXPECT_TRUE(Untouched(s)) << "no rows, nothing written";
            continue;
        }
        for (size_t k = 0; k < n; ++k) {
            EXPECT_EQ(Up(C[k]), C[k == 0 ? n - 1 : k - 1]) << n << " rows, row " << k;
            EXPECT_EQ(Down(C[k]), C[k + 1 == n ? 0 : k + 1]) << n << " rows, row " << k;
            EXPECT_EQ(Left(C[k]), plate[0]);
            EXPECT_EQ(Right(C[k]), inventory[0]);
        }
        // Only the left link of an inventory slot is written. The right and up links must keep the
        // preset, as they belong to navigation inside the inventory.
        for (const Sel* slot : inventory) {
            EXPECT_EQ(Left(slot), C[0]);
            EXPECT_EQ(Right(slot), preset);
            EXPECT_EQ(Up(slot), preset);
        }
        EXPECT_EQ(Right(plate[0]), C[0]);
        EXPECT_EQ(Left(plate[0]), preset);
        EXPECT_EQ(Left(scrollbar), C[0]);
        EXPECT_EQ(Right(scrollbar), inventory[0]);
        EXPECT_EQ(Up(scrollbar), preset);
        ExpectLinksInsideTheLists();
    }
}

// Both side lists are left empty and there is no scrollbar. The updater has to skip those links,
// keeping the presets instead of writing null, and still close the ring between the two rows.
TEST_F(CookingMenuNavigationUpdaterTest, WithoutPlateSlotsTheRowsLeftLinksStay) {
    engine::GameObject* parent = nullptr;
    const List C = Children("C", 2, &parent);
    auto* updater = engine::GameObject::Create("Cooking")->AddComponent<CookingMenuNavigationUpdater>();
    updater->recipiesParent = parent;
    updater->UpdateUINavigation(nullptr);
    EXPECT_EQ(Left(C[0]), preset);
    EXPECT_EQ(Right(C[0]), preset);
    EXPECT_EQ(Down(C[1]), C[0]);
}

}  // namespace
