/*
 * Fills one row of the recipe list and turns input on its button into calls on the cooking
 * manager. Init resets the ingredient slots and plus signs, draws the recipe open or closed, then
 * stores the controller and recipe that the button callbacks read. Submitting hands the stored
 * recipe to the manager, while selecting tells the scroll view which row to follow. Rows come from
 * a pool, so Init may run repeatedly on one object; OnDisable drops the listeners and only another
 * Init attaches them again.
 */
#include "items/cooking/CookingRecipeUI.h"

#include <string_view>

#include "core/text/TextCatalogManager.h"
#include "core/ui/SnapToScrollView.h"
#include "items/cooking/CookingManager.h"
#include "platform/engine/Content.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/inventory/InvActionButton.h"
#include "platform/inventory/InvCraftingRecipe.h"
#include "platform/inventory/InvItemView.h"
#include "platform/inventory/InvRegistry.h"
#include "platform/ui/TextLabel.h"

namespace BrindleMark::Cooking {

void CookingRecipeUI::Configure(const engine::ConfigNode& fields) {
    fields.Reference("recipeHeaderItemView", recipeHeaderItemView);
    fields.Reference("headerText", headerText);
    fields.ReferenceList("ingredientItemVeiws", ingredientItemVeiws);
    fields.ReferenceList("plusGameobjects", plusGameobjects);
    fields.Reference("resultItemVeiw", resultItemVeiw);
    fields.Reference("actionButton", actionButton);
}

void CookingRecipeUI::Awake() {
    if (!actionButton) actionButton = GetComponent<engine::InvActionButton>();
}

// FillInfoForRecipe only switches parts on, so without this a row that last showed four
// ingredients would keep the extra views when reused for two.
void CookingRecipeUI::HideAllConstituents() {
    for (const auto& plus : plusGameobjects)
        if (plus) plus->SetActive(false);
    for (const auto& view : ingredientItemVeiws)
        if (view) view->gameObject().SetActive(false);
}

void CookingRecipeUI::Init(CookingManager* controller_, const engine::InvCraftingRecipe* recipe_, bool opened,
                           SnapToScrollView* snapToScrollView_) {
    HideAllConstituents();
    if (recipe_) FillInfoForRecipe(*recipe_, opened);
    snapToScrollView = snapToScrollView_;
    controller = controller_;
    recipe = recipe_;
    if (!actionButton) return;
    // Init may run again without an OnDisable in between; dropping the old pair first keeps one
    // selection from notifying the scroll view twice.
    Unsubscribe();
    selectListener_ = actionButton->onSelect.AddListener([this] { GameobjectSelectedScrollViewNotifier(); });
    actionButton->onSubmit().RemoveAllListeners();
    submitListener_ = actionButton->onSubmit().AddListener([this] { PlayerClickedOnRecipeUI(); });
}

void CookingRecipeUI::FillInfoForRecipe(const engine::InvCraftingRecipe& recipe_, bool opened) {
    const engine::InvItemAmounts& ingredients = recipe_.Ingredients();
    if (ingredients.size() > ingredientItemVeiws.size()) engine::Log::Error("No slots for drawing recipe");
    // Stops at the shorter list: five ingredients in a row with three views log the error and show
    // the first three.
    for (size_t i = 0; i < ingredients.size() && i < ingredientItemVeiws.size(); ++i) {
        engine::InvItemView* view = ingredientItemVeiws[i].get();
        if (!view) continue;
        view->gameObject().SetActive(true);
        const engine::InvItemDefinition* definition = ingredients[i].Definition();
        // A closed recipe still switches on one view per ingredient but leaves it empty, so the
        // player sees how many there are, not which.
        if (opened && definition)
            view->SetValue(engine::InvRegistry::CreateItemInfo(*definition, ingredients[i].amount));
        else
            view->SetValue(engine::InvItemInfo::None());
    }
    // Three ingredients light pluses 0 and 1. Adding to i instead of subtracting from the unsigned
    // size keeps an empty ingredient list from wrapping round.
    for (size_t i = 0; i + 1 < ingredients.size() && i < plusGameobjects.size(); ++i)
        if (plusGameobjects[i]) plusGameobjects[i]->SetActive(true);
    const engine::InvItemAmount output = recipe_.MainOutput();
    const engine::InvItemDefinition* product = output.Definition();
    if (output.IsEmpty() || !product) {
        engine::Log::Error("No output for " + recipe_.name() + " recipe");
        return;
    }
    if (opened) {
        const engine::InvItemInfo info = engine::InvRegistry::CreateItemInfo(*product, output.amount);
        if (recipeHeaderItemView) recipeHeaderItemView->SetValue(info);
        if (resultItemVeiw) resultItemVeiw->SetValue(info);
    } else {
        if (headerText) headerText->SetText(TextCatalog::Manager::GetText(std::string_view(UnknownRecipe)));
        if (resultItemVeiw) resultItemVeiw->SetValue(engine::InvItemInfo::None());
    }
}

void CookingRecipeUI::PlayerClickedOnRecipeUI() {
    if (controller && recipe) controller->CookingRecipeUIClicked(*recipe);
}

void CookingRecipeUI::GameobjectSelectedScrollViewNotifier() {
    if (snapToScrollView) snapToScrollView->UpdateScrollView(&gameObject());
}

void CookingRecipeUI::Unsubscribe() {
    if (!actionButton) return;
    if (selectListener_) actionButton->onSelect.RemoveListener(selectListener_);
    if (submitListener_) actionButton->onSubmit().RemoveListener(submitListener_);
    // Zero marks "not attached", which makes a second call harmless.
    selectListener_ = submitListener_ = 0;
}

void CookingRecipeUI::OnDisable() {
    Unsubscribe();
}

HOLLOWMERE_REGISTER_COMPONENT(CookingRecipeUI)

}  // namespace BrindleMark::Cooking
