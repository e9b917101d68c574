/*
 * Checks how collections stack, limit, remove and hand over items, first on single collections and
 * then on inventories with restrictions. An add fills stacks that have room, then opens new ones
 * until a limit stops it, and returns the part that was taken, or none. AddCondition answers the
 * same question without changing anything, so callers can ask before they add. The later tests
 * follow the events that collections and inventories raise on the bus for refusals, adds and
 * updates.
 */
#include <gtest/gtest.h>

#include <numeric>

#include "platform/engine/Log.h"
#include "platform/inventory/InvItemTransfer.h"
#include "tests/platform/inventory/InvTestDatabase.h"

namespace {

using namespace engine;
using invtest::InvTest;

class InvItemCollectionTest : public InvTest {};

// Apples stack by 5. Each case: stacks already there, the stack count limit, the add, and what
// must result.
TEST_F(InvItemCollectionTest, AddsTopUpThenSplitAndRefuseWhatDoesNotFit) {
    struct Case {
        const char* name;
        std::vector<int32_t> before;
        int32_t stackLimit;
        int32_t add;
        int32_t added;
        std::vector<int32_t> after;
    };
    // A stack limit of 0 means no limit. For {5, 1} plus 6, the full stack is passed over, 4 fill
    // the second stack to 5, and the last 2 open a third.
    const Case cases[] = {
        {"fits in one new stack", {}, 0, 3, 3, {3}},
        {"exactly one full stack", {}, 0, 5, 5, {5}},
        {"larger than a stack splits", {}, 0, 12, 12, {5, 5, 2}},
        {"tops up before opening", {3}, 0, 4, 4, {5, 2}},
        {"full stack is skipped", {5, 1}, 0, 6, 6, {5, 5, 2}},
        {"stack count limit refuses the rest", {}, 2, 12, 10, {5, 5}},
        {"full collection refuses all", {5, 5}, 2, 1, 0, {5, 5}},
        {"partial top-up at the limit", {4, 5}, 2, 3, 1, {5, 5}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto collection = InvItemCollection::Create("Bag");
        // The starting amounts go through AddItem and so top up as well: {4, 5} becomes stacks of
        // 5 and 4. One more apple still fits, as the case expects.
        for (int32_t amount : c.before) collection->AddItem(Info("Apple", amount));
        // Set after the starting stacks are in, so the limit applies to the tested add alone.
        collection->SetStackCountLimit(c.stackLimit);
        const InvItemInfo asked = Info("Apple", c.add);

        const std::vector<int32_t> untouched = StackAmounts(*collection);
        const InvItemInfo condition = collection->AddCondition(asked);
        // A refused add gives a none info, which is read here as the amount 0. AddItem below must
        // take exactly what the condition promised.
        EXPECT_EQ(condition.IsNone() ? 0 : condition.Amount(), c.added);
        EXPECT_EQ(StackAmounts(*collection), untouched);  // asking changes nothing

        const InvItemInfo added = collection->AddItem(asked);
        EXPECT_EQ(added.IsNone() ? 0 : added.Amount(), c.added);
        EXPECT_EQ(StackAmounts(*collection), c.after);
        const int32_t before = std::accumulate(c.before.begin(), c.before.end(), 0);
        // Compares totals too: for {4, 5} plus 3, of which 1 fits, 9 + 1 = 10.
        EXPECT_EQ(collection->GetItemAmount(Def("Apple")), before + c.added);
        if (!added.IsNone()) {
            // The returned info names the collection the items now lie in, so it can be used to
            // find them again.
            EXPECT_EQ(added.ItemCollection(), collection.get());
        }
    }
}

TEST_F(InvItemCollectionTest, AnAbsurdAmountIsBoundedNotAllocated) {
    auto collection = InvItemCollection::Create("Bag");
    // At 5 per stack this amount would need more than 429 million stacks; the add stops at
    // kMaxStacks instead.
    const InvItemInfo added = collection->AddItem(Info("Apple", INT32_MAX));
    EXPECT_EQ(added.Amount(), InvItemCollection::kMaxStacks * 5);
    EXPECT_EQ(collection->Stacks().size(), static_cast<size_t>(InvItemCollection::kMaxStacks));
    // The bound counts stacks of all kinds, so another item is refused as well.
    EXPECT_TRUE(collection->AddItem(Info("Wheat", 1)).IsNone());
    EXPECT_TRUE(collection->AddItem(Info("Apple", -3)).IsNone());
}

TEST_F(InvItemCollectionTest, OnlyEquivalentItemsShareStacks) {
    auto collection = InvItemCollection::Create("Bag");
    auto plain = InvRegistry::CreateItem(Def("Hammer"));
    auto other = InvRegistry::CreateItem(Def("Hammer"));
    auto strong = InvRegistry::CreateItem(Def("Hammer"));
    // The override changes the value of this one item, not its definition, so the other two
    // hammers stay equivalent.
    strong->OverrideAttribute("ItemDamage", InvAttributeValue::FromInt(9));
    EXPECT_NE(plain->ID(), other->ID());
    EXPECT_TRUE(plain->ValueEquivalentTo(*other));
    EXPECT_FALSE(plain->ValueEquivalentTo(*strong));

    // Hammers stack by 1, so equivalence only shows in amounts and removal.
    collection->AddItem(InvItemInfo(plain, 1));
    collection->AddItem(InvItemInfo(strong, 1));
    // Asking with an item counts what is equivalent to it, so the strong hammer is not included;
    // asking with the definition counts both.
    EXPECT_EQ(collection->GetItemAmount(*other), 1);
    EXPECT_EQ(collection->GetItemAmount(*strong), 1);
    EXPECT_EQ(collection->GetItemAmount(Def("Hammer")), 2);

    // Mutable items that are equivalent share stacks; one with an override opens its own.
    auto rope = InvRegistry::CreateItem(Def("Rope"));
    auto sameRope = InvRegistry::CreateItem(Def("Rope"));
    auto redRope = InvRegistry::CreateItem(Def("Rope"));
    redRope->OverrideAttribute("Colour", InvAttributeValue::FromText("red"));
    auto ropes = InvItemCollection::Create("Ropes");
    ropes->AddItem(InvItemInfo(rope, 2));
    ropes->AddItem(InvItemInfo(sameRope, 2));
    ropes->AddItem(InvItemInfo(redRope, 2));
    // Rope and sameRope have different objects but equal values and merge to 2 + 2 = 4; the red
    // rope stays apart with 2.
    EXPECT_EQ(StackAmounts(*ropes), (std::vector<int32_t>{4, 2}));
    EXPECT_EQ(ropes->GetItemAmount(*rope), 4);
    // Asks for 5 but gets the 2 red ones. The shortfall is not made up from the plain ropes, whose
    // stack stays at 4.
    EXPECT_EQ(ropes->RemoveItem(InvItemInfo(redRope, 5)).Amount(), 2);
    EXPECT_EQ(StackAmounts(*ropes), (std::vector<int32_t>{4}));

    // Immutable definitions hand out one shared item, and a Wheat never stacks with an Apple.
    EXPECT_EQ(Info("Apple", 1).Item(), Info("Apple", 1).Item());
    collection->AddItem(Info("Apple", 2));
    collection->AddItem(Info("Wheat", 2));
    EXPECT_EQ(StackAmounts(*collection), (std::vector<int32_t>{1, 1, 2, 2}));
}

TEST_F(InvItemCollectionTest, RemoveTakesAtMostWhatIsThereAndEmptyStacksGo) {
    auto collection = InvItemCollection::Create("Bag");
    collection->AddItem(Info("Apple", 12));
    EXPECT_EQ(collection->RemoveItem(Def("Apple"), 6), 6);
    // 12 apples lie as 5, 5 and 2. Taking 6 from the end uses up the 2 and then 4 of the second
    // stack, which leaves 5 and 1.
    EXPECT_EQ(StackAmounts(*collection), (std::vector<int32_t>{5, 1}));
    EXPECT_EQ(collection->RemoveItem(Def("Apple"), 100), 6);
    EXPECT_TRUE(collection->IsEmpty());
    // Removing from an empty collection returns 0.
    EXPECT_EQ(collection->RemoveItem(Def("Apple"), 1), 0);

    LogCapture cap;
    // Removal by name has to find the definition first; an unknown name removes nothing and is
    // logged.
    EXPECT_EQ(collection->RemoveItem("Pear", 1), 0);
    EXPECT_TRUE(cap.Contains("Pear"));
}

TEST_F(InvItemCollectionTest, GivingMovesOnlyWhatTheReceiverTakes) {
    auto from = InvItemCollection::Create("From");
    auto to = InvItemCollection::Create("To");
    from->AddItem(Info("Apple", 9));
    to->SetStackCountLimit(1);
    to->AddItem(Info("Apple", 2));

    const InvItemInfo moved = from->GiveItem(Info("Apple", 9), *to);
    // The receiver may hold one stack and has 2 in it, so 3 of the 9 fit and the other 6 stay with
    // the giver.
    EXPECT_EQ(moved.Amount(), 3);
    // 9 + 2 apples before and 6 + 3 + 2 after: nothing is lost or doubled by a partial move.
    EXPECT_EQ(from->GetItemAmount(Def("Apple")) + to->GetItemAmount(Def("Apple")), 11);
    EXPECT_EQ(StackAmounts(*to), (std::vector<int32_t>{5}));
}

TEST_F(InvItemCollectionTest, GroupLimitCountsStacksOfTheWholeInventory) {
    InvInventory& inventory = MakeInventory();
    inventory.AddItemCollection("PlayerEquipped", InvItemCollectionPurpose::Equipped);
    inventory.AddRestriction(std::make_unique<InvGroupItemRestriction>(3));
    // The hammer lies in another collection than the apples below, yet it uses up one of the three
    // stacks.
    inventory.GetItemCollection("PlayerEquipped")->AddItem(Info("Hammer", 1));
    ASSERT_NE(inventory.FirstGroupRestriction(), nullptr);
    EXPECT_EQ(inventory.FirstGroupRestriction()->FullSizeLimit(), 3);

    // 12 apples would need three stacks; with two left, 5 + 5 = 10 are taken.
    EXPECT_EQ(inventory.AddItem(Info("Apple", 12)).Amount(), 10);  // two stacks left in the group
    EXPECT_EQ(inventory.ItemInfoCount(), 3u);
    // Full: a new kind is refused whole, but what tops up a stack would still fit.
    EXPECT_TRUE(inventory.AddCondition(Info("Wheat", 1)).IsNone());
    // Brings one stack down to 4, so a single apple fits without a new stack although the group is
    // still full.
    inventory.RemoveItem(Def("Apple"), 1);
    const InvItemInfo apple = Info("Apple", 1);
    EXPECT_EQ(inventory.AddCondition(apple), apple);
}

TEST_F(InvItemCollectionTest, CategoryRestrictionRefusesAndTellsOnlyOnRealAdds) {
    InvInventory& inventory = MakeInventory("Trough");
    inventory.AddRestriction(std::make_unique<InvCategoryItemRestriction>(
        std::vector<const InvItemCategory*>{InvRegistry::GetItemCategory("Fodder")}));
    InvItemCollection& main = *inventory.MainItemCollection();
    int refusals = 0;
    // The refusal is raised on the collection that was to receive the item, so the listener is
    // tied to the main collection and not to the inventory.
    InvEventBus::Listen<const InvItemInfo&>(&main, InvEventNames::c_ItemCollection_OnCategoryRestriction_ItemInfo,
                                            [&](const InvItemInfo&) { ++refusals; });

    // Only asking must stay silent, otherwise every check before an add would tell the player of a
    // refusal.
    EXPECT_TRUE(inventory.AddCondition(Info("Apple", 1)).IsNone());
    EXPECT_EQ(refusals, 0);
    EXPECT_TRUE(inventory.AddItem(Info("Apple", 1)).IsNone());
    EXPECT_EQ(refusals, 1);
    EXPECT_EQ(inventory.AddItem(Info("Wheat", 2)).Amount(), 2);  // Grain descends from Fodder
}

TEST_F(InvItemCollectionTest, AMoveTheReceiverRefusesTellsItOnceAndMovesNothing) {
    InvInventory& bag = MakeInventory("Bag");
    InvInventory& trough = MakeInventory("Trough");
    trough.AddRestriction(std::make_unique<InvCategoryItemRestriction>(
        std::vector<const InvItemCategory*>{InvRegistry::GetItemCategory("Fodder")}));
    int refusals = 0;
    InvEventBus::Listen<const InvItemInfo&>(trough.MainItemCollection(),
                                            InvEventNames::c_ItemCollection_OnCategoryRestriction_ItemInfo,
                                            [&](const InvItemInfo&) { ++refusals; });
    // Keeps the info returned by the add, which lies in the bag, so that the move knows where to
    // take the apples from.
    const InvItemInfo apple = bag.AddItem(Info("Apple", 3));
    EXPECT_TRUE(InvMoveItem(bag, apple, trough).IsNone());
    // Exactly one event, however often the move asks the trough along the way. The amounts below
    // show that the apples never left the bag.
    EXPECT_EQ(refusals, 1);
    EXPECT_EQ(bag.GetItemAmount(Def("Apple")), 3);
    EXPECT_EQ(trough.GetItemAmount(Def("Apple")), 0);
    const InvItemInfo wheat = bag.AddItem(Info("Wheat", 2));
    EXPECT_EQ(InvMoveItem(bag, wheat, trough).Amount(), 2);
    EXPECT_EQ(refusals, 1) << "what the trough takes is no refusal";
}

TEST_F(InvItemCollectionTest, InventoryRaisesAddAndUpdateEventsAndCachesInfos) {
    InvInventory& inventory = MakeInventory();
    int updates = 0;
    int32_t addedAmount = 0;
    InvEventBus::Listen<>(&inventory, InvEventNames::Inventory_OnUpdate, [&] { ++updates; });
    InvEventBus::Listen<const InvItemInfo&, InvItemStack*>(&inventory,
                                                           InvEventNames::Inventory_OnAdd_ItemInfo_ItemStack,
                                                           [&](const InvItemInfo& info, InvItemStack* stack) {
                                                               // Sums the amounts, since 7 apples fill two stacks
                                                               // and the test does not depend on how many add
                                                               // events that takes.
                                                               addedAmount += info.Amount();
                                                               EXPECT_NE(stack, nullptr);
                                                           });
    inventory.AddItem(Info("Apple", 7));
    EXPECT_EQ(addedAmount, 7);
    // One add gives one update, even when it is split over two stacks.
    EXPECT_EQ(updates, 1);
    ASSERT_EQ(inventory.AllItemInfos().size(), 2u);
    EXPECT_EQ(inventory.AllItemInfos()[0].Inventory(), &inventory);
    inventory.RemoveItem(Def("Apple"), 7);
    // The list of infos must follow the removal; old entries would point to stacks that are gone.
    EXPECT_TRUE(inventory.AllItemInfos().empty());
}

}  // namespace
