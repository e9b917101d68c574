#pragma once

#include "platform/engine/Object.h"
#include "platform/inventory/InvDisplayPanel.h"

namespace engine {

class InvConfirmCancelPanel;
class InvCraftingRecipeGrid;

// The crafting screen: the recipe grid and the picker of a craft. Fields (beside the
// panel's): "m_QuantityPickerPanel", "recipeGrid" (paths; the grid defaults to the one under
// this object).
class InvCraftingMenu : public InvDisplayPanel {
public:
    virtual void ConfirmCraftItem();
    virtual void CancelCraftItem();
    virtual void QuantityPickerChange(float value);
    // Rebuilds the gamepad links through the menu's navigation updater.
    void UpdateNavigation();
    InvCraftingRecipeGrid* RecipeGrid() const;

    Ref<InvConfirmCancelPanel> m_QuantityPickerPanel;

    void Configure(const ConfigNode& fields) override;

private:
    Ref<InvCraftingRecipeGrid> recipeGrid_;
};

}  // namespace engine
