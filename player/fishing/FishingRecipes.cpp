/*
 * Decides by two independent rolls whether a catch turns into a recipe scroll. Configure resolves
 * the item names of two sets into definitions, and their order in the configuration is the order
 * in which scrolls are won. The trash set is tried first; the nautical set gets its turn only when
 * the first yields nothing.
 */
#include "player/fishing/FishingRecipes.h"

#include "core/constants/Attributes.h"
#include "items/recipes/CraftingRecipeManager.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/ConfigNode.h"
#include "platform/engine/Log.h"
#include "platform/inventory/InvAttribute.h"
#include "platform/inventory/InvItem.h"
#include "platform/inventory/InvItemDefinition.h"
#include "platform/inventory/InvRegistry.h"
#include "player/water/FishInfo.h"

namespace {

// Keeps the configured order and drops unknown names, so the result can be shorter than the list
// but holds no null.
std::vector<const engine::InvItemDefinition*> ReadSet(const engine::ConfigNode& fields, const char* key) {
    std::vector<const engine::InvItemDefinition*> set;
    for (const std::string& name : fields.StringList(key)) {
        const engine::InvItemDefinition* definition = engine::InvRegistry::GetItemDefinition(name);
        if (!definition) {
            engine::Log::Error(std::string("FishingRecipes: \"") + key + "\" names no item \"" + name +
                               "\"; it is left out");
            continue;
        }
        set.push_back(definition);
    }
    return set;
}

}  // namespace

void FishingRecipes::Configure(const engine::ConfigNode& fields) {
    // A missing key leaves the current set alone, whereas a key that is present replaces it, even
    // with an empty set.
    if (fields.Has("recipeItemDefinitions_TrashFurniture"))
        recipeItemDefinitions_TrashFurniture = ReadSet(fields, "recipeItemDefinitions_TrashFurniture");
    if (fields.Has("recipeItemDefinitions_NauticalFurniture"))
        recipeItemDefinitions_NauticalFurniture = ReadSet(fields, "recipeItemDefinitions_NauticalFurniture");
    chanceToGetNewRecipe_TrashFurniture =
        fields.Float("chanceToGetNewRecipe_TrashFurniture", chanceToGetNewRecipe_TrashFurniture);
    chanceToGetNewRecipe_NauticalFurniture =
        fields.Float("chanceToGetNewRecipe_NauticalFurniture", chanceToGetNewRecipe_NauticalFurniture);
}

const engine::InvItemDefinition* FishingRecipes::FirstNotLearned(
    const std::vector<const engine::InvItemDefinition*>& set) {
    const CraftingRecipeManager* book = CraftingRecipeManager::Instance();
    for (const engine::InvItemDefinition* scroll : set) {
        // An entry that has no default item or teaches nothing is passed over and cannot block the
        // scrolls after it.
        if (!scroll || !scroll->DefaultItem()) continue;
        const engine::InvItemDefinition* teaches = nullptr;
        if (!scroll->DefaultItem()->TryGetAttributeValue(BrindleMark::Attributes::RecipeFor_ItemDefinition, teaches) ||
            !teaches)
            continue;
        // Without a recipe book nothing counts as learned, so the first scroll that teaches
        // something is returned.
        if (!book || !book->RecipieLearned(teaches->ID())) return scroll;
    }
    return nullptr;
}

const engine::InvItemDefinition* FishingRecipes::CheckPlayerCaughtNewRecipe() const {
    const auto next = [this] { return draw ? draw() : BrindleMark::Water::FishInfo::Random().NextDouble(); };
    // Each call uses up two numbers whatever the first roll gives, so the outcome of one set does
    // not shift the sequence of a shared generator.
    const double r1 = next();
    const double r2 = next();
    // A chance of 0.01 wins above 0.99: 0.995 wins and 0.98 misses. A chance of 0 cannot win, as
    // no number exceeds 1. If this roll wins but the whole set is learned, the second roll still
    // counts.
    if (r1 > 1.0 - chanceToGetNewRecipe_TrashFurniture)
        if (const engine::InvItemDefinition* won = FirstNotLearned(recipeItemDefinitions_TrashFurniture)) return won;
    if (r2 > 1.0 - chanceToGetNewRecipe_NauticalFurniture)
        return FirstNotLearned(recipeItemDefinitions_NauticalFurniture);
    return nullptr;
}

HOLLOWMERE_REGISTER_COMPONENT(FishingRecipes)
