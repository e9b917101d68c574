/*
 * Checks that crafting takes ingredients and gives output together or not at all, and that a
 * crafter built from a template knows its crafting categories. The fixture's crafter knows the
 * Bread recipe, which turns 3 Wheat into 2 Bread, and works on an inventory the test fills.
 * Success is seen in the returned result, the item amounts and an event on the inventory's object.
 */
#include <gtest/gtest.h>

#include "platform/engine/Content.h"
#include "platform/engine/ObjectBuilder.h"
#include "tests/platform/inventory/InvTestDatabase.h"

namespace {

using namespace engine;

class InvCrafterTest : public invtest::InvTest {
protected:
    void SetUp() override {
        InvTest::SetUp();
        crafter_ = GameObject::Create("Workbench")->AddComponent<InvCrafter>();
        crafter_->AddRecipe(*InvRegistry::GetCraftingRecipe("Bread"));
    }
    InvCrafter* crafter_ = nullptr;
};

TEST_F(InvCrafterTest, CraftsAllOrNothing) {
    InvInventory& inventory = MakeInventory();
    const InvCraftingRecipe& bread = *crafter_->GetRecipe("Bread");
    int crafted = 0;
    InvEventBus::Listen<const InvCraftingRecipe*, InvCraftingResult>(
        &inventory.gameObject(), InvEventNames::InventoryGameObject_OnCraft_CraftingRecipe_CraftingResult,
        [&](const InvCraftingRecipe* recipe, InvCraftingResult result) {
            // Compared by address: the event must carry the very recipe passed to Craft.
            EXPECT_EQ(recipe, &bread);
            EXPECT_TRUE(result.success);
            ++crafted;
        });

    inventory.AddItem(Info("Wheat", 5));
    EXPECT_FALSE(crafter_->Craft(bread, inventory, 2).success);  // 6 wheat needed
    EXPECT_EQ(inventory.GetItemAmount(Def("Wheat")), 5);

    const InvCraftingResult once = crafter_->Craft(bread, inventory);
    ASSERT_TRUE(once.success);
    // One craft takes 3 of the 5 wheat.
    EXPECT_EQ(inventory.GetItemAmount(Def("Wheat")), 2);
    EXPECT_EQ(inventory.GetItemAmount(Def("Bread")), 2);
    EXPECT_EQ(crafted, 1);

    // No room for the output (the wheat stack outlives the craft): the ingredients stay.
    inventory.AddItem(Info("Wheat", 2));
    // With two stacks allowed, wheat (4) and bread (5) take both. A craft would leave 1 wheat, so
    // its stack would not free a place for new bread.
    inventory.MainItemCollection()->SetStackCountLimit(2);
    inventory.AddItem(Info("Bread", 3));  // bread stack full: 5
    const InvCraftingResult full = crafter_->Craft(bread, inventory);
    EXPECT_FALSE(full.success);
    EXPECT_EQ(full.message, InvCrafter::kInventoryFull);
    EXPECT_EQ(inventory.GetItemAmount(Def("Wheat")), 4);
    EXPECT_EQ(inventory.GetItemAmount(Def("Bread")), 5);
    // Neither the shortage nor the full bag raised the event.
    EXPECT_EQ(crafted, 1);

    // A quantity below 1 is refused, not treated as a craft of nothing that succeeds.
    EXPECT_FALSE(crafter_->Craft(bread, inventory, 0).success);
    EXPECT_FALSE(crafter_->Craft(bread, inventory, -3).success);
}

TEST_F(InvCrafterTest, AConfiguredCrafterNamesTheKindsOfCraftingItDoes) {
    Content::RegisterTemplate("Oven", R"({"name": "Oven", "components": [
        {"type": "InvCrafter", "craftingCategories": ["Baking", "CampFire"], "recipes": ["Bread"]}]})");
    const GameObject* oven = Instantiate("Oven");
    ASSERT_NE(oven, nullptr);
    const auto* configured = oven->GetComponent<InvCrafter>();
    ASSERT_NE(configured, nullptr);
    EXPECT_TRUE(configured->HasCraftingCategory("CampFire"));
    EXPECT_TRUE(configured->HasCraftingCategory("Baking"));
    EXPECT_FALSE(configured->HasCraftingCategory("Cheese"));
    EXPECT_FALSE(configured->HasCraftingCategory("")) << "no kind is named by nothing";
    EXPECT_TRUE(crafter_->CraftingCategories().empty()) << "a crafter without the field does no named kind";
}

}  // namespace
