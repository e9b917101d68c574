#include <gtest/gtest.h>

#include <vector>

#include "platform/inventory/IBrindleMarkBridge.h"
#include "platform/inventory/IUINavigationUpdater.h"
#include "platform/inventory/InvCrafter.h"
#include "platform/inventory/InvCraftingMenu.h"
#include "platform/inventory/InvCraftingRecipeGrid.h"
#include "tests/platform/inventory/InvTestDatabase.h"

using namespace engine;

namespace {

class CountingBridge : public Component, public BrindleMark::IBrindleMarkBridge {
public:
    void Execute() override { ++calls; }
    int calls = 0;
};

class CountingNavigation : public Component, public BrindleMark::Navigation::IUINavigationUpdater {
public:
    void UpdateUINavigation(ui::Selectable*) override { ++calls; }
    int calls = 0;
};

// The crafting menu's grid of three boxes, each under a parent of its own, and a crafter of
// the test database's one recipe.
class InvCraftingRecipeGridTest : public invtest::InvTest {
protected:
    void SetUp() override {
        InvTest::SetUp();
        GameObject* menuObject = GameObject::Create("Crafting");
        menu = menuObject->AddComponent<InvCraftingMenu>();
        navigation = menuObject->AddComponent<CountingNavigation>();
        GameObject* gridObject = GameObject::Create("RecipeGrid");
        gridObject->SetParent(menuObject, false);
        grid = gridObject->AddComponent<InvCraftingRecipeGrid>();
        bridge = gridObject->AddComponent<CountingBridge>();
        for (int i = 0; i < 3; ++i) {
            GameObject* parent = GameObject::Create("Slot");
            parent->SetParent(gridObject, false);
            GameObject* box = GameObject::Create("Box");
            box->SetParent(parent, false);
            boxes.push_back(box->AddComponent<InvCraftingRecipeBox>());
        }
        crafter = GameObject::Create("Station")->AddComponent<InvCrafter>();
        const InvCraftingRecipe* bread = InvRegistry::GetCraftingRecipe("Bread");
        ASSERT_NE(bread, nullptr);
        crafter->AddRecipe(*bread);
        grid->RecipeBoxesDrawn.Add([this] { ++drawn; });
    }
    std::vector<bool> Shown() const {
        std::vector<bool> shown;
        for (InvCraftingRecipeBox* box : boxes) shown.push_back(box->Parent()->activeSelf());
        return shown;
    }

    InvCraftingMenu* menu = nullptr;
    CountingNavigation* navigation = nullptr;
    InvCraftingRecipeGrid* grid = nullptr;
    CountingBridge* bridge = nullptr;
    InvCrafter* crafter = nullptr;
    std::vector<InvCraftingRecipeBox*> boxes;
    int drawn = 0;
};

TEST_F(InvCraftingRecipeGridTest, OnlyBoxesHoldingARecipeThatNeedsNoLearningShow) {
    ASSERT_EQ(menu->RecipeGrid(), grid);
    grid->Draw(crafter);
    EXPECT_NE(boxes[0]->Recipe(), nullptr);
    EXPECT_EQ(boxes[1]->Recipe(), nullptr);
    EXPECT_EQ(boxes[2]->Recipe(), nullptr);

    struct Case {
        std::vector<bool> flags;
        std::vector<bool> shown;
    };
    for (const Case& c : {Case{{true}, {true, false, false}}, Case{{false, true}, {false, false, false}},
                          Case{{true, true, true}, {true, false, false}}, Case{{}, {false, false, false}}}) {
        grid->HideEmptySlotsAndSlotsWithNotLearnedItems(99, c.flags);
        EXPECT_EQ(Shown(), c.shown);
    }
    EXPECT_EQ(drawn, 4);
}

TEST_F(InvCraftingRecipeGridTest, SelectingABoxWithARecipeRunsTheGridsBridge) {
    grid->Draw(crafter);
    boxes[0]->Select();
    boxes[2]->Select();
    EXPECT_EQ(bridge->calls, 1);
}

TEST_F(InvCraftingRecipeGridTest, TheMenusNavigationUpdateReachesItsUpdater) {
    menu->UpdateNavigation();
    EXPECT_EQ(navigation->calls, 1);
}

}  // namespace
