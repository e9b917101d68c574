/*
 * Keeps an item's name and amount from content and, on execution, resolves the name in the item
 * database and removes that many from the player.
 */
#include "story/dialogue/actions/DialogueActionGetItem.h"

#include "platform/engine/ConfigNode.h"
#include "platform/engine/Log.h"
#include "platform/inventory/InvInventory.h"
#include "platform/inventory/InvItem.h"
#include "platform/inventory/InvItemDefinition.h"
#include "platform/inventory/InvRegistry.h"
#include "player/Player.h"

namespace BrindleMark::NPC::Dialogue {

void DialogueActionGetItem::Read(const engine::ConfigNode& fields, const std::string& where) {
    itemDefinition = fields.String("itemDefinition");
    amount = fields.Int("amount");
    // Tests only for an empty name; whether the database knows the item shows at execution.
    if (itemDefinition.empty()) engine::Log::Error(where + ": the item to take is not named");
}

void DialogueActionGetItem::Execute(const DialogueNode*) const {
    const engine::InvItemDefinition* definition = engine::InvRegistry::GetItemDefinition(itemDefinition);
    // The default item is needed as well, because the removal below goes by its name and not by
    // the definition's.
    if (!definition || !definition->DefaultItem()) {
        engine::Log::Error("DialogueActionGetItem: the item \"" + itemDefinition + "\" is not in the item database");
        return;
    }
    Player* player = Player::Instance();
    // Without a player or an inventory nothing is taken and nothing is logged.
    if (player && player->playerInventory)
        player->playerInventory->RemoveItem(definition->DefaultItem()->name(), amount);
}

HOLLOWMERE_REGISTER_DIALOGUE_ACTION(DialogueActionGetItem)

}  // namespace BrindleMark::NPC::Dialogue
