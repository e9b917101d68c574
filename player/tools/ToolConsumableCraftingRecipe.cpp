/*
 * Using the item makes the recipe manager learn the recipe for the item definition named in its
 * attribute.
 */
#include "player/tools/ToolConsumableCraftingRecipe.h"

#include "core/constants/Attributes.h"
#include "items/recipes/CraftingRecipeManager.h"
#include "platform/engine/Log.h"
#include "platform/inventory/InvItem.h"
#include "platform/inventory/InvItemDefinition.h"
#include "platform/inventory/InvItemInfo.h"
#include "player/tools/ToolLibrary.h"

namespace {

[[maybe_unused]] const bool registered = ToolLibrary::RegisterKind(
    "ToolConsumableCraftingRecipe", [] { return std::make_shared<ToolConsumableCraftingRecipe>(); });

}  // namespace

void ToolConsumableCraftingRecipe::EffectOnUse(const engine::InvItemInfo& item) {
    const engine::InvItemDefinition* recipeFor = nullptr;
    // The order matters: the empty item is ruled out before Item() is dereferenced. An item
    // without the attribute, or with a null definition in it, teaches nothing and is not logged,
    // unlike an absent manager.
    if (item.IsNone() ||
        !item.Item()->TryGetAttributeValue(BrindleMark::Attributes::RecipeFor_ItemDefinition, recipeFor) || !recipeFor)
        return;
    if (CraftingRecipeManager* book = CraftingRecipeManager::Instance())
        book->LearnRecipie(recipeFor->ID());
    else
        engine::Log::Error("A recipe was read without a recipe book to keep it");
}
