/*
 * Ties a crafting station to the shared crafting menu. Start binds the opener to the player's
 * inventory and the menu, and subscribes to the menu's craft results; OnDestroy drops that
 * subscription. Interact opens the menu, works out which recipes may be shown and has the recipe
 * grid drawn with the rest hidden.
 */
#include "world/interactables/CraftingItemInteractable.h"

#include "core/constants/Attributes.h"
#include "core/constants/Constants.h"
#include "core/text/TextCatalogManager.h"
#include "items/recipes/CraftingRecipeManager.h"
#include "menus/states/MenuLocator.h"
#include "platform/engine/Content.h"
#include "platform/engine/GameObject.h"
#include "platform/inventory/InvCrafter.h"
#include "platform/inventory/InvCraftingMenu.h"
#include "platform/inventory/InvCraftingRecipe.h"
#include "platform/inventory/InvCraftingRecipeGrid.h"
#include "platform/inventory/InvDisplayPanel.h"
#include "platform/inventory/InvInventoryGrid.h"
#include "platform/inventory/InvItem.h"
#include "platform/inventory/InvMenuOpener.h"
#include "world/interactables/InteractableServices.h"

namespace {
// Without a recipe book nothing is learned, so a must-learn output stays hidden.
bool MustBeLearned(const engine::InvItemAmounts& amounts) {
    if (const CraftingRecipeManager* book = CraftingRecipeManager::Instance())
        return book->CheckIfItemDefinitionCraftingMustBeLearned(amounts);
    // One flagged output is enough to hide the recipe. Entries without an item are skipped, and an
    // empty list needs no learning.
    for (const engine::InvItemAmount& amount : amounts)
        if (amount.item &&
            amount.item->GetAttributeValue<bool>(BrindleMark::Attributes::CraftingItemMustBeLearned_Bool, false))
            return true;
    return false;
}

// The text key telling the player why a craft failed; empty for a failure the player cannot mend.
std::string_view FailureText(const engine::InvCraftingResult& result) {
    if (result.message == engine::InvCrafter::kMissingIngredients) return "Message_UDontHaveAllItemToCraft";
    if (result.message == engine::InvCrafter::kInventoryFull) return BrindleMark::Constants::ErrorFullInventory;
    return {};
}
}  // namespace

void CraftingItemInteractable::Start() {
    craftingMenuOpener = GetComponent<engine::InvMenuOpener>();
    crafter = GetComponent<engine::InvCrafter>();
    // Without an opener the station stays unlinked from the menu, so it reports no failed crafts
    // either.
    if (!craftingMenuOpener) return;
    if (auto* inventory = interactables::PlayerInventory()) craftingMenuOpener->SetClientInventory(inventory);
    auto* locator = BrindleMark::Menu::MenuLocator::Instance();
    if (engine::IsAlive(locator) && locator->craftingMenu) {
        craftingMenuOpener->SetMenu(locator->craftingMenu.get());
        craftingGrid = locator->craftingMenu->GetComponentInChildren<engine::InvInventoryGrid>(true);
        menu_ = locator->craftingMenu.get();
        resultHandle_ =
            menu_->OnCraftResult.Add([this](const engine::InvCraftingRecipe&, const engine::InvCraftingResult& result) {
                // The menu is shared, so this handler can hear crafts made at another station.
                // Comparing crafters leaves the message to the station whose recipes the menu
                // holds.
                if (result.success || !crafter || menu_->Crafter() != crafter.get()) return;
                if (const std::string_view key = FailureText(result); !key.empty())
                    interactables::WriteMessage(BrindleMark::TextCatalog::Manager::GetText(key));
            });
    }
}

void CraftingItemInteractable::OnDestroy() {
    // The handler captures this, so it must leave the menu before the station goes. menu_ is null
    // when Start never subscribed.
    if (engine::InvCraftingMenu* menu = menu_.get()) menu->OnCraftResult.Remove(resultHandle_);
    resultHandle_ = 0;
    ItemInteractableWithTriggerSensor::OnDestroy();
}

void CraftingItemInteractable::Interact() {
    if (!IconShown()) return;
    if (craftingMenuOpener) craftingMenuOpener->Open();
    interactables::RequestMenu(BrindleMark::Menu::Menu::Crafting);
    recipeShownFlags_.clear();
    // A null recipe still gets a flag, false, to keep the flags lined up with the crafter's
    // recipes. For a plain recipe, a must-learn one and a null one the flags are true, false,
    // false, and the count passed to the grid is 3.
    if (crafter)
        for (const engine::InvCraftingRecipe* recipe : crafter->Recipes())
            recipeShownFlags_.push_back(recipe && !MustBeLearned(recipe->DefaultOutput()));
    auto* locator = BrindleMark::Menu::MenuLocator::Instance();
    if (engine::IsAlive(locator) && locator->craftingMenu)
        if (engine::InvCraftingRecipeGrid* grid = locator->craftingMenu->RecipeGrid()) {
            // Drawing comes first so that the hiding acts on this crafter's slots and not on ones
            // left from another station.
            grid->Draw(crafter.get());
            grid->HideEmptySlotsAndSlotsWithNotLearnedItems(static_cast<int32_t>(recipeShownFlags_.size()),
                                                            recipeShownFlags_);
        }
    SetVibration(kVibrationLevel, kVibrationSeconds);
}

HOLLOWMERE_REGISTER_COMPONENT(CraftingItemInteractable)
