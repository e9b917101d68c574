/*
 * Turns a chosen recipe into a finished craft. ChooseRecipe checks that a station and a client are
 * bound, works out how many can be made and opens the picker panel; the panel's confirm callback
 * then calls Craft, which runs the crafter and raises OnCraftResult. Bind has to come first, or
 * every choice is refused. The station, client and panel are held through Refs that are read again
 * at each step and may come back null.
 */
#include "platform/inventory/InvCraftingMenu.h"

#include <algorithm>

#include "platform/engine/Concat.h"
#include "platform/engine/ConfigNode.h"
#include "platform/engine/Content.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/inventory/IUINavigationUpdater.h"
#include "platform/inventory/InvConfirmCancelPanel.h"
#include "platform/inventory/InvCrafter.h"
#include "platform/inventory/InvCraftingRecipe.h"
#include "platform/inventory/InvCraftingRecipeGrid.h"
#include "platform/inventory/InvInventory.h"
#include "platform/inventory/InvItem.h"
#include "platform/inventory/InvQuantityPicker.h"

namespace engine {

void InvCraftingMenu::Configure(const ConfigNode& fields) {
    InvDisplayPanel::Configure(fields);
    fields.Reference("m_QuantityPickerPanel", m_QuantityPickerPanel);
    fields.Reference("recipeGrid", recipeGrid_);
}

InvCraftingRecipeGrid* InvCraftingMenu::RecipeGrid() const {
    if (InvCraftingRecipeGrid* grid = recipeGrid_.get()) return grid;
    // The grid found here is not stored, so each call without a configured grid searches the
    // children again.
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

void InvCraftingMenu::Bind(InvCrafter* crafter, InvInventory* client) {
    // A picker still waiting belongs to the station bound before.
    if (InvConfirmCancelPanel* panel = m_QuantityPickerPanel.get(); panel && panel->IsOpen()) panel->Cancel();
    crafter_ = crafter;
    client_ = client;
}

// Counts up until CanCraft refuses the next quantity. With 7 of an item and a recipe that takes 2,
// the tries for 1, 2 and 3 pass, the one for 4 needs 8 and fails, and the result is 3. This can
// take up to 99 checks per call.
int32_t InvCraftingMenu::CraftableQuantity(const InvCraftingRecipe& recipe) const {
    const InvCrafter* crafter = crafter_.get();
    const InvInventory* client = client_.get();
    if (!crafter || !client) return 0;
    int32_t quantity = 0;
    while (quantity < kMaxPickedQuantity && crafter->CanCraft(recipe, *client, quantity + 1)) ++quantity;
    return quantity;
}

bool InvCraftingMenu::ChooseRecipe(const InvCraftingRecipe& recipe) {
    InvCrafter* crafter = crafter_.get();
    if (!crafter || !client_) {
        Log::Error(
            Concat("The crafting menu on '", gameObject().name(), "' has no station to craft ", recipe.name(), " at"));
        return false;
    }
    const auto& recipes = crafter->Recipes();
    // Compared by address, so a recipe of the same name that this station does not hold is
    // refused.
    if (std::find(recipes.begin(), recipes.end(), &recipe) == recipes.end()) {
        Log::Error(Concat("The crafting station has no recipe ", recipe.name()));
        return false;
    }
    const int32_t most = CraftableQuantity(recipe);
    if (most < 1) {
        // The crafter is not run here; the result is built by hand with the message it would give,
        // so listeners handle both failures alike.
        InvCraftingResult missing;
        missing.message = InvCrafter::kMissingIngredients;
        Log::Info(Concat("Crafting screen: ", recipe.name(), " needs more than the bag holds"));
        OnCraftResult.Invoke(recipe, missing);
        return false;
    }
    InvConfirmCancelPanel* panel = m_QuantityPickerPanel.get();
    if (!panel) {
        Craft(recipe, 1);
        return true;
    }
    if (InvQuantityPicker* picker = panel->QuantityPicker()) {
        // Set anew for each question, so limits and quantity left from the previous recipe do not
        // carry over.
        picker->SetRange(1, most);
        picker->SetQuantity(1);
    }
    Log::Info(Concat("Crafting screen: ", recipe.name(), ", up to ", most));
    // The menu may be gone by the time the player answers, so the callback holds a Ref and checks
    // it. The recipe is captured as a plain pointer and must stay alive until then.
    const Ref<InvCraftingMenu> self(this);
    const InvCraftingRecipe* chosen = &recipe;
    panel->Open([self, chosen] {
        InvCraftingMenu* menu = self.get();
        if (!menu) return;
        InvConfirmCancelPanel* picking = menu->m_QuantityPickerPanel.get();
        InvQuantityPicker* picker = picking ? picking->QuantityPicker() : nullptr;
        // The quantity is read at confirm time, after the player's last step. The panel has
        // already closed itself by then.
        menu->Craft(*chosen, picker ? picker->Quantity() : 1);
    });
    return true;
}

// The crafter checks the ingredients again, so items lost while the picker was open lead to a
// failed result, not a short craft. If the station or client has gone, this returns without
// raising a result.
void InvCraftingMenu::Craft(const InvCraftingRecipe& recipe, int32_t quantity) {
    InvCrafter* crafter = crafter_.get();
    InvInventory* client = client_.get();
    if (!crafter || !client) return;
    const InvCraftingResult result = crafter->Craft(recipe, *client, quantity);
    if (result.success) {
        for (const InvItemInfo& made : result.output)
            if (made.Item()) Log::Info(Concat("Crafted ", made.Item()->name(), " x", made.Amount()));
    } else {
        Log::Info(Concat("Crafting ", recipe.name(), " x", quantity, " failed: ", result.message));
    }
    OnCraftResult.Invoke(recipe, result);
}

HOLLOWMERE_REGISTER_COMPONENT(InvCraftingMenu)

}  // namespace engine
