/*
 * Builds a storage screen from a player grid and a storage grid of chosen sizes, runs the updater
 * once and reads the resulting links slot by slot. Build fills the lists that P and S index by row
 * and column, so it has to run before either is used. The cases cover storage of 12, 30 and 1
 * slots, sizes that end in a logged error, and a player grid whose last row is not full.
 */
#include <gtest/gtest.h>

#include "menus/navigation/StorageSlotsNavigationUpdater.h"
#include "platform/engine/Log.h"
#include "tests/menus/navigation/NavigationFixture.h"

using BrindleMark::Navigation::StorageSlotsNavigationUpdater;
using namespace navtest;

namespace {

// The storage screen: the player's grid of 30 slots (6 by 5) beside a storage grid, and the
// exit button, gathered by the updater from the grids' objects.
class StorageSlotsNavigationUpdaterTest : public NavigationTest {
protected:
    void Build(size_t storageSlots, size_t playerSlots = 30) {
        engine::GameObject* playerParent = nullptr;
        engine::GameObject* storageParent = nullptr;
        player = Children("P", playerSlots, &playerParent);
        storage = Children("S", storageSlots, &storageParent);
        exit = Make("Exit");
        updater = engine::GameObject::Create("Storage")->AddComponent<StorageSlotsNavigationUpdater>();
        updater->exitButton = exit;
        updater->clientInventoryParent = playerParent;
        updater->storageInventoryParent = storageParent;
        updater->UpdateUINavigation(nullptr);
    }
    // Six columns to a row, so P(2, 3) is slot 15. at() throws past the end, so a coordinate that
    // a short grid lacks fails the test instead of reading stray memory.
    Sel* P(int r, int c) const { return player.at(static_cast<size_t>(6 * r + c)); }
    Sel* S(int r, int c) const { return storage.at(static_cast<size_t>(6 * r + c)); }

    List player, storage;
    Sel* exit = nullptr;
    StorageSlotsNavigationUpdater* updater = nullptr;
};

TEST_F(StorageSlotsNavigationUpdaterTest, TwelveSlotsRingTwoRowsWithThePlayerRowsBesideThem) {
    Build(12);
    // With two rows, a step up from row 0 wraps to row 1 and a step down arrives there too, hence
    // one target for both.
    EXPECT_EQ(Up(S(0, 0)), S(1, 0));
    EXPECT_EQ(Down(S(0, 0)), S(1, 0));
    // Sideways, a storage row and the player row of the same number form one ring: leaving storage
    // on the left enters the player row at column 5, leaving it on the right enters at column 0.
    EXPECT_EQ(Left(S(0, 0)), P(0, 5));
    EXPECT_EQ(Right(S(1, 5)), P(1, 0));
    EXPECT_EQ(Left(S(1, 3)), S(1, 2));
    EXPECT_EQ(Left(P(0, 0)), S(0, 5));
    EXPECT_EQ(Right(P(1, 5)), S(1, 0));
    // Rows below the storage ring within the player grid.
    EXPECT_EQ(Left(P(2, 0)), P(2, 5));
    EXPECT_EQ(Right(P(2, 5)), P(2, 0));
    // The outer columns: column 0 through the exit button, column 5 around itself.
    EXPECT_EQ(Up(P(0, 0)), exit);
    EXPECT_EQ(Down(P(4, 0)), exit);
    EXPECT_EQ(Down(P(1, 0)), P(2, 0));
    EXPECT_EQ(Up(P(0, 5)), P(4, 5));
    EXPECT_EQ(Down(P(4, 5)), P(0, 5));
    EXPECT_EQ(Right(P(3, 0)), P(3, 1));
    EXPECT_EQ(Left(P(3, 5)), P(3, 4));
    EXPECT_TRUE(Untouched(P(2, 3))) << "inner player slots keep their links";
    EXPECT_TRUE(Untouched(exit));
    ExpectLinksInsideTheLists();
}

TEST_F(StorageSlotsNavigationUpdaterTest, ThirtySlotsRingEveryPlayerRow) {
    Build(30);
    EXPECT_EQ(Up(S(0, 0)), S(4, 0));
    EXPECT_EQ(Down(S(4, 2)), S(0, 2));
    // Five storage rows face the five player rows, so no player row wraps within itself as row 2
    // does with 12 slots.
    for (int r = 0; r < 5; ++r) {
        EXPECT_EQ(Right(P(r, 5)), S(r, 0)) << r;
        EXPECT_EQ(Left(P(r, 0)), S(r, 5)) << r;
        EXPECT_EQ(Left(S(r, 0)), P(r, 5)) << r;
        EXPECT_EQ(Right(S(r, 5)), P(r, 0)) << r;
    }
    EXPECT_EQ(Up(P(1, 5)), P(0, 5));
    EXPECT_EQ(Down(P(1, 5)), P(2, 5));
    ExpectLinksInsideTheLists();
}

TEST_F(StorageSlotsNavigationUpdaterTest, ASingleSlotSitsBelowTheExitBetweenThePlayerRowsEnds) {
    Build(1);
    Sel* only = storage[0];
    EXPECT_EQ(Up(only), exit);
    EXPECT_EQ(Down(only), nullptr);
    EXPECT_EQ(Left(only), P(0, 5));
    EXPECT_EQ(Right(only), P(0, 0));
    EXPECT_EQ(Left(P(0, 0)), only);
    EXPECT_EQ(Right(P(0, 5)), only);
    // The single slot joins the ring of row 0 only; row 1 already wraps within the player grid.
    EXPECT_EQ(Left(P(1, 0)), P(1, 5));
    EXPECT_EQ(Right(P(1, 5)), P(1, 0));
    ExpectLinksInsideTheLists();
}

TEST_F(StorageSlotsNavigationUpdaterTest, OtherSizesAreLoggedWithTheirCountAndChangeNoLink) {
    for (size_t n : {0u, 6u, 13u}) {
        made.clear();
        // The capture has to exist before Build, which runs the updater and so triggers the
        // message.
        engine::LogCapture log;
        Build(n);
        EXPECT_TRUE(log.Contains(engine::LogLevel::Error,
                                 "Navigation for storage with " + std::to_string(n) + " slots not implemented"))
            << n;
        for (const Sel* s : made) EXPECT_TRUE(Untouched(s)) << n << " slots: " << s->gameObject().name();
    }
}

TEST_F(StorageSlotsNavigationUpdaterTest, APlayerGridOfTwentySlotsLinksOnlyToTheSlotsItHas) {
    // Twenty is 6 * 3 + 2, so index 18 is column 0 of row 3 and index 19 is column 1, while column
    // 5 of that row would be index 23.
    Build(12, 20);
    // Rows 0 to 2 are whole, row 3 holds two slots.
    EXPECT_EQ(Down(player[18]), exit) << "column 0 ends at the last row there is";
    EXPECT_EQ(Up(P(0, 0)), exit);
    EXPECT_EQ(Up(P(0, 5)), P(2, 5)) << "column 5 wraps within the rows that have it";
    EXPECT_EQ(Down(P(2, 5)), P(0, 5));
    EXPECT_EQ(Left(player[18]), preset) << "its row has no column 5 to wrap to";
    EXPECT_EQ(Right(player[18]), player[19]);
    EXPECT_EQ(Left(S(1, 0)), P(1, 5));
    ExpectLinksInsideTheLists();
}

}  // namespace
