/*
 * Tests putting one unit of a carried item onto a cooking plate. The station reaches the action
 * indirectly: the test hands it to the cooking menu state, which the action finds through the menu
 * locator, so nothing can be invoked until that hand-over. A unit goes to a free slot that accepts
 * its category; when none is free, it replaces an occupant, which must fit back into the player's
 * bag. If any part of this is impossible, both inventories stay as they were.
 */
#include <gtest/gtest.h>

#include <string>

#include "items/screens/PutItemOnCookingPlateItemAction.h"
#include "menus/states/CookingMenuState.h"
#include "menus/states/MenuLocator.h"
#include "platform/engine/Log.h"
#include "tests/platform/inventory/InvTestDatabase.h"

using namespace engine;

namespace {

// The player's bag and a station whose pot is a plate of two slots (food, anything), handed
// to the cooking screen through the menus' locator.
class PutItemOnCookingPlateTest : public invtest::InvTest {
protected:
    void SetUp() override {
        InvTest::SetUp();
        player = &MakeInventory("Player");
        GameObject* stationObject = GameObject::Create("Station");
        station = stationObject->AddComponent<InvInventory>();
        // The station's own collections are removed first, so the plate added next is its sole and
        // main collection.
        station->RemoveItemCollections();
        plate = &station->AddItemSlotCollection("Pot", 2, InvItemCollectionPurpose::Main);
        // Only slot 0 is limited to food; slot 1 is left without a category and takes anything.
        // Tests that need a stricter plate narrow slot 1 themselves.
        plate->SetSlotCategory(0, InvRegistry::GetItemCategory("Food"));
        GameObject* menus = GameObject::Create("Menus");
        locator = menus->AddComponent<BrindleMark::Menu::MenuLocator>();
        cooking = menus->AddComponent<BrindleMark::Menu::CookingMenuState>();
        locator->cookingMenuState = cooking;
        Tick();
    }
    void Hand(InvInventory* inventory) {
        LogCapture quiet;  // a bare station has no slot memory
        cooking->SetCookingInfo(inventory, nullptr, nullptr);
    }
    // Gives a slot's content as name and amount, or "-" when it is empty, so one comparison covers
    // both.
    std::string AtSlot(int slot) const {
        const InvItemInfo info = plate->ItemInfoAtSlot(slot);
        return info.IsNone() ? "-" : info.Item()->name() + " " + std::to_string(info.Amount());
    }
    // Looks the item up in the player's main collection, so the action receives the stack actually
    // held there, with its real amount. The info built from the name serves just to identify the
    // item.
    InvItemInfo Held(const char* name) const {
        return player->MainItemCollection()->GetItemInfo(*Info(name, 1).Item());
    }

    InvInventory* player = nullptr;
    InvInventory* station = nullptr;
    InvItemSlotCollection* plate = nullptr;
    BrindleMark::Menu::MenuLocator* locator = nullptr;
    BrindleMark::Menu::CookingMenuState* cooking = nullptr;
    PutItemOnCookingPlateItemAction action;
};

TEST_F(PutItemOnCookingPlateTest, OneUnitGoesOntoItsSlotAndASecondItemSendsTheFirstBack) {
    player->AddItem(Info("Apple", 3));
    player->AddItem(Info("Bread", 2));
    EXPECT_FALSE(action.CanInvoke(Held("Apple"), nullptr));  // no station handed over yet
    Hand(station);
    ASSERT_TRUE(action.CanInvoke(Held("Apple"), nullptr));

    EXPECT_TRUE(action.Invoke(Held("Apple"), nullptr));
    EXPECT_EQ(AtSlot(0), "Apple 1");
    EXPECT_EQ(player->GetItemAmount(Def("Apple")), 2);
    // The food slot is taken; the open slot takes the bread.
    EXPECT_TRUE(action.Invoke(Held("Bread"), nullptr));
    EXPECT_EQ(AtSlot(1), "Bread 1");
    // Both taken: the next food replaces the apple, which goes back whole.
    EXPECT_TRUE(action.Invoke(Held("Bread"), nullptr));
    // Before this call the plate holds one apple and one bread, and the bag has 2 apples and 1
    // bread. The bread moves to slot 0 and the apple returns, leaving 2 + 1 = 3 apples and no
    // bread.
    EXPECT_EQ(AtSlot(0), "Bread 1");
    EXPECT_EQ(AtSlot(1), "Bread 1");
    EXPECT_EQ(player->GetItemAmount(Def("Apple")), 3);
    EXPECT_EQ(player->GetItemAmount(Def("Bread")), 0);
}

TEST_F(PutItemOnCookingPlateTest, NoSlotForTheItemOrNoSlotCollectionMovesNothing) {
    player->AddItem(Info("Key", 1));
    player->AddItem(Info("Apple", 1));
    // With both slots limited to food, the key has nowhere to go, even though the plate is empty.
    plate->SetSlotCategory(1, InvRegistry::GetItemCategory("Food"));
    Hand(station);
    EXPECT_FALSE(action.Invoke(Held("Key"), nullptr));  // no slot takes a key
    EXPECT_EQ(player->GetItemAmount(Def("Key")), 1);
    EXPECT_TRUE(plate->IsEmpty());

    // This inventory's main collection is not a plate of slots. CanInvoke still says yes, since a
    // station has been handed over; the refusal comes in Invoke, and the apple must not have left
    // the bag by then.
    InvInventory& plainPot = MakeInventory("PlainPot");
    Hand(&plainPot);
    EXPECT_TRUE(action.CanInvoke(Held("Apple"), nullptr));
    EXPECT_FALSE(action.Invoke(Held("Apple"), nullptr));
    EXPECT_EQ(player->GetItemAmount(Def("Apple")), 1);
    EXPECT_TRUE(plainPot.MainItemCollection()->IsEmpty());
    EXPECT_FALSE(action.Invoke({}, nullptr));
}

TEST_F(PutItemOnCookingPlateTest, AnOccupiedSlotWhoseItemCannotGoBackKeepsBothWhereTheyWere) {
    // Limiting slot 1 to tools leaves slot 0, taken by the bread, as the one place an apple could
    // go.
    plate->SetSlotCategory(1, InvRegistry::GetItemCategory("Tools"));
    plate->AddItem(Info("Bread", 1), 0);
    plate->AddItem(Info("Hammer", 1), 1);
    // One stack is all the bag may hold, and the apples fill it. Taking one apple would leave a
    // stack of 4, so the bread would still find no room, and the swap has to be refused as a
    // whole.
    player->MainItemCollection()->SetStackCountLimit(1);
    player->AddItem(Info("Apple", 5));  // the bag's one stack is full
    Hand(station);
    EXPECT_FALSE(action.Invoke(Held("Apple"), nullptr));
    EXPECT_EQ(player->GetItemAmount(Def("Apple")), 5);
    EXPECT_EQ(AtSlot(0), "Bread 1");
    EXPECT_EQ(player->GetItemAmount(Def("Bread")), 0);
}

}  // namespace
