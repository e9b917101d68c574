/*
 * Crafts by changing the inventory and rolling back if the output does not fit. Craft first checks
 * the quantity, the ingredients and the output amounts without touching anything, then removes the
 * ingredients, adds the outputs and undoes both steps when one output falls short. Recipes are
 * held as plain pointers and told apart by address, so they must outlive the crafter's list.
 */
#include "platform/inventory/InvCrafter.h"

#include <algorithm>
#include <cstdint>

#include "platform/engine/Content.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/inventory/InvEventBus.h"
#include "platform/inventory/InvInventory.h"
#include "platform/inventory/InvItem.h"
#include "platform/inventory/InvRegistry.h"

namespace engine {

namespace {

// Large quantities would overflow the ingredient counts.
constexpr int32_t kMaxQuantity = 10000;

// amount x quantity, or -1 when it does not fit an int32.
int32_t Scaled(int32_t amount, int32_t quantity) {
    // Multiplied in 64 bits so the overflow can be seen: 300000 x 10000 is 3000000000, above
    // INT32_MAX, and gives -1. A negative amount gives -1 too.
    const int64_t n = static_cast<int64_t>(amount) * quantity;
    return n > INT32_MAX || n < 0 ? -1 : static_cast<int32_t>(n);
}

}  // namespace

void InvCrafter::AddRecipe(const InvCraftingRecipe& recipe) {
    if (std::find(recipes_.begin(), recipes_.end(), &recipe) == recipes_.end()) recipes_.push_back(&recipe);
}

void InvCrafter::RemoveRecipe(const InvCraftingRecipe& recipe) {
    std::erase(recipes_, &recipe);
}

// The first match in list order wins; null when no recipe has the name.
const InvCraftingRecipe* InvCrafter::GetRecipe(std::string_view name) const {
    for (const InvCraftingRecipe* r : recipes_)
        if (r->name() == name) return r;
    return nullptr;
}

// An ingredient without an item, or one whose scaled amount does not fit, makes the recipe
// uncraftable. Craft relies on this when it dereferences each ingredient's item unchecked.
bool InvCrafter::CanCraft(const InvCraftingRecipe& recipe, const InvInventory& inventory, int32_t quantity) const {
    if (quantity < 1 || quantity > kMaxQuantity) return false;
    for (const InvItemAmount& ingredient : recipe.Ingredients()) {
        const int32_t needed = Scaled(ingredient.amount, quantity);
        if (!ingredient.item || needed < 0) return false;
        if (!inventory.HasItem(ingredient.item->GetItemDefinition(), needed)) return false;
    }
    return true;
}

InvCraftingResult InvCrafter::Craft(const InvCraftingRecipe& recipe, InvInventory& inventory, int32_t quantity) {
    InvCraftingResult result;
    if (quantity < 1 || quantity > kMaxQuantity) {
        result.message = kInvalidQuantity;
        return result;
    }
    if (!CanCraft(recipe, inventory, quantity)) {
        result.message = kMissingIngredients;
        return result;
    }
    // Checked before anything is removed, so a bad output entry is refused with the inventory
    // untouched.
    for (const InvItemAmount& out : recipe.DefaultOutput()) {
        if (!out.item || Scaled(out.amount, quantity) < 0) {
            result.message = kInvalidQuantity;
            return result;
        }
    }
    std::vector<std::pair<const InvItemDefinition*, int32_t>> taken;
    for (const InvItemAmount& ingredient : recipe.Ingredients()) {
        const InvItemDefinition& definition = ingredient.item->GetItemDefinition();
        // Records the count RemoveItem returned, not the count asked for, since the undo gives
        // back this number.
        taken.emplace_back(&definition, inventory.RemoveItem(definition, Scaled(ingredient.amount, quantity)));
    }
    bool fits = true;
    for (const InvItemAmount& out : recipe.DefaultOutput()) {
        const InvItemInfo wanted(out.item, Scaled(out.amount, quantity));
        const InvItemInfo added = inventory.AddItem(wanted);
        if (!added.IsNone()) result.output.push_back(added);
        // A partial add is a failure as well. If 5 are wanted and 3 go in, the 3 are already in
        // result.output, so the undo finds and removes them.
        if (added.IsNone() || added.Amount() < wanted.Amount()) {
            fits = false;
            break;
        }
    }
    if (!fits) {
        // Undo: take back what was added, return the ingredients.
        for (const InvItemInfo& added : result.output) inventory.RemoveItem(added);
        // The outputs are gone by now, so the room they took is free again for the ingredients.
        for (const auto& [definition, amount] : taken) inventory.AddItem(*definition, amount);
        result.output.clear();
        result.message = kInventoryFull;
        return result;
    }
    result.success = true;
    // Reached only on success, so listeners never hear of a craft that was rolled back.
    InvEventBus::Execute(static_cast<const void*>(&inventory.gameObject()),
                         InvEventNames::InventoryGameObject_OnCraft_CraftingRecipe_CraftingResult, &recipe, result);
    return result;
}

bool InvCrafter::HasCraftingCategory(std::string_view category) const {
    // An empty category never matches, even if the list holds an empty entry.
    return !category.empty() &&
           std::find(craftingCategories_.begin(), craftingCategories_.end(), category) != craftingCategories_.end();
}

void InvCrafter::Configure(const ConfigNode& fields) {
    craftingCategories_ = fields.StringList("craftingCategories");
    // Configuring replaces the whole list. A name listed twice is kept once through AddRecipe, and
    // an unknown one is logged and skipped.
    recipes_.clear();
    for (const std::string& name : fields.StringList("recipes")) {
        if (const InvCraftingRecipe* recipe = InvRegistry::GetCraftingRecipe(name))
            AddRecipe(*recipe);
        else
            Log::Error("InvCrafter on '" + gameObject().name() + "': unknown recipe '" + name + "'");
    }
}

HOLLOWMERE_REGISTER_COMPONENT(InvCrafter)

}  // namespace engine
