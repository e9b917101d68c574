#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"

namespace engine {
class GameObject;
class InvActionButton;
class InvCraftingRecipe;
class InvCrafter;
class InvInventory;
class InvItemDefinition;
class InvItemInfo;
}  // namespace engine

namespace BrindleMark::Navigation {
class ICookingMenuNavigation;
}

namespace BrindleMark::Cooking {

class CookingRecipesDrawer;

// The cooking screen's logic for the station it is bound to: the station's pot and recipes,
// which recipes use each ingredient, cooking what the pot holds and filling the pot from a
// recipe. Content fields (paths): "cookButton", "cookingRecepiesDrawer", "openedRecepiesParent",
// "cookingMenuNavigation" (a component implementing ICookingMenuNavigation; default the one on
// this object); "nastyFoodRecipe" (recipe name): what any pot that matches no recipe cooks.
class CookingManager : public engine::Component {
public:
    engine::Ref<engine::InvActionButton> cookButton;
    engine::Ref<CookingRecipesDrawer> cookingRecepiesDrawer;
    engine::Ref<engine::GameObject> openedRecepiesParent;
    engine::Ref<engine::Component> cookingMenuNavigation;
    const engine::InvCraftingRecipe* nastyFoodRecipe = nullptr;
    // The player's inventory unless set before the first frame.
    engine::Ref<engine::InvInventory> playerInventory;

    // Binds the screen to a station before its menu opens.
    void Init(engine::InvInventory* cookingInventory, engine::InvCrafter* crafter);
    // The menu opened: takes the bound station's recipes afresh and draws them.
    void CookingActive();
    // The menu closed; what was built on opening stays until the next one.
    void CookingInactive();

    // Cooks what the pot holds into the player's inventory; a product that does not fit whole
    // leaves everything as it was.
    void StartCooking();
    // Fills the pot from the player's inventory with the recipe's ingredients, first returning
    // what the pot holds; all or nothing at each step.
    void CookingRecipeUIClicked(const engine::InvCraftingRecipe& recipe);
    // The recipe whose ingredient kinds are exactly the pot's (amounts ignored), the earlier one
    // on a tie; the nasty food for any other non-empty pot; none for an empty pot.
    const engine::InvCraftingRecipe* HasRecipeForProducts(const std::vector<engine::InvItemInfo>& allItemInfos) const;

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

    void Configure(const engine::ConfigNode& fields) override;
    void Awake() override;
    void Start() override;

private:
    void SetUp();
    void Draw(bool centerOnLastRecipe);
    Navigation::ICookingMenuNavigation* MenuNavigation() const;
    bool ReturnPotToPlayer();
    bool MoveIngredientsToPot(const engine::InvCraftingRecipe& recipe);

    engine::Ref<engine::InvInventory> cookingInventory;
    engine::Ref<engine::InvCrafter> crafter;
    std::vector<const engine::InvCraftingRecipe*> recipies;
    std::map<const engine::InvItemDefinition*, std::vector<const engine::InvCraftingRecipe*>> ingredientsDictionary;
    std::string nastyFoodRecipeName_;
    bool cookButtonWired_ = false;
};

}  // namespace BrindleMark::Cooking
