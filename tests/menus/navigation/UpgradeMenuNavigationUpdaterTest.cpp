/*
 * Builds the upgrade panel from counts of items, slots and upgrades, runs the updater and checks
 * how the columns lead into one another. Items and exit form one vertical ring, slots and upgrades
 * another, and the remove buttons run beside the slots into the same upgrades. Further cases leave
 * lists empty, where links with no target keep their old value, or use four slots, a count that is
 * logged as an error.
 */
#include <gtest/gtest.h>

#include "menus/navigation/UpgradeMenuNavigationUpdater.h"
#include "platform/engine/Log.h"
#include "tests/menus/navigation/NavigationFixture.h"

using BrindleMark::Navigation::UpgradeMenuNavigationUpdater;
using namespace navtest;

namespace {

// The upgrade panel: items I, upgrade slots U with their remove buttons X, upgrades G, exit.
class UpgradeMenuNavigationUpdaterTest : public NavigationTest {
protected:
    // Slots and remove buttons share one count because they are paired by index: right from U[1]
    // is X[1], and left from X[2] is U[2].
    void Build(size_t items, size_t slots, size_t upgrades) {
        engine::GameObject *itemParent = nullptr, *slotParent = nullptr, *removeParent = nullptr,
                           *upgradeParent = nullptr;
        I = Children("I", items, &itemParent);
        U = Children("U", slots, &slotParent);
        X = Children("X", slots, &removeParent);
        G = Children("G", upgrades, &upgradeParent);
        exit = Make("Exit");
        auto* updater = engine::GameObject::Create("Upgrade")->AddComponent<UpgradeMenuNavigationUpdater>();
        updater->exitButton = exit;
        updater->itemInventoryParent = itemParent;
        updater->itemSlotsParent = slotParent;
        updater->itemRemoveSlotsParent = removeParent;
        updater->upgradesInventoryParent = upgradeParent;
        updater->UpdateUINavigation(nullptr);
    }
    List I, U, X, G;
    Sel* exit = nullptr;
};

TEST_F(UpgradeMenuNavigationUpdaterTest, ThreeSlotsChainTheirRemoveButtonsIntoTheUpgrades) {
    Build(2, 3, 2);
    // The ring on this side runs I[0], I[1], exit and back to I[0].
    EXPECT_EQ(Up(I[0]), exit);
    EXPECT_EQ(Down(I[1]), exit);
    EXPECT_EQ(Up(exit), I[1]);
    EXPECT_EQ(Down(exit), I[0]);
    for (Sel* s : {I[0], I[1], exit}) {
        EXPECT_EQ(Left(s), nullptr);
        EXPECT_EQ(Right(s), U[0]);
    }
    // The slots and upgrades close their ring at both ends: up from the first slot gives the last
    // upgrade, down from the last slot gives the first upgrade.
    EXPECT_EQ(Up(U[0]), G[1]);
    EXPECT_EQ(Down(U[2]), G[0]);
    EXPECT_EQ(Left(U[1]), I[0]);
    EXPECT_EQ(Right(U[1]), X[1]);
    EXPECT_EQ(Up(X[0]), G[1]) << "the first remove button leads up to the last upgrade";
    EXPECT_EQ(Down(X[0]), X[1]);
    EXPECT_EQ(Down(X[1]), X[2]);
    EXPECT_EQ(Down(X[2]), G[0]);
    EXPECT_EQ(Left(X[2]), U[2]);
    EXPECT_EQ(Right(X[2]), nullptr);
    // The way back from the upgrades leads to the slots, not to the remove buttons: X[2] goes down
    // to G[0], but up from G[0] is U[2].
    EXPECT_EQ(Up(G[0]), U[2]);
    EXPECT_EQ(Down(G[1]), U[0]);
    EXPECT_EQ(Left(G[1]), I[0]);
    EXPECT_EQ(Right(G[1]), nullptr);
    ExpectLinksInsideTheLists();
}

TEST_F(UpgradeMenuNavigationUpdaterTest, OneSlotAndOneUpgradeRingEachOther) {
    Build(1, 1, 1);
    EXPECT_EQ(Up(I[0]), exit);
    EXPECT_EQ(Down(I[0]), exit);
    // With one entry in each list, first and last are the same, so up and down share a target.
    EXPECT_EQ(Up(U[0]), G[0]);
    EXPECT_EQ(Down(U[0]), G[0]);
    EXPECT_EQ(Up(G[0]), U[0]);
    EXPECT_EQ(Down(G[0]), U[0]);
    EXPECT_EQ(Up(X[0]), G[0]);
    EXPECT_EQ(Down(X[0]), G[0]);
    ExpectLinksInsideTheLists();
}

TEST_F(UpgradeMenuNavigationUpdaterTest, WithoutSlotsTheRightLinksAndTheUpgradesOuterLinksStay) {
    engine::LogCapture log;
    Build(2, 0, 3);
    // Without slots there is nothing to lead to, so these links keep their earlier value. Zero
    // slots count as a valid size and log no error, unlike four.
    EXPECT_EQ(Right(I[0]), preset);
    EXPECT_EQ(Right(exit), preset);
    EXPECT_EQ(Up(G[0]), preset);
    EXPECT_EQ(Down(G[2]), preset);
    EXPECT_EQ(Down(G[0]), G[1]);
    EXPECT_EQ(Left(G[0]), I[0]);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0u);
    ExpectLinksInsideTheLists();
}

TEST_F(UpgradeMenuNavigationUpdaterTest, FourSlotsAreLoggedAndKeepTheirLinksWhileTheRestIsLinked) {
    engine::LogCapture log;
    Build(1, 4, 1);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Navigation not implemented for this count of slotsL: 4"));
    for (const List* list : {&U, &X})
        for (const Sel* s : *list) EXPECT_TRUE(Untouched(s)) << s->gameObject().name();
    // Only the slots' and remove buttons' own links are skipped. Other lists still point at the
    // slots, here G[0] up to U[3], the last of four.
    EXPECT_EQ(Right(I[0]), U[0]);
    EXPECT_EQ(Up(G[0]), U[3]);
    EXPECT_EQ(Up(exit), I[0]);
    ExpectLinksInsideTheLists();
}

TEST_F(UpgradeMenuNavigationUpdaterTest, EmptyItemOrUpgradeListsAreNeverLinkedTo) {
    Build(0, 2, 0);
    // With no items the exit has no ring to join, so up and down stay, yet its right link still
    // gets the first slot.
    EXPECT_EQ(Up(exit), preset);
    EXPECT_EQ(Down(exit), preset);
    EXPECT_EQ(Right(exit), U[0]);
    EXPECT_EQ(Up(U[0]), preset) << "no upgrade to lead to";
    EXPECT_EQ(Down(U[0]), U[1]);
    EXPECT_EQ(Down(U[1]), preset);
    EXPECT_EQ(Left(U[0]), preset) << "no item to lead to";
    EXPECT_EQ(Right(U[0]), X[0]);
    ExpectLinksInsideTheLists();
}

}  // namespace
