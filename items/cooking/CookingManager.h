#pragma once

#include <map>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"

namespace engine {
class InvCraftingRecipe;
class InvCrafter;
class InvInventory;
class InvItemDefinition;
}  // namespace engine

namespace BrindleMark::Cooking {

// The cooking screen's logic for the station it is bound to: the station's pot and recipes,
// and which recipes use each ingredient.
class CookingManager : public engine::Component {
public:
    // Binds the screen to a station before its menu opens.
    void Init(engine::InvInventory* cookingInventory, engine::InvCrafter* crafter);
    // The menu opened: takes the bound station's recipes afresh.
    void CookingActive();
    // The menu closed; what was built on opening stays until the next one.
    void CookingInactive();

    engine::InvInventory* CookingInventory() const { return cookingInventory.get(); }
    engine::InvCrafter* Crafter() const { return crafter.get(); }
    const std::vector<const engine::InvCraftingRecipe*>& Recipies() const { return recipies; }
    // The recipes with this ingredient, in the crafter's order; empty for none.
    const std::vector<const engine::InvCraftingRecipe*>& RecipesUsing(
        const engine::InvItemDefinition* ingredient) const;

private:
    engine::Ref<engine::InvInventory> cookingInventory;
    engine::Ref<engine::InvCrafter> crafter;
    std::vector<const engine::InvCraftingRecipe*> recipies;
    std::map<const engine::InvItemDefinition*, std::vector<const engine::InvCraftingRecipe*>> ingredientsDictionary;
};

}  // namespace BrindleMark::Cooking
