/*
 * Holds the list of learned item definition IDs and answers whether an item's recipe is known or
 * still has to be learned. IDs enter through LearnRecipie during play or through
 * SetLearnedRecipiesIDs in bulk, and both admit only IDs the registry resolves and the list does
 * not yet hold. The queries search that same list through Contains.
 */
#include "items/recipes/CraftingRecipeManager.h"

#include <algorithm>
#include <string>

#include "core/messages/MessagesQueue.h"
#include "core/text/TextCatalogManager.h"
#include "platform/engine/Content.h"
#include "platform/inventory/InvItem.h"
#include "platform/inventory/InvItemAmount.h"
#include "platform/inventory/InvItemDefinition.h"
#include "platform/inventory/InvRegistry.h"
#include "player/Player.h"

using BrindleMark::TextCatalog::Manager;

bool CraftingRecipeManager::Contains(uint32_t itemDefinitionID) const {
    return std::find(learnedRecipies.begin(), learnedRecipies.end(), itemDefinitionID) != learnedRecipies.end();
}

void CraftingRecipeManager::LearnRecipie(uint32_t itemDefinitionID) {
    const engine::InvItemDefinition* definition = engine::InvRegistry::GetItemDefinition(itemDefinitionID);
    // A known ID stops here, before the message, so learning a recipe again stays silent.
    if (!definition || Contains(itemDefinitionID)) return;
    learnedRecipies.push_back(itemDefinitionID);
    const Player* player = Player::Instance();
    // The recipe is already in the book at this point; without a player or a message queue only
    // the message is lost.
    if (BrindleMark::MessagesQueue* log = player ? player->messageQueue.get() : nullptr)
        log->Write(Manager::GetText(BrindleMark::WordIDs::Message_YouVeLearntNewRecipe) + " " +
                   Manager::GetInventoryItemNameText(definition->name()) + ".");
}

bool CraftingRecipeManager::RecipieLearned(uint32_t itemDefinitionID) const {
    return engine::InvRegistry::GetItemDefinition(itemDefinitionID) != nullptr && Contains(itemDefinitionID);
}

bool CraftingRecipeManager::CheckIfItemDefinitionCraftingMustBeLearned(const engine::InvItemAmounts& outputs) const {
    for (const engine::InvItemAmount& output : outputs) {
        // Outputs without an item or without the attribute demand nothing, so an empty list gives
        // false. One marked, unlearned output is enough for true.
        if (!output.item) continue;
        bool mustBeLearned = false;
        if (!output.item->TryGetAttributeValue(MustBeLearnedAttribute, mustBeLearned)) continue;
        if (mustBeLearned && !Contains(output.item->GetItemDefinition().ID())) return true;
    }
    return false;
}

void CraftingRecipeManager::SetLearnedRecipiesIDs(const std::vector<uint32_t>& ids) {
    // The list is emptied before ids is read, so ids must not be the reference
    // GetLearnedRecipiesIDs returns. No message is written for recipes set this way.
    learnedRecipies.clear();
    // Contains looks at the list as it grows, so the first of several equal IDs keeps its place:
    // 7, 9, 7 becomes 7, 9.
    for (const uint32_t id : ids)
        if (engine::InvRegistry::GetItemDefinition(id) && !Contains(id)) learnedRecipies.push_back(id);
}

HOLLOWMERE_REGISTER_COMPONENT(CraftingRecipeManager)
