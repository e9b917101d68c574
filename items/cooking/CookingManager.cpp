#include "items/cooking/CookingManager.h"

#include "core/utils/RandomExtensions.h"
#include "platform/engine/Content.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Random.h"
#include "platform/inventory/InvCrafter.h"
#include "platform/inventory/InvCraftingRecipe.h"
#include "platform/inventory/InvInventory.h"
#include "platform/inventory/InvItemInfo.h"
#include "platform/inventory/InvRegistry.h"
#include "player/stats/CharacterStats.h"
#include "player/stats/SO_SkillData.h"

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

std::optional<engine::InvItemInfo> CookingManager::AdditionalResultItemDueToPlayerSkill(
    const engine::InvInventory& inventoryToAddTo, const engine::InvItemDefinition& itemDefinition, int32_t amount) {
    const int32_t quantity = GetQuantityOfCookedItems(amount, amount + 1);
    if (quantity <= amount) return std::nullopt;
    const engine::InvItemInfo info = engine::InvRegistry::CreateItemInfo(itemDefinition, quantity);
    const engine::InvItemInfo fits = inventoryToAddTo.AddCondition(info);
    if (fits.Item() != info.Item() || fits.Amount() != quantity) return std::nullopt;
    return info;
}

int32_t CookingManager::GetQuantityOfCookedItems(int32_t minAmount, int32_t maxAmount) {
    if (minAmount >= maxAmount) return minAmount;
    Stats::CharacterStats* stats = Stats::CharacterStats::OfPlayer();
    const auto data = stats ? stats->GetSkillData(SkillName::Cooking) : nullptr;
    const int32_t levels = data ? data->LevelsCount() : 0;
    const int32_t level = Stats::CharacterStats::PlayerSkillLevel(SkillName::Cooking);
    const float share = levels > 0 ? static_cast<float>(level) / static_cast<float>(levels) : 0.0f;
    for (int32_t extra = maxAmount - minAmount; extra > 0; --extra) {
        const float g = RandomExtensions::RandomGaussian(-0.3f, 0.3f);
        const float r = engine::Random::value();
        if (r < share + g) ++minAmount;
    }
    return minAmount;
}

const std::vector<const engine::InvCraftingRecipe*>& CookingManager::RecipesUsing(
    const engine::InvItemDefinition* ingredient) const {
    static const std::vector<const engine::InvCraftingRecipe*> none;
    const auto found = ingredientsDictionary.find(ingredient);
    return found == ingredientsDictionary.end() ? none : found->second;
}

HOLLOWMERE_REGISTER_COMPONENT(CookingManager)

}  // namespace BrindleMark::Cooking
