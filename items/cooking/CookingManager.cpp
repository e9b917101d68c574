#include "items/cooking/CookingManager.h"

#include "platform/engine/Content.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/inventory/InvCrafter.h"
#include "platform/inventory/InvCraftingRecipe.h"
#include "platform/inventory/InvInventory.h"

namespace BrindleMark::Cooking {

void CookingManager::Init(engine::InvInventory* cookingInventory_, engine::InvCrafter* crafter_) {
    cookingInventory = cookingInventory_;
    crafter = crafter_;
}

void CookingManager::CookingActive() {
    recipies.clear();
    ingredientsDictionary.clear();
    engine::InvCrafter* station = crafter.get();
    if (!station) {
        engine::Log::Error("The cooking screen on " + gameObject().name() + " opened without a station's recipes");
        return;
    }
    recipies = station->Recipes();
    for (const engine::InvCraftingRecipe* recipe : recipies)
        for (const engine::InvItemAmount& ingredient : recipe->Ingredients())
            if (const engine::InvItemDefinition* definition = ingredient.Definition())
                ingredientsDictionary[definition].push_back(recipe);
}

void CookingManager::CookingInactive() {}

const std::vector<const engine::InvCraftingRecipe*>& CookingManager::RecipesUsing(
    const engine::InvItemDefinition* ingredient) const {
    static const std::vector<const engine::InvCraftingRecipe*> none;
    const auto found = ingredientsDictionary.find(ingredient);
    return found == ingredientsDictionary.end() ? none : found->second;
}

HOLLOWMERE_REGISTER_COMPONENT(CookingManager)

}  // namespace BrindleMark::Cooking
