/*
 * Turns a list of recipes into pooled rows and passes them to the scroll view. Draw first releases
 * the previous rows, then acquires one for each non-null recipe and fills it through
 * CookingRecipeUI::Init. The drawer's own Init should come before Draw, since the rows take their
 * controller and parent from it.
 */
#include "items/cooking/CookingRecipesDrawer.h"

#include "core/pool/ObjectPoolManager.h"
#include "core/ui/SnapToScrollView.h"
#include "items/cooking/CookingManager.h"
#include "items/cooking/CookingRecipeUI.h"
#include "items/recipes/CraftingRecipeManager.h"
#include "platform/engine/Content.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/inventory/InvCraftingRecipe.h"

namespace BrindleMark::Cooking {

void CookingRecipesDrawer::Configure(const engine::ConfigNode& fields) {
    cookingRecipeUIItem = fields.String("cookingRecipeUIItem", cookingRecipeUIItem);
    fields.Reference("snapRecipiesToScrollView", snapRecipiesToScrollView);
}

void CookingRecipesDrawer::Init(CookingManager* controller_, engine::GameObject* openedRecepiesParent_) {
    controller = controller_;
    openedRecepiesParent = openedRecepiesParent_;
}

void CookingRecipesDrawer::ClearRecipesUI() {
    for (const engine::Ref<engine::GameObject>& row : cookingRecipes)
        if (row) ObjectPoolManager::Instance().Release(row);
    cookingRecipes.clear();
}

void CookingRecipesDrawer::Draw(const std::vector<const engine::InvCraftingRecipe*>& recipies,
                                bool centerOnLastRecipe) {
    // If Acquire throws, drawing ends at that recipe; the rows already listed stay in
    // cookingRecipes, so they are still shown and the next clear releases them.
    try {
        ClearRecipesUI();
        const CraftingRecipeManager* book = CraftingRecipeManager::Instance();
        for (const engine::InvCraftingRecipe* recipe : recipies) {
            if (!recipe) continue;
            engine::GameObject* row =
                ObjectPoolManager::Instance().Acquire(engine::ObjectTemplate(cookingRecipeUIItem));
            if (!row) continue;
            if (openedRecepiesParent) row->SetParent(openedRecepiesParent.get(), false);
            row->transform().SetLocalScale({1, 1, 1});
            // Without a recipe book every recipe is drawn open; with one, a recipe is closed while
            // its default output must still be learned.
            const bool opened = !book || !book->CheckIfItemDefinitionCraftingMustBeLearned(recipe->DefaultOutput());
            if (CookingRecipeUI* ui = row->GetComponent<CookingRecipeUI>())
                ui->Init(controller.get(), recipe, opened, snapRecipiesToScrollView.get());
            else
                engine::Log::Error(gameObject().name() + ": the row template \"" + cookingRecipeUIItem +
                                   "\" has no CookingRecipeUI");
            // A row lacking the UI component is listed too, so that it also goes back to the pool.
            cookingRecipes.emplace_back(row);
        }
    } catch (const engine::ObjectPoolException& error) {
        engine::Log::Error(gameObject().name() + ": the recipe rows cannot be drawn (" + error.what() + ")");
    }
    // Kept outside the try so the scroll view gets the current list even when it is partial or
    // empty, not the released rows.
    if (snapRecipiesToScrollView) snapRecipiesToScrollView->Init(cookingRecipes, centerOnLastRecipe);
}

HOLLOWMERE_REGISTER_COMPONENT(CookingRecipesDrawer)

}  // namespace BrindleMark::Cooking
