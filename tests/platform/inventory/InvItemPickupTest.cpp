#include <gtest/gtest.h>

#include "tests/platform/inventory/InvTestDatabase.h"

namespace {

using namespace engine;

class InvItemPickupTest : public invtest::InvTest {
protected:
    GameObject* Drop(const char* name, int32_t amount) {
        GameObject* object = GameObject::Create("Dropped");
        object->AddComponent<InvItemObject>()->SetItemInfo(Info(name, amount));
        object->AddComponent<InvItemPickup>();
        return object;
    }
};

TEST_F(InvItemPickupTest, PicksUpWhatFitsAndLeavesTheRestInTheWorld) {
    InvInventory& inventory = MakeInventory();
    inventory.MainItemCollection()->SetStackCountLimit(1);
    Ref<GameObject> dropped = Drop("Apple", 8);
    auto* pickup = dropped->GetComponent<InvItemPickup>();
    int32_t picked = 0;
    pickup->OnPickup.Add([&](const InvItemInfo& info) { picked += info.Amount(); });

    EXPECT_EQ(pickup->Pickup(inventory).Amount(), 5);
    EXPECT_EQ(picked, 5);
    EXPECT_EQ(dropped->GetComponent<InvItemObject>()->Amount(), 3);
    Tick();
    EXPECT_TRUE(dropped);

    EXPECT_TRUE(pickup->Pickup(inventory).IsNone());  // full: nothing changes, no callback
    EXPECT_EQ(picked, 5);
    EXPECT_EQ(dropped->GetComponent<InvItemObject>()->Amount(), 3);

    inventory.MainItemCollection()->SetStackCountLimit(0);
    EXPECT_EQ(pickup->Pickup(inventory).Amount(), 3);
    EXPECT_EQ(inventory.GetItemAmount(Def("Apple")), 8);
    Tick();
    EXPECT_FALSE(dropped);
}

TEST_F(InvItemPickupTest, ItemObjectHoldsOnlyItemAndAmount) {
    InvInventory& inventory = MakeInventory();
    const InvItemInfo inBag = inventory.AddItem(Info("Wheat", 2));
    auto* object = GameObject::Create("Loose")->AddComponent<InvItemObject>();
    object->SetItemInfo(inBag);
    EXPECT_EQ(object->ItemInfo().ItemCollection(), nullptr);
    EXPECT_EQ(object->GetItem(), Def("Wheat").DefaultItem());
    EXPECT_EQ(object->Amount(), 2);
    object->SetAmount(-5);
    EXPECT_EQ(object->Amount(), 0);
}

}  // namespace
