/*
 * Checks that selecting a recipe box scrolls its row into view when a gamepad is in use, and that
 * other input leaves the list alone. The scene is built from text: a view, a grid inside it, and
 * twelve boxes placed by hand instead of by a layout. Tests choose the active controller, tick,
 * select a box, and read how far the grid has moved. The box selection itself must work for all
 * controllers tried.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/ui/SnapToScrollView.h"
#include "menus/navigation/CenterOnSelectableInScrollView.h"
#include "platform/input/InputMapper.h"
#include "platform/inventory/InvCraftingRecipe.h"
#include "platform/inventory/InvCraftingRecipeGrid.h"
#include "platform/ui/RectTransform.h"
#include "support/EngineFixture.h"

using namespace engine;

namespace {

// Three rows of four. The view has room for two rows, 64 + 15 + 64 = 143 of its 150, so the third
// needs scrolling.
constexpr int kBoxes = 12;

// A recipe list 150 high showing the first two of three rows of four boxes (64 high, 15
// apart); the grid's bridge is the centring component.
class CenterOnSelectableInScrollViewTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // Each box sits in a 64-unit slot anchored to the grid's top left, at steps of 64 + 15 =
        // 79. Box 9 is in column 1 of row 2, so it lands at x 79 and y -158; y is negative because
        // rows run downwards from the top.
        std::string slots;
        for (int i = 0; i < kBoxes; ++i)
            slots +=
                std::string(i ? ", " : "") + R"({"name": "Slot)" + std::to_string(i) +
                R"(", "components": [{"type": "RectTransform", "anchorMin": [0, 1], "anchorMax": [0, 1], "pivot": [0, 1],
                        "sizeDelta": [64, 64], "anchoredPosition": [)" +
                std::to_string((i % 4) * 79) + ", " + std::to_string(-(i / 4) * 79) +
                R"(]}], "children": [{"name": "RecipeBox", "components": [{"type": "InvCraftingRecipeBox"}]}]})";
        Content::RegisterScene("Crafting", R"({"objects": [{"name": "Canvas", "components": [{"type": "Canvas"},
              {"type": "RectTransform", "pivot": [0, 0], "sizeDelta": [1920, 1080]}], "children": [
            {"name": "View", "components": [{"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [0, 0], "pivot": [0, 1],
                "anchoredPosition": [100, 900], "sizeDelta": [320, 150]},
                {"type": "SnapToScrollView", "scrollViewRectTransoform": "Canvas/View", "contentRectTransoform": "Canvas/View/Grid"}],
             "children": [{"name": "Grid", "components": [{"type": "RectTransform", "anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0, 1],
                "sizeDelta": [0, 300]}, {"type": "InvCraftingRecipeGrid"},
                {"type": "CenterOnSelectableInScrollView", "snapToScrollView": "Canvas/View"}],
               "children": [)" + slots + "]}]}]}]}");
        // Loading is asynchronous, so the engine is ticked until it finishes. The lookups below
        // would find nothing earlier.
        ASSERT_TRUE(TickUntilDone(SceneManager::LoadSceneAsync("Crafting")));
        grid = GameObject::Find("Canvas/View/Grid")->GetComponent<InvCraftingRecipeGrid>();
        content = GameObject::Find("Canvas/View/Grid")->GetComponent<ui::RectTransform>();
        for (InvCraftingRecipeBox* box : grid->Boxes()) box->SetRecipe(&recipe);
    }
    // The grid's offset from the view's top edge: 0 means the list is at its top, and larger
    // values mean it has been scrolled further down.
    float ContentY() const { return content->anchoredPosition().y; }

    InvCraftingRecipe recipe{1, "Fence"};
    InvCraftingRecipeGrid* grid = nullptr;
    ui::RectTransform* content = nullptr;
};

TEST_F(CenterOnSelectableInScrollViewTest, AGamepadSelectionScrollsTheBoxRowIntoView) {
    // Set before the selection, because the controller in use decides whether the list scrolls.
    InputMapper::Get().SetLastActiveController(ControllerType::Joystick);
    Tick();
    grid->Boxes()[1]->Select();
    EXPECT_FLOAT_EQ(ContentY(), 0) << "the first row is in view already";
    // Box 9 is in the last row, so the list moves by 237 - 150 = 87. That is just enough to show
    // the row, not enough to centre it.
    grid->Boxes()[9]->Select();
    EXPECT_EQ(grid->CurrentIndex(), 9);
    // The third row's bottom meets the view's: three rows of 64 and 15, less the view's 150.
    EXPECT_FLOAT_EQ(ContentY(), 3 * 79.0f - 150);
}

TEST_F(CenterOnSelectableInScrollViewTest, KeyboardMouseAndTouchLeaveTheListWhereItIs) {
    for (ControllerType type : {ControllerType::Keyboard, ControllerType::Mouse, ControllerType::Custom}) {
        InputMapper::Get().SetLastActiveController(type);
        Tick();
        // Box 9 is the one that scrolls the list under a gamepad, so an offset of 0 here is down
        // to the controller type and not to the box being in view.
        grid->Boxes()[9]->Select();
        EXPECT_EQ(grid->CurrentIndex(), 9);
        EXPECT_FLOAT_EQ(ContentY(), 0) << static_cast<int>(type);
    }
}

}  // namespace
