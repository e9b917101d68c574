#include <gtest/gtest.h>

#include <vector>

#include "items/cooking/CookingManager.h"
#include "platform/engine/Log.h"
#include "platform/inventory/InvTestDatabase.h"

using namespace engine;
using BrindleMark::Cooking::CookingManager;

namespace {

void SetIngredients(InvCraftingRecipe& recipe, std::vector<const char*> ingredients) {
    InvItemAmounts amounts;
    for (const char* item : ingredients) amounts.Add(InvItemAmount(InvRegistry::GetItemDefinition(item), 1));
    recipe.SetIngredients(amounts);
}

class CookingManagerTest : public invtest::InvTest {
protected:
    void SetUp() override {
        InvTest::SetUp();
        manager = GameObject::Create("CookingScreen")->AddComponent<CookingManager>();
        pot = &MakeInventory("Stove");
        stove = pot->gameObject().AddComponent<InvCrafter>();
        SetIngredients(pie, {"Apple", "Wheat"});
        SetIngredients(toast, {"Bread"});
        SetIngredients(porridge, {"Wheat"});
    }
    using Recipes = std::vector<const InvCraftingRecipe*>;

    CookingManager* manager = nullptr;
    InvInventory* pot = nullptr;
    InvCrafter* stove = nullptr;
    InvCraftingRecipe pie{101, "Pie"};
    InvCraftingRecipe toast{102, "Toast"};
    InvCraftingRecipe porridge{103, "Porridge"};
};

}  // namespace

TEST_F(CookingManagerTest, OpeningIndexesTheBoundStationsRecipesByIngredientInTheCraftersOrder) {
    stove->AddRecipe(pie);
    stove->AddRecipe(toast);
    stove->AddRecipe(porridge);
    manager->Init(pot, stove);
    EXPECT_EQ(manager->CookingInventory(), pot);
    EXPECT_EQ(manager->Crafter(), stove);
    EXPECT_TRUE(manager->Recipies().empty()) << "the recipes are taken when the menu opens";

    manager->CookingActive();
    EXPECT_EQ(manager->Recipies(), (Recipes{&pie, &toast, &porridge}));
    EXPECT_EQ(manager->RecipesUsing(&Def("Wheat")), (Recipes{&pie, &porridge}));
    EXPECT_EQ(manager->RecipesUsing(&Def("Apple")), (Recipes{&pie}));
    EXPECT_TRUE(manager->RecipesUsing(&Def("Key")).empty());

    manager->CookingInactive();
    EXPECT_EQ(manager->RecipesUsing(&Def("Bread")), (Recipes{&toast})) << "closing keeps what opening built";
}

TEST_F(CookingManagerTest, EachOpeningRebuildsForTheStationThenBound) {
    stove->AddRecipe(pie);
    manager->Init(pot, stove);
    manager->CookingActive();
    manager->CookingActive();
    EXPECT_EQ(manager->RecipesUsing(&Def("Wheat")), (Recipes{&pie})) << "a second opening adds nothing twice";

    InvCrafter* oven = GameObject::Create("Oven")->AddComponent<InvCrafter>();
    oven->AddRecipe(toast);
    manager->Init(pot, oven);
    manager->CookingActive();
    EXPECT_EQ(manager->Recipies(), (Recipes{&toast}));
    EXPECT_TRUE(manager->RecipesUsing(&Def("Wheat")).empty()) << "the earlier station's recipes are gone";

    LogCapture log;
    manager->Init(pot, nullptr);
    manager->CookingActive();
    EXPECT_TRUE(log.Contains(LogLevel::Error, "without a station's recipes"));
    EXPECT_TRUE(manager->Recipies().empty());
    EXPECT_TRUE(manager->RecipesUsing(&Def("Bread")).empty());
}
