/*
 * Checks that a locked chest can't be removed: with and without contents it withstands the chop,
 * stays on its cell and gives its own message. The scene is then left and entered again to see
 * that the chest and its contents return.
 */
#include <gtest/gtest.h>

#include "KindsFixture.h"
#include "platform/inventory/InvInventory.h"
#include "player/movement/MovementInfo.h"
#include "world/buildables/kinds/LockedChestBuildableItem.h"

using namespace engine;
using namespace kindstest;

namespace {

using LockedChestBuildableItemTest = KindsTest;

}  // namespace

TEST_F(LockedChestBuildableItemTest, NeverGoesAndSaysSo) {
    auto* chest = Place<LockedChestBuildableItem>("Locked Chest", 7, 7);
    ASSERT_NE(chest, nullptr);
    EXPECT_TRUE(chest->buildedAtCompilationTime) << "it belongs to its scene";
    auto* inventory = chest->GetComponent<InvInventory>();
    ASSERT_NE(inventory, nullptr);

    // The same chest goes through both rounds, so it has to survive the empty one to reach the
    // second.
    for (const bool empty : {true, false}) {
        SCOPED_TRACE(empty ? "empty" : "with an item");
        if (!empty) inventory->AddItem(Definition("Bread"), 1);
        EXPECT_FALSE(chest->CanBeChopped());
        EXPECT_EQ(chest->CantBeUsedByToolMessage(), "A locked chest can't be destroyed.");
        // Two frames follow, so a removal put off to a later update would show too.
        chest->Chop(10, MovementInfo{}, nullptr);
        Tick(2);
        ASSERT_TRUE(IsAlive(chest));
        EXPECT_TRUE(manager->ContainsBuilding(chest));
        EXPECT_EQ(Cell(7, 7)->buildables, std::vector<BuildableItemBase*>{chest});
        EXPECT_TRUE(Cell(7, 7)->isNPCObstacle);
    }
    EXPECT_EQ(inventory->ItemInfoCount(), 1u);

    // Stored and rebuilt, it is still the scene's own chest with its contents.
    LeaveScene("Scene1_Farm");
    FreshGrid();
    EnterScene("Scene1_Farm");
    const auto records = manager->GetBuildableItemInfoForScene("Scene1_Farm");
    ASSERT_TRUE(records.has_value());
    const auto chests = manager->FindBuildings(BuildableItemType::LockedChest);
    ASSERT_TRUE(chests && chests->size() == 1);
    EXPECT_TRUE(chests->front()->buildedAtCompilationTime);
    // Read through the returned chest, because the earlier inventory pointer belongs to the scene
    // that was left.
    EXPECT_EQ(chests->front()->GetComponent<InvInventory>()->GetItemAmount(Definition("Bread")), 1);
}
