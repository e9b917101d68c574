/*
 * Checks how item categories nest and which items they contain, on a test database where a
 * category may have more than one parent. Containment is asked from the category, for a definition
 * as well as for an item made from it, and the registry is asked the other way round for the
 * definitions of a category.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/inventory/InventoryFramework.h"
#include "support/EngineFixture.h"
#include "tests/platform/inventory/InvTestDatabase.h"

namespace {

using namespace engine;

class InvItemCategoryTest : public invtest::InvTest {
protected:
    // Dereferences the lookup at once, so the name must exist in the test database.
    static const InvItemCategory& Cat(const char* name) { return *InvRegistry::GetItemCategory(name); }
    static std::vector<std::string> Names(const std::vector<const InvItemDefinition*>& definitions) {
        std::vector<std::string> out;
        for (const auto* d : definitions) out.push_back(d->name());
        return out;
    }
};

TEST_F(InvItemCategoryTest, AncestryAndInherentContainment) {
    struct Case {
        const char* category;
        const char* item;
        bool contains;
    };
    // Wheat is in Grain, which lies under both Food and Fodder, and these lie under Goods. Apple
    // reaches Goods through Food, so Fodder does not contain it.
    const Case cases[] = {
        {"Grain", "Wheat", true},  {"Food", "Wheat", true},    {"Fodder", "Wheat", true},  // both parents
        {"Goods", "Wheat", true},  {"Fodder", "Apple", false}, {"Tools", "Apple", false},
        {"Grain", "Apple", false}, {"Goods", "Hammer", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.category) + " / " + c.item);
        EXPECT_EQ(Cat(c.category).InherentlyContains(Def(c.item)), c.contains);
        // An item must get the same answer as its definition.
        EXPECT_EQ(Cat(c.category).InherentlyContains(*Def(c.item).DefaultItem()), c.contains);
    }
    EXPECT_TRUE(Cat("Grain").DescendsFrom(Cat("Goods")));
    EXPECT_FALSE(Cat("Grain").DescendsFrom(Cat("Grain")));  // self excluded
    EXPECT_TRUE(Cat("Grain").IsOrDescendsFrom(Cat("Grain")));
    // Descent runs one way: Grain is below Goods, but Goods is not below Grain.
    EXPECT_FALSE(Cat("Goods").IsOrDescendsFrom(Cat("Grain")));
}

TEST_F(InvItemCategoryTest, DefinitionsOfACategoryAndItsDescendants) {
    const auto goods = Cat("Goods").SelfAndDescendants();
    EXPECT_EQ(goods.size(), 4u);  // Goods, Food, Fodder, Grain: Grain once although it has two parents
    // The lists are compared in order, and wheat must appear once although two paths lead to it.
    EXPECT_EQ(Names(InvRegistry::GetItemDefinitionsOfCategory(Cat("Goods"))),
              (std::vector<std::string>{"Apple", "Wheat", "Bread", "Key"}));
    // With false the descendants are left out, and Key is the one item placed directly in Goods.
    EXPECT_EQ(Names(InvRegistry::GetItemDefinitionsOfCategory(Cat("Goods"), false)), (std::vector<std::string>{"Key"}));
    EXPECT_EQ(Names(InvRegistry::GetItemDefinitionsOfCategory(Cat("Fodder"))), (std::vector<std::string>{"Wheat"}));
}

}  // namespace
