#include "platform/inventory/InvCraftingMenu.h"

#include "platform/engine/ConfigNode.h"
#include "platform/engine/Content.h"
#include "platform/engine/GameObject.h"
#include "platform/inventory/IUINavigationUpdater.h"
#include "platform/inventory/InvConfirmCancelPanel.h"
#include "platform/inventory/InvCraftingRecipeGrid.h"

namespace engine {

void InvCraftingMenu::Configure(const ConfigNode& fields) {
    InvDisplayPanel::Configure(fields);
    fields.Reference("m_QuantityPickerPanel", m_QuantityPickerPanel);
    fields.Reference("recipeGrid", recipeGrid_);
}

InvCraftingRecipeGrid* InvCraftingMenu::RecipeGrid() const {
    if (InvCraftingRecipeGrid* grid = recipeGrid_.get()) return grid;
    return GetComponentInChildren<InvCraftingRecipeGrid>(true);
}

void InvCraftingMenu::ConfirmCraftItem() {
    InvConfirmCancelPanel* panel = m_QuantityPickerPanel.get();
    if (panel && panel->IsOpen()) panel->Confirm();
}

void InvCraftingMenu::CancelCraftItem() {
    InvConfirmCancelPanel* panel = m_QuantityPickerPanel.get();
    if (panel && panel->IsOpen()) panel->Cancel();
}

void InvCraftingMenu::QuantityPickerChange(float value) {
    if (InvConfirmCancelPanel* panel = m_QuantityPickerPanel.get()) panel->QuantityPickerChange(value);
}

void InvCraftingMenu::UpdateNavigation() {
    if (auto* navigation = gameObject().GetComponent<BrindleMark::Navigation::IUINavigationUpdater>())
        navigation->UpdateUINavigation(nullptr);
}

HOLLOWMERE_REGISTER_COMPONENT(InvCraftingMenu)

}  // namespace engine
