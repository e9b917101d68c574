/*
 * Checks that several grids showing one player inventory keep the same slot order. The grids share
 * a bag but each has its own index order, so a move in one has to be copied to the others. The
 * sync component does this when a grid changes, when loading finishes, or when called directly,
 * and remembers which grid was the source. The tests move items or swap indexes, then compare
 * slots by item name.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/events/EventHandler.h"
#include "menus/ui/SyncPlayerInventoryAcrossAllMenus.h"
#include "platform/inventory/InvTestDatabase.h"

using namespace engine;
using BrindleMark::UI::SyncPlayerInventoryAcrossAllMenus;

namespace {

// A plain global because the subscribed handler is a free function; SetUp resets it for each test.
int syncs = 0;
void CountSync() {
    ++syncs;
}

// The player's bag of three stacks shown by the main menu's grid and two other menus' grids.
class SyncPlayerInventoryAcrossAllMenusTest : public invtest::InvTest {
protected:
    void SetUp() override {
        InvTest::SetUp();
        bag = &MakeInventory();
        bag->AddItem(Info("Apple", 1));
        bag->AddItem(Info("Wheat", 2));
        bag->AddItem(Info("Bread", 3));
        main = Grid("Main Menu Grid");
        storage = Grid("Storage Player Grid");
        cooking = Grid("Cooking Player Grid");
        GameObject* object = GameObject::Create("Sync");
        // Inactive until the grids are assigned, since the component takes them up on activation.
        object->SetActive(false);
        sync = object->AddComponent<SyncPlayerInventoryAcrossAllMenus>();
        sync->mainMenuInventoryGrid = main;
        sync->inventoryGrids = {main, storage, cooking};
        object->SetActive(true);
        syncs = 0;
        // Subscribed after activation, so a sync raised while starting up is not counted.
        EventHandler::OnSyncPlayerInventoryGrids.Subscribe(&CountSync);
    }
    void TearDown() override {
        // The event is static and outlives the fixture; a handler left on it would run twice per
        // sync in the next test.
        EventHandler::OnSyncPlayerInventoryGrids.Unsubscribe(&CountSync);
        InvTest::TearDown();
    }
    InvInventoryGrid* Grid(const char* name) {
        auto* grid = GameObject::Create(name)->AddComponent<InvInventoryGrid>();
        // Six by five gives 30 slots, numbered 0 to 29; the tests use 29 as the last one.
        grid->SetGridSize(6, 5);
        grid->SetInventory(bag);
        return grid;
    }
    static std::string At(const InvInventoryGrid* grid, int32_t slot) {
        const InvItemInfo info = grid->ItemInfoAt(slot);
        return info.Item() ? info.Item()->name() : "-";
    }
    static int32_t SlotOf(const InvInventoryGrid* grid, const char* name) {
        for (int32_t i = 0; i < grid->SlotCount(); ++i)
            if (At(grid, i) == name) return i;
        // No slot holds the item. Callers look the slot up first because the initial order is not
        // fixed here.
        return -1;
    }

    InvInventory* bag = nullptr;
    InvInventoryGrid *main = nullptr, *storage = nullptr, *cooking = nullptr;
    SyncPlayerInventoryAcrossAllMenus* sync = nullptr;
};

TEST_F(SyncPlayerInventoryAcrossAllMenusTest, AnItemMovedInOneMenusGridStandsInThatSlotOfEveryOther) {
    const int32_t from = SlotOf(storage, "Wheat");
    ASSERT_GE(from, 0);
    ASSERT_TRUE(storage->MoveItem(from, 20));
    EXPECT_EQ(At(storage, 20), "Wheat");
    EXPECT_EQ(At(main, 20), "Wheat") << "before the main menu is opened again";
    EXPECT_EQ(At(cooking, 20), "Wheat");
    EXPECT_EQ(At(main, from), "-");
    EXPECT_EQ(sync->LastModifiedInventoryGrid(), storage);
    EXPECT_TRUE(sync->InSync());
    // Copying an order redraws the target grids, and a redraw that counted as a change would sync
    // again without end.
    EXPECT_EQ(syncs, 1) << "the copies' own redraws start no second sync";
}

TEST_F(SyncPlayerInventoryAcrossAllMenusTest, AfterALoadEveryGridShowsTheMainGridsOrder) {
    ASSERT_TRUE(storage->MoveItem(SlotOf(storage, "Apple"), 7));
    ASSERT_EQ(At(main, 7), "Apple");
    // The load restores the main grid's order while nothing listens.
    sync->gameObject().SetActive(false);
    // Moves "Apple" from slot 7 to slot 29 in the main grid alone, by its indexes; Draw then shows
    // it.
    main->Indexer().SwapIndexes(7, 29);
    main->Draw();
    sync->gameObject().SetActive(true);
    // Proves the grids really differ before the load event, or the final check would pass without
    // any sync.
    ASSERT_EQ(At(storage, 7), "Apple");
    EventHandler::CallLoadingDataFinished();
    // Storage was the last modified grid before the load; the event has to make the main grid the
    // source instead.
    EXPECT_EQ(sync->LastModifiedInventoryGrid(), main);
    for (const InvInventoryGrid* grid : {main, storage, cooking}) EXPECT_EQ(At(grid, 29), "Apple");
}

TEST_F(SyncPlayerInventoryAcrossAllMenusTest, TheLastModifiedGridIsNotOverwritten) {
    ASSERT_TRUE(cooking->MoveItem(SlotOf(cooking, "Bread"), 12));
    int cookingDraws = 0;
    cooking->OnDraw.Add([&cookingDraws](InvInventoryGrid&) { ++cookingDraws; });
    // A stale order in the main grid, as if a copy had missed it.
    main->Indexer().SwapIndexes(12, 13);
    // In the main grid "Bread" now sits in 13 and the cooking grid has it in 12. Copying from
    // cooking puts it back in 12, while a copy the other way would spread 13.
    sync->SyncPlayerInventoryGrids(cooking);
    EXPECT_EQ(cookingDraws, 0) << "the grid copied from is left as it is";
    EXPECT_EQ(At(cooking, 12), "Bread");
    EXPECT_EQ(At(main, 12), "Bread") << "the others take its order";
    EXPECT_EQ(At(storage, 12), "Bread");
}

}  // namespace
