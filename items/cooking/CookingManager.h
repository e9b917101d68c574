#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"

namespace engine {
class InvCraftingRecipe;
class InvCrafter;
class InvInventory;
class InvItemDefinition;
class InvItemInfo;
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

    // The cooking-skill bonus of a product of amount units: an info of amount + 1 when the roll
    // grants the extra unit and the inventory's main collection takes all of them; else none.
    static std::optional<engine::InvItemInfo> AdditionalResultItemDueToPlayerSkill(
        const engine::InvInventory& inventoryToAddTo, const engine::InvItemDefinition& itemDefinition, int32_t amount);
    // minAmount plus one for each extra unit whose roll succeeds at the player's Cooking level.
    static int32_t GetQuantityOfCookedItems(int32_t minAmount, int32_t maxAmount);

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
