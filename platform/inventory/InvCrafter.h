#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/inventory/InvCraftingRecipe.h"
#include "platform/inventory/InvItemInfo.h"

namespace engine {

class InvInventory;

struct InvCraftingResult {
    bool success = false;
    std::string message;
    // What was added to the inventory.
    std::vector<InvItemInfo> output;
};

// Crafts its recipes (in authored order) from an inventory's items into its main collection.
// A craft is all or nothing: ingredients are only taken when the whole output fits, and a
// failure changes nothing. A successful craft raises
// "InventoryGameObject_OnCraft_CraftingRecipe_CraftingResult" on the inventory's game object
// with (const InvCraftingRecipe*, InvCraftingResult).
// Configured fields: "recipes": [recipe names], "craftingCategories": [the kinds of crafting it
// does, by name].
class InvCrafter : public Component {
public:
    static constexpr const char* kMissingIngredients = "Missing ingredients";
    static constexpr const char* kInventoryFull = "Not enough space in the inventory";
    static constexpr const char* kInvalidQuantity = "Invalid quantity";
    static constexpr const char* kUnknownRecipe = "Unknown recipe";

    const std::vector<const InvCraftingRecipe*>& Recipes() const { return recipes_; }
    void AddRecipe(const InvCraftingRecipe& recipe);
    void RemoveRecipe(const InvCraftingRecipe& recipe);
    void ClearRecipes() { recipes_.clear(); }
    const InvCraftingRecipe* GetRecipe(std::string_view name) const;

    const std::vector<std::string>& CraftingCategories() const { return craftingCategories_; }
    bool HasCraftingCategory(std::string_view category) const;
    void SetCraftingCategories(std::vector<std::string> categories) { craftingCategories_ = std::move(categories); }

    bool CanCraft(const InvCraftingRecipe& recipe, const InvInventory& inventory, int32_t quantity = 1) const;
    InvCraftingResult Craft(const InvCraftingRecipe& recipe, InvInventory& inventory, int32_t quantity = 1);

    void Configure(const ConfigNode& fields) override;

private:
    std::vector<const InvCraftingRecipe*> recipes_;
    std::vector<std::string> craftingCategories_;
};

}  // namespace engine
