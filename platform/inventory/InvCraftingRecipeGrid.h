#pragma once

#include <cstdint>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/inventory/InvCallbackList.h"
#include "platform/ui/EventInterfaces.h"

namespace engine {

class InvCraftingRecipe;
class InvCrafter;

// One box of the crafting menu's recipe grid: the recipe it holds (or none) and the parent
// object that hides it. A click or a submit on it chooses its recipe for crafting; when the
// parent carries the framework's button (the control a gamepad moves to), its selection and
// submit do the same as the box's own.
// Field "parent" (path; default the box's own parent object).
class InvCraftingRecipeBox : public Component, public ui::IPointerClickHandler, public ui::ISubmitHandler {
public:
    const InvCraftingRecipe* Recipe() const { return recipe_; }
    void SetRecipe(const InvCraftingRecipe* recipe) { recipe_ = recipe; }
    GameObject* Parent() const;

    // Selecting a box that holds a recipe lets the grid's bridge act (scroll it into view).
    void Select();
    // Hands the box's recipe to the crafting menu above the grid; false for an empty box.
    bool Choose();

    void OnPointerClick(ui::PointerEventData& eventData) override;
    void OnSubmit(ui::BaseEventData& eventData) override;

    void Configure(const ConfigNode& fields) override;
    void Start() override;

private:
    const InvCraftingRecipe* recipe_ = nullptr;
    Ref<GameObject> parent_;
    bool wired_ = false;
};

// The recipe grid of the crafting menu: its boxes (in child order) hold a crafter's recipes in
// the crafter's order from the first box on.
class InvCraftingRecipeGrid : public Component {
public:
    std::vector<InvCraftingRecipeBox*> Boxes() const;
    // Fills the boxes with the crafter's recipes; boxes beyond them hold none.
    void Draw(const InvCrafter* crafter);

    // Box i shows when it holds a recipe and recipesToShow[i] is true (a missing flag is
    // false); every other box hides. Then RecipeBoxesDrawn is raised. count is not read.
    void HideEmptySlotsAndSlotsWithNotLearnedItems(int32_t count, const std::vector<bool>& recipesToShow);
    InvCallbackList<> RecipeBoxesDrawn;

    // A box of this grid was selected: it becomes the current one.
    void OnBoxSelected(InvCraftingRecipeBox& box);
    // The index among Boxes() of the box selected last, -1 before any (or after a draw).
    int32_t CurrentIndex() const { return currentIndex_; }
    // The box at an index of Boxes(), or none.
    InvCraftingRecipeBox* BoxAt(int32_t index) const;

private:
    int32_t currentIndex_ = -1;
};

}  // namespace engine
