/*
 * Checks what using up a recipe item does to the bag and to the learned recipes. Read puts one
 * scroll in the player's bag and calls the tool's after-animation step directly, without Validate
 * or an animation; the tests then compare the learned IDs and the bag's count. The shared scene
 * has no recipe manager, so the fixture adds one for each test.
 */
#include <gtest/gtest.h>

#include <vector>

#include "items/recipes/CraftingRecipeManager.h"
#include "player/tools/ToolConsumableCraftingRecipe.h"
#include "tests/player/tools/ToolFixture.h"

using namespace engine;

namespace {

class ToolConsumableCraftingRecipeTest : public tooltest::ToolSceneTest {
protected:
    void SetUp() override {
        ToolSceneTest::SetUp();
        // Needs the base set-up first; the check makes sure that book is the manager other code
        // gets from Instance().
        book = GameObject::Create("CraftingRecipeManager")->AddComponent<CraftingRecipeManager>();
        ASSERT_EQ(CraftingRecipeManager::Instance(), book);
    }
    int32_t Held(const char* name) const {
        return player->playerInventory->GetItemAmount(*InvRegistry::GetItemDefinition(std::string_view(name)));
    }
    void Read(const char* name) {
        player->playerInventory->AddItem(*InvRegistry::GetItemDefinition(std::string_view(name)), 1);
        // Item(name) is a new info, not the one in the bag, so the scroll has to be found by its
        // definition.
        scroll.DoAfterUseToolAnimation(nullptr, Item(name), {0, -1, 0});
    }
    uint32_t IdOf(const char* name) const { return InvRegistry::GetItemDefinition(std::string_view(name))->ID(); }

    CraftingRecipeManager* book = nullptr;
    ToolConsumableCraftingRecipe scroll;
};

}  // namespace

TEST_F(ToolConsumableCraftingRecipeTest, AScrollTeachesItsRecipeAndIsUsedUpEvenWhenItWasKnown) {
    Read("Bread Recipe");
    // The ID is that of Bread, which the scroll's RecipeFor names, not that of the scroll.
    EXPECT_EQ(book->GetLearnedRecipiesIDs(), (std::vector<uint32_t>{IdOf("Bread")}));
    EXPECT_EQ(Held("Bread Recipe"), 0);

    Read("Bread Recipe");
    EXPECT_EQ(book->GetLearnedRecipiesIDs(), (std::vector<uint32_t>{IdOf("Bread")})) << "known once";
    EXPECT_EQ(Held("Bread Recipe"), 0) << "the second scroll is used up too";
    EXPECT_EQ(stats->CurrentEnergy(), 100);
}

TEST_F(ToolConsumableCraftingRecipeTest, AScrollNamingNoRecipeIsUsedUpWithoutEffect) {
    Read("Blank Scroll");
    EXPECT_TRUE(book->GetLearnedRecipiesIDs().empty());
    EXPECT_EQ(Held("Blank Scroll"), 0);
}

TEST_F(ToolConsumableCraftingRecipeTest, AScrollThatCannotBeTakenFromTheBagTeachesNothing) {
    LogCapture log;
    // Nothing was put in the bag, so taking the scroll fails and no recipe may be learned.
    scroll.DoAfterUseToolAnimation(nullptr, Item("Bread Recipe"), {0, -1, 0});
    EXPECT_TRUE(book->GetLearnedRecipiesIDs().empty()) << "no free recipe";
    EXPECT_EQ(scroll.GetAnimationType(), PartVariantType::None);
}
