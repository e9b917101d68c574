/*
 * Opening a storage by slot count reshapes the menu's grid, opens the menu and binds the grid to
 * the storage, not to the player.
 */
#include <gtest/gtest.h>

#include "tests/platform/inventory/InvTestDatabase.h"

namespace {

using namespace engine;

class InvMenuOpenerTest : public invtest::InvTest {};

TEST_F(InvMenuOpenerTest, StorageOpenerShapesTheMenuGridAndOpensIt) {
    auto* menuObject = GameObject::Create("StorageMenu");
    auto* menu = menuObject->AddComponent<InvDisplayPanel>();
    auto* grid = menuObject->AddComponent<InvInventoryGrid>();
    InvInventory& storage = MakeInventory("Storage");
    InvInventory& player = MakeInventory("Player");
    auto* opener = storage.gameObject().AddComponent<InvStorageMenuOpener>();
    opener->SetMenu(menu);
    opener->SetClientInventory(&player);

    struct Case {
        int32_t count, columns, rows;
    };
    // Up to six slots give one row as wide as the count. Beyond that the width stays six and the
    // rows round up, so 7 gives 6 by 2.
    for (const Case c : {Case{4, 4, 1}, Case{6, 6, 1}, Case{7, 6, 2}, Case{18, 6, 3}, Case{0, 0, 0}}) {
        SCOPED_TRACE(c.count);
        ASSERT_TRUE(opener->OpenWithSlotsCount(c.count));
        EXPECT_EQ(grid->Columns(), c.columns);
        EXPECT_EQ(grid->Rows(), c.rows);
    }
    EXPECT_TRUE(menu->IsOpen());
    EXPECT_EQ(grid->Inventory(), &storage);
}

}  // namespace
