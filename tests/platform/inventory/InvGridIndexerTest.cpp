#include <gtest/gtest.h>

#include "tests/platform/inventory/InvTestDatabase.h"

namespace {

using namespace engine;

class InvGridIndexerTest : public invtest::InvTest {
protected:
    // Item names per slot of the grid's last draw ("" = empty).
    static std::vector<std::string> Slots(const InvInventoryGrid& grid) {
        std::vector<std::string> out;
        for (int32_t i = 0; i < grid.SlotCount(); ++i) {
            const auto stack = grid.StackAt(i);
            out.push_back(stack ? stack->Item()->name() : "");
        }
        return out;
    }
};

TEST_F(InvGridIndexerTest, RememberedSlotsHoldAndNewcomersTakeTheFirstFreeOne) {
    InvInventory& inventory = MakeInventory();
    auto* grid = GameObject::Create("Grid")->AddComponent<InvInventoryGrid>();
    grid->SetGridSize(2, 2);
    grid->SetInventory(&inventory);

    inventory.AddItem(Info("Apple", 1));
    inventory.AddItem(Info("Wheat", 1));
    EXPECT_EQ(Slots(*grid), (std::vector<std::string>{"Apple", "Wheat", "", ""}));

    ASSERT_TRUE(grid->MoveItem(0, 3));  // drag the apple to the last slot
    EXPECT_EQ(Slots(*grid), (std::vector<std::string>{"", "Wheat", "", "Apple"}));
    inventory.AddItem(Info("Bread", 1));
    EXPECT_EQ(Slots(*grid), (std::vector<std::string>{"Bread", "Wheat", "", "Apple"}));

    // A stack that leaves frees its slot; the next newcomer takes it.
    inventory.RemoveItem(Def("Wheat"), 1);
    inventory.AddItem(Info("Key", 1));
    EXPECT_EQ(Slots(*grid), (std::vector<std::string>{"Bread", "Key", "", "Apple"}));

    // The remembered map can be copied out and put back (e.g. around a save).
    const auto map = grid->Indexer().CopyStackToSlotMap();
    grid->Indexer().Clear();
    grid->Indexer().ReplaceStackToSlotMap(map);
    grid->Draw();
    EXPECT_EQ(Slots(*grid), (std::vector<std::string>{"Bread", "Key", "", "Apple"}));

    // Shrinking forgets slots beyond the grid; the apple moves to the first free slot.
    grid->SetGridSize(3, 1);
    EXPECT_EQ(Slots(*grid), (std::vector<std::string>{"Bread", "Key", "Apple"}));
    EXPECT_EQ(grid->IndexOf(*grid->StackAt(2)), 2);
}

TEST_F(InvGridIndexerTest, WithoutRememberedPositionsStacksFollowCollectionOrderAndOverflowIsHidden) {
    InvInventory& inventory = MakeInventory();
    auto* grid = GameObject::Create("Grid")->AddComponent<InvInventoryGrid>();
    grid->SetUseRememberedPositions(false);
    grid->SetGridSize(2, 1);
    grid->SetInventory(&inventory);
    int redraws = 0;
    InvEventBus::Listen<>(grid, InvEventNames::InventoryGrid_OnIndexUpdated, [&] { ++redraws; });

    inventory.AddItem(Info("Apple", 12));  // three stacks, two slots
    EXPECT_EQ(Slots(*grid), (std::vector<std::string>{"Apple", "Apple"}));
    EXPECT_EQ(inventory.GetItemAmount(Def("Apple")), 12);  // the hidden stack is still held
    EXPECT_EQ(redraws, 1);
    grid->MoveItem(0, 1);
    EXPECT_EQ(grid->StackAt(0), inventory.MainItemCollection()->Stacks()[0]);
}

}  // namespace
