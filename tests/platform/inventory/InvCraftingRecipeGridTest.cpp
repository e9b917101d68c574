/*
 * Follows a crafting recipe from the menu's grid of boxes to a finished craft. Drawing the grid
 * fills boxes from a crafter, selecting a filled box runs a bridge component, and choosing one
 * opens a quantity picker whose confirm crafts from the client's bag. The first fixture covers the
 * grid alone with counting components; the second derives from it and adds the picker, a bag and
 * an opener. The menu must be bound to a station and a bag before a choice can craft, and drawing
 * the grid does not bind it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/Log.h"
#include "platform/inventory/IBrindleMarkBridge.h"
#include "platform/inventory/IUINavigationUpdater.h"
#include "platform/inventory/InvActionButton.h"
#include "platform/inventory/InvConfirmCancelPanel.h"
#include "platform/inventory/InvCrafter.h"
#include "platform/inventory/InvCraftingMenu.h"
#include "platform/inventory/InvCraftingRecipeGrid.h"
#include "platform/inventory/InvInventory.h"
#include "platform/inventory/InvMenuOpener.h"
#include "platform/inventory/InvQuantityPicker.h"
#include "platform/ui/ExecuteEvents.h"
#include "tests/platform/inventory/InvTestDatabase.h"

using namespace engine;

namespace {

// Is a component as well as the interface, so it can sit on the grid's object, where the grid
// reaches it without being given a pointer.
class CountingBridge : public Component, public BrindleMark::IBrindleMarkBridge {
public:
    void Execute() override { ++calls; }
    int calls = 0;
};

// Sits on the menu's object and counts the link rebuilds; the selectable passed in plays no part.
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
            // A box is hidden by switching off its parent, so a parent shared by two boxes would
            // hide both.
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
    // Reads the parents' own active flags in box order, so the result lines up with the flags a
    // test passes in.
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
    // A box shows only with a recipe and a true flag at its index. With {false, true}, box 0 has
    // the recipe but no permission and box 1 the reverse, so none shows. A flag missing from a
    // short list counts as false.
    for (const Case& c : {Case{{true}, {true, false, false}}, Case{{false, true}, {false, false, false}},
                          Case{{true, true, true}, {true, false, false}}, Case{{}, {false, false, false}}}) {
        grid->HideEmptySlotsAndSlotsWithNotLearnedItems(99, c.flags);
        EXPECT_EQ(Shown(), c.shown);
    }
    EXPECT_EQ(drawn, 4);
    EXPECT_EQ(navigation->calls, 4) << "each drawing of the boxes rebuilds the menu's links";
}

TEST_F(InvCraftingRecipeGridTest, SelectingABoxWithARecipeRunsTheGridsBridge) {
    grid->Draw(crafter);
    boxes[0]->Select();
    // Box 2 holds no recipe, so selecting it neither runs the bridge nor moves the current index
    // from 0.
    boxes[2]->Select();
    EXPECT_EQ(bridge->calls, 1);
    EXPECT_EQ(grid->CurrentIndex(), 0) << "an empty box does not become the current one";
    EXPECT_EQ(grid->BoxAt(0), boxes[0]);
    // With three boxes, index 3 is one past the last and gives null.
    EXPECT_EQ(grid->BoxAt(3), nullptr);
    grid->Draw(crafter);
    EXPECT_EQ(grid->CurrentIndex(), -1) << "a new drawing has none selected";
}

TEST_F(InvCraftingRecipeGridTest, TheButtonOfABoxsSlotSelectsAndChoosesTheBox) {
    auto* button = boxes[0]->Parent()->AddComponent<InvActionButton>();
    Tick();
    grid->Draw(crafter);
    button->Select();
    EXPECT_EQ(bridge->calls, 1);
    EXPECT_EQ(grid->CurrentIndex(), 0);
    LogCapture log;
    // The menu was never bound to a station, so its complaint is the sign that the submit got as
    // far as choosing a recipe.
    button->onSubmit().Invoke();
    EXPECT_TRUE(log.Contains("has no station")) << "the submit chose the box's recipe";
}

// The same menu with a quantity picker, opened on the station by its opener for a bag.
class InvCraftingMenuCraftTest : public InvCraftingRecipeGridTest {
protected:
    void SetUp() override {
        InvCraftingRecipeGridTest::SetUp();
        GameObject* panelObject = GameObject::Create("QuantityPickerPanel");
        panelObject->SetParent(&menu->gameObject(), false);
        GameObject* pickerObject = GameObject::Create("Quantity");
        pickerObject->SetParent(panelObject, false);
        picker = pickerObject->AddComponent<InvQuantityPicker>();
        panel = panelObject->AddComponent<InvConfirmCancelPanel>();
        menu->m_QuantityPickerPanel = panel;
        bag = &MakeInventory("Player");
        // The opener sits on the crafter's object; opening it binds that crafter to the menu as
        // its station and the given inventory as its client.
        opener = crafter->gameObject().AddComponent<InvMenuOpener>();
        opener->SetMenu(menu);
        // Keeps one entry per reported result, so a test can also tell that nothing was reported.
        menu->OnCraftResult.Add([this](const InvCraftingRecipe&, const InvCraftingResult& result) {
            results.push_back(result.success ? "crafted" : result.message);
        });
        // A failed ASSERT in SetUp makes the test framework skip the test body, which would
        // otherwise run on an unbound menu.
        ASSERT_TRUE(opener->Open(*bag));
        grid->Draw(crafter);
    }
    // Sends a pointer press to the box's object, so the choice takes the path of a player's click
    // and not a direct call to the menu.
    void Click(InvCraftingRecipeBox* box) { ui::PointerEvents::Press(&box->gameObject()); }

    InvQuantityPicker* picker = nullptr;
    InvConfirmCancelPanel* panel = nullptr;
    InvInventory* bag = nullptr;
    InvMenuOpener* opener = nullptr;
    std::vector<std::string> results;
};

TEST_F(InvCraftingMenuCraftTest, AClickedRecipeOffersAsManyAsTheBagMakesAndTheConfirmCraftsThePickedQuantity) {
    EXPECT_EQ(menu->Crafter(), crafter);
    EXPECT_EQ(menu->Client(), bag);
    // Bread takes 3 wheat, so 7 wheat make two crafts at most, which is the picker's upper end.
    // Crafting both uses 6, leaving 1 wheat and giving 4 bread.
    bag->AddItem(Info("Wheat", 7));
    Click(boxes[0]);
    ASSERT_TRUE(panel->IsOpen());
    EXPECT_EQ(picker->MinQuantity(), 1);
    EXPECT_EQ(picker->MaxQuantity(), 2);
    EXPECT_EQ(picker->Quantity(), 1);
    picker->SetQuantity(2);
    menu->ConfirmCraftItem();
    EXPECT_FALSE(panel->IsOpen());
    EXPECT_EQ(bag->GetItemAmount(Def("Bread")), 4);
    EXPECT_EQ(bag->GetItemAmount(Def("Wheat")), 1);
    EXPECT_EQ(results, (std::vector<std::string>{"crafted"}));

    // What is left makes none: nothing opens, and the failure is told.
    Click(boxes[0]);
    EXPECT_FALSE(panel->IsOpen());
    EXPECT_EQ(results, (std::vector<std::string>{"crafted", InvCrafter::kMissingIngredients}));
    EXPECT_EQ(bag->GetItemAmount(Def("Wheat")), 1);
    // An empty box chooses nothing.
    Click(boxes[1]);
    EXPECT_FALSE(panel->IsOpen());
    // The empty box reports no failure either: the list still holds the two earlier results.
    EXPECT_EQ(results.size(), 2u);
}

TEST_F(InvCraftingMenuCraftTest, ACancelOrTheIngredientsGoneBeforeTheConfirmLeaveTheBagWhole) {
    bag->AddItem(Info("Wheat", 3));
    Click(boxes[0]);
    menu->CancelCraftItem();
    EXPECT_FALSE(panel->IsOpen());
    EXPECT_EQ(bag->GetItemAmount(Def("Wheat")), 3);
    EXPECT_EQ(bag->GetItemAmount(Def("Bread")), 0);

    Click(boxes[0]);
    // The wheat is not set aside while the picker is open. With 2 left of the 3 needed, the
    // confirm has to count again and fail without taking them.
    bag->RemoveItem(Def("Wheat"), 1);
    menu->ConfirmCraftItem();
    EXPECT_EQ(bag->GetItemAmount(Def("Wheat")), 2);
    EXPECT_EQ(bag->GetItemAmount(Def("Bread")), 0);
    // One entry only: the cancel before it reported nothing.
    EXPECT_EQ(results, (std::vector<std::string>{InvCrafter::kMissingIngredients}));

    // Another station's opening drops a picker still waiting for the first.
    bag->AddItem(Info("Wheat", 1));
    Click(boxes[0]);
    ASSERT_TRUE(panel->IsOpen());
    InvInventory& other = MakeInventory("OtherBag");
    // The opener binds the menu anew, now for another bag. That alone closes the picker, with no
    // cancel from the test, and the first bag gets no bread.
    ASSERT_TRUE(opener->Open(other));
    EXPECT_FALSE(panel->IsOpen());
    EXPECT_EQ(bag->GetItemAmount(Def("Bread")), 0);
}

TEST_F(InvCraftingMenuCraftTest, AMenuWithoutAStationCraftsNothingAndSaysSo) {
    LogCapture log;
    bag->AddItem(Info("Wheat", 3));
    // Only the station is taken away: the bag has wheat for one craft and box 0 still holds its
    // recipe from the drawing in SetUp, so nothing else can stop the craft.
    menu->Bind(nullptr, bag);
    Click(boxes[0]);
    EXPECT_FALSE(panel->IsOpen());
    EXPECT_TRUE(log.Contains(LogLevel::Error, "has no station"));
    EXPECT_EQ(bag->GetItemAmount(Def("Wheat")), 3);
}

TEST_F(InvCraftingRecipeGridTest, TheMenusNavigationUpdateReachesItsUpdater) {
    // Nothing has been drawn in this test, so the single count comes from this call.
    menu->UpdateNavigation();
    EXPECT_EQ(navigation->calls, 1);
}

}  // namespace
