#pragma once

#include <cstdint>

#include "platform/engine/Object.h"
#include "platform/inventory/InvCallbackList.h"
#include "platform/inventory/InvDisplayPanel.h"

namespace engine {

class InvConfirmCancelPanel;
class InvCrafter;
class InvCraftingRecipe;
class InvCraftingRecipeGrid;
class InvInventory;
struct InvCraftingResult;

// The crafting screen: the recipe grid and the picker of a craft. Fields (beside the
// panel's): "m_QuantityPickerPanel", "recipeGrid" (paths; the grid defaults to the one under
// this object).
class InvCraftingMenu : public InvDisplayPanel {
public:
    // The most one craft may ask for through the picker.
    static constexpr int32_t kMaxPickedQuantity = 99;

    virtual void ConfirmCraftItem();
    virtual void CancelCraftItem();
    virtual void QuantityPickerChange(float value);
    // Rebuilds the gamepad links through the menu's navigation updater.
    void UpdateNavigation();
    InvCraftingRecipeGrid* RecipeGrid() const;

    // The station whose recipes the grid shows and the inventory crafted from and into; the
    // opener sets them when it opens the menu.
    void Bind(InvCrafter* crafter, InvInventory* client);
    InvCrafter* Crafter() const { return crafter_.get(); }
    InvInventory* Client() const { return client_.get(); }

    // How many of the recipe the client's items make, at most kMaxPickedQuantity.
    int32_t CraftableQuantity(const InvCraftingRecipe& recipe) const;
    // A recipe box was chosen. When the client can make at least one, the picker opens from 1
    // to as many as it can make and its confirm crafts the picked quantity (without a picker,
    // one is crafted at once); otherwise the failed result is raised and nothing opens.
    // False when nothing opened or crafted.
    bool ChooseRecipe(const InvCraftingRecipe& recipe);
    // Every answer of a craft asked for through this menu, failures included.
    InvCallbackList<const InvCraftingRecipe&, const InvCraftingResult&> OnCraftResult;

    Ref<InvConfirmCancelPanel> m_QuantityPickerPanel;

    void Configure(const ConfigNode& fields) override;

private:
    void Craft(const InvCraftingRecipe& recipe, int32_t quantity);

    Ref<InvCraftingRecipeGrid> recipeGrid_;
    Ref<InvCrafter> crafter_;
    Ref<InvInventory> client_;
};

}  // namespace engine
