/*
 * Lets a story wait until the player carries a certain item. The definition's name is stored when
 * the story is read and resolved anew on each Match.
 */
#include "story/stories/StoryRuleHasItemInInventory.h"

#include "platform/engine/ConfigNode.h"
#include "platform/inventory/InvInventory.h"
#include "platform/inventory/InvItem.h"
#include "platform/inventory/InvItemDefinition.h"
#include "platform/inventory/InvRegistry.h"
#include "player/Player.h"
#include "story/stories/StoryRuleKinds.h"

namespace BrindleMark::Story {

HOLLOWMERE_REGISTER_STORY_RULE(StoryRuleHasItemInInventory)

bool StoryRuleHasItemInInventory::ReadFields(const engine::ConfigNode& node, std::string& error) {
    itemDefinition = node.String("itemDefinition");
    // Only an empty name is refused here. A name the registry does not know reads without error,
    // and Match then returns false.
    if (itemDefinition.empty()) {
        error = "StoryRuleHasItemInInventory names no itemDefinition";
        return false;
    }
    return true;
}

bool StoryRuleHasItemInInventory::Match() const {
    const Player* player = Player::Instance();
    const engine::InvInventory* inventory = player ? player->playerInventory.get() : nullptr;
    const engine::InvItemDefinition* definition = engine::InvRegistry::GetItemDefinition(itemDefinition);
    if (!inventory || !definition) return false;
    // A mutable definition is asked for by definition, since its items are separate objects.
    // Otherwise the one default item is looked up in each collection, and a single piece in any of
    // them is enough.
    if (definition->IsMutable()) return inventory->HasItem(*definition);
    const engine::InvItem* item = definition->DefaultItem().get();
    if (!item) return false;
    for (const auto& collection : inventory->ItemCollections())
        if (collection->GetItemAmount(*item) > 0) return true;
    return false;
}

}  // namespace BrindleMark::Story
