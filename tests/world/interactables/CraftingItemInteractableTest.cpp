/*
 * Checks which recipes a crafting bench marks as shown on interaction, given which items must be
 * learned and which the recipe book has learned. The database is read from text and put into a
 * global registry, which the fixture fills before each test and resets afterwards.
 */
#include <gtest/gtest.h>

#include <vector>

#include "items/recipes/CraftingRecipeManager.h"
#include "platform/engine/Content.h"
#include "platform/inventory/InventoryFramework.h"
#include "world/interactables/CraftingItemInteractable.h"
#include "world/interactables/InteractablesFixture.h"

using namespace engine;

namespace {

// A bench of three recipes: a plain table, a must-learn lamp and a must-learn chair.
constexpr const char* kDatabase = R"({
  "categories": [{"id": 1, "name": "Goods"}],
  "items": [
    {"id": 10, "name": "Plank", "category": "Goods"},
    {"id": 11, "name": "Table", "category": "Goods"},
    {"id": 12, "name": "Lamp", "category": "Goods", "attributes": {"CraftingItemMustBeLearned": {"Bool": true}}},
    {"id": 13, "name": "Chair", "category": "Goods", "attributes": {"CraftingItemMustBeLearned": {"Bool": true}}}
  ],
  "recipes": [
    {"id": 1, "name": "Table", "ingredients": [{"item": "Plank", "amount": 2}], "output": [{"item": "Table", "amount": 1}]},
    {"id": 2, "name": "Lamp", "ingredients": [{"item": "Plank", "amount": 1}], "output": [{"item": "Lamp", "amount": 1}]},
    {"id": 3, "name": "Chair", "ingredients": [{"item": "Plank", "amount": 1}], "output": [{"item": "Chair", "amount": 1}]}
  ]
})";

class CraftingStationTest : public interactablestest::InteractablesTest {
protected:
    void SetUp() override {
        InteractablesTest::SetUp();
        // Needed before the bench is instantiated, as its template names recipes and the learning
        // attributes live in this database.
        InvRegistry::Use(InvDatabaseLoader::LoadFromText(kDatabase, "bench"));
    }
    void TearDown() override {
        // Undone in reverse order of SetUp, so the database does not stay in use for other tests.
        InvRegistry::Reset();
        InteractablesTest::TearDown();
    }
};

TEST_F(CraftingStationTest, TheStationShowsTheRecipesThatNeedNoLearningOrThatTheBookHasLearned) {
    Content::RegisterTemplate(
        "T_Bench", interactablestest::InteractableTemplate(
                       "CraftingItemInteractable",
                       R"({"type": "InvCrafter", "recipes": ["Table", "Lamp", "Chair"]}, {"type": "InvMenuOpener"})"));
    auto* bench = Instantiate("T_Bench", Vector3{})->GetComponent<CraftingItemInteractable>();
    auto* book = GameObject::Create("RecipeBook")->AddComponent<CraftingRecipeManager>();
    Tick();
    WalkTo({0, 0, 0});
    // 13 is the item ID of the chair; its recipe has ID 3.
    book->LearnRecipie(13);
    bench->Interact();
    // One flag for each recipe in the bench's own order: Table needs no learning, Lamp is
    // unlearned, Chair was learned above.
    EXPECT_EQ(bench->recipeShownFlags(), (std::vector<bool>{true, false, true}));
}

}  // namespace
