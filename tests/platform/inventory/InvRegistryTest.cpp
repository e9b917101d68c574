#include <gtest/gtest.h>

#include "platform/engine/Log.h"
#include "platform/inventory/InvSerializationRecord.h"
#include "tests/platform/inventory/InvTestDatabase.h"

namespace {

using namespace engine;

class InvRegistryTest : public invtest::InvTest {};

TEST_F(InvRegistryTest, LooksUpByIdAndNameAndCreatesItems) {
    EXPECT_EQ(InvRegistry::GetItem(10)->name(), "Apple");  // a default item carries its definition's ID
    EXPECT_EQ(InvRegistry::GetItemDefinition(11u), &Def("Wheat"));
    EXPECT_EQ(InvRegistry::GetItem(999), nullptr);
    EXPECT_EQ(InvRegistry::GetCurrency(2u)->name(), "Silver");
    EXPECT_EQ(InvRegistry::GetCraftingRecipe("Bread")->MainOutputAmount(), 2);

    const InvItemInfo apples = InvRegistry::CreateItemInfo("Apple", 4);
    EXPECT_EQ(apples.Item(), Def("Apple").DefaultItem());
    EXPECT_EQ(apples.Amount(), 4);

    auto hammer = InvRegistry::CreateItem(Def("Hammer"));
    EXPECT_NE(hammer, Def("Hammer").DefaultItem());
    EXPECT_EQ(InvRegistry::GetItem(hammer->ID()), hammer);

    LogCapture cap;
    EXPECT_TRUE(InvRegistry::CreateItemInfo("Pear", 1).IsNone());
    EXPECT_TRUE(cap.Contains("'Pear'"));
}

TEST_F(InvRegistryTest, RegistrationHandsBackTheObjectToKeep) {
    // A saved item whose ID is free keeps it.
    auto saved = std::make_shared<InvItem>(5000, Def("Hammer"));
    EXPECT_EQ(InvRegistry::RegisterItem(saved), saved);
    EXPECT_EQ(InvRegistry::GetItem(5000), saved);

    // The same ID with an equivalent item: the registered one comes back.
    auto again = std::make_shared<InvItem>(5000, Def("Hammer"));
    EXPECT_EQ(InvRegistry::RegisterItem(again), saved);

    // The same ID with a different item: the new one is kept under a fresh ID.
    auto other = std::make_shared<InvItem>(5000, Def("Hammer"));
    other->OverrideAttribute("ItemDamage", InvAttributeValue::FromInt(3));
    LogCapture cap;
    auto kept = InvRegistry::RegisterItem(other);
    EXPECT_EQ(kept, other);
    EXPECT_NE(kept->ID(), 5000u);
    EXPECT_EQ(InvRegistry::GetItem(kept->ID()), other);
    EXPECT_EQ(InvRegistry::GetItem(5000), saved);
    EXPECT_TRUE(cap.Contains("5000"));

    // Default items cannot be dropped from the registry.
    EXPECT_FALSE(InvRegistry::UnregisterItem(10));
    EXPECT_TRUE(InvRegistry::UnregisterItem(5000));
}

TEST_F(InvRegistryTest, ImmutableItemsIgnoreOverrides) {
    InvAttributeCollection overrides;
    overrides.Set("Quality", InvAttributeValue::FromInt(2));
    LogCapture cap;
    auto apple = InvRegistry::CreateItem(Def("Apple"), overrides);
    EXPECT_EQ(apple, Def("Apple").DefaultItem());
    EXPECT_FALSE(apple->HasAttribute("Quality"));
    EXPECT_FALSE(apple->OverrideAttribute("Quality", InvAttributeValue::FromInt(2)));
    EXPECT_TRUE(cap.Contains("immutable"));
}

}  // namespace
