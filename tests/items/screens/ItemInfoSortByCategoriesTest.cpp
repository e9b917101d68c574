/*
 * Checks sorting by category order at three levels: the sorter on a plain list, the comparison and
 * database handling of the sorting order, and the button that sorts a grid. The fixture's order
 * serves the first two, while the button test configures an equal order from JSON. That last test
 * also checks that a sort is a single action, after which the player's own arrangement counts.
 */
#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "items/screens/ButtonOrganizeInventory.h"
#include "items/screens/InventorySortingOrder.h"
#include "items/screens/ItemInfoSortByCategories.h"
#include "platform/engine/ConfigNode.h"
#include "platform/inventory/InvDatabase.h"
#include "platform/inventory/InvDatabaseLoader.h"
#include "platform/ui/Button.h"
#include "tests/platform/inventory/InvTestDatabase.h"

using namespace engine;

namespace {

// Food (and so Grain) orders 10, Tools 20; Goods and items without a category have no entry.
class SortByCategoriesTest : public invtest::InvTest {
protected:
    // The categories are looked up in the registry, so the base SetUp has to run before the order
    // is filled.
    void SetUp() override {
        InvTest::SetUp();
        order = std::make_shared<InventorySortingOrder>();
        order->SetItemSlotsArray(
            {{10, InvRegistry::GetItemCategory("Food")}, {20, InvRegistry::GetItemCategory("Tools")}});
    }
    // Empty infos become "-", so that their places can be compared as well.
    static std::vector<std::string> Names(const std::vector<InvItemInfo>& infos) {
        std::vector<std::string> names;
        for (const InvItemInfo& info : infos) names.push_back(info.Item() ? info.Item()->name() : "-");
        return names;
    }

    std::shared_ptr<InventorySortingOrder> order;
};

TEST_F(SortByCategoriesTest, TenBeforeTwentyUnlistedFirstEmptyLast) {
    ItemInfoSortByCategories sorter(order);
    std::vector<InvItemInfo> infos = {Info("Hammer", 1), InvItemInfo::None(), Info("Apple", 1), Info("Key", 1),
                                      Info("Wheat", 1),  InvItemInfo::None(), Info("Rope", 1),  Info("Bread", 1)};
    // Key and Rope have no entry and come first, Apple, Wheat and Bread share 10, and Hammer has
    // 20. Within each group the items come out in the order they went in, and both empty infos
    // move to the end.
    sorter.Sort(infos);
    EXPECT_EQ(Names(infos), (std::vector<std::string>{"Key", "Rope", "Apple", "Wheat", "Bread", "Hammer", "-", "-"}));
}

TEST_F(SortByCategoriesTest, CompareTable) {
    const InvItemCategory* food = InvRegistry::GetItemCategory("Food");
    const InvItemCategory* grain = InvRegistry::GetItemCategory("Grain");
    const InvItemCategory* tools = InvRegistry::GetItemCategory("Tools");
    const InvItemCategory* goods = InvRegistry::GetItemCategory("Goods");
    // The expected values are exactly -1, 0 or 1. Grain equals Food because it takes the order of
    // its parent category, and Goods equals a null category because neither has an entry.
    struct Case {
        const InvItemCategory *a, *b;
        int32_t expected;
    };
    for (const Case& c : {Case{food, tools, -1}, Case{tools, food, 1}, Case{grain, food, 0}, Case{goods, food, -1},
                          Case{food, goods, 1}, Case{goods, nullptr, 0}})
        EXPECT_EQ(order->Compare(c.a, c.b), c.expected)
            << (c.a ? c.a->name() : "none") << " / " << (c.b ? c.b->name() : "none");
}

TEST_F(SortByCategoriesTest, ADatabaseWithoutAnEntrysCategoryReplacesItOrderedLast) {
    EXPECT_TRUE(order->IsValidForDatabase(&InvRegistry::Database()));
    EXPECT_FALSE(order->IsValidForDatabase(nullptr));
    const auto other = InvDatabaseLoader::LoadFromText(
        R"({"categories": [{"id": 7, "name": "Food"}, {"id": 8, "name": "Misc"}]})", "other database");
    ASSERT_NE(other, nullptr);
    // This database has a Food of its own, but the entries still point to the categories of the
    // first one, so the order is not valid here until they are replaced.
    EXPECT_FALSE(order->IsValidForDatabase(other.get()));
    order->ReplaceByDatabaseEquivalents(*other);
    ASSERT_EQ(order->ItemSlots().size(), 2u);
    EXPECT_EQ(order->ItemSlots()[0].Category(), other->FindCategory("Food"));
    EXPECT_EQ(order->ItemSlots()[1].Category(), other->FindCategory("Food"));  // no "Tools": the first
    EXPECT_EQ(order->ItemSlots()[1].value, std::numeric_limits<int32_t>::max());
    EXPECT_TRUE(order->IsValidForDatabase(other.get()));
}

TEST_F(SortByCategoriesTest, OrganizingSortsOnceAndTheSortedLayoutStaysThePlayers) {
    InvInventory& player = MakeInventory();
    for (const char* name : {"Hammer", "Apple", "Key"}) player.AddItem(Info(name, 1));
    GameObject* object = GameObject::Create("Grid");
    auto* grid = object->AddComponent<InvInventoryGrid>();
    grid->SetInventory(&player);
    auto* button = object->AddComponent<ui::Button>();
    const nlohmann::json fields = nlohmann::json::parse(
        R"({"sortingOrder": [{"value": 10, "category": "Food"}, {"value": 20, "category": "Tools"}]})");
    auto* organize = object->AddComponent<ButtonOrganizeInventory>();
    organize->Configure(ConfigNode(&fields, nullptr, "test"));
    Tick();
    grid->Draw();
    // Before the click the grid shows the items in the order they were added, so the change below
    // comes from the button.
    ASSERT_EQ(grid->ItemInfoAt(0).Item()->name(), "Hammer");

    button->Click();
    EXPECT_EQ(grid->ItemInfoAt(0).Item()->name(), "Key");
    EXPECT_EQ(grid->ItemInfoAt(1).Item()->name(), "Apple");
    EXPECT_EQ(grid->ItemInfoAt(2).Item()->name(), "Hammer");
    // The sorter is gone again and the grid remembers positions, which is what lets the move below
    // survive the next Draw.
    EXPECT_EQ(grid->Sorter(), nullptr);
    EXPECT_TRUE(grid->UseRememberedPositions());

    // The player moves the hammer first; a later draw keeps that, the sort is not reapplied.
    ASSERT_TRUE(grid->MoveItem(2, 0));
    grid->Draw();
    EXPECT_EQ(grid->ItemInfoAt(0).Item()->name(), "Hammer");
}

}  // namespace
