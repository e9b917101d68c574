/*
 * Keeps an item's name and amount from content and, on execution, looks the item up and hands it
 * to the player.
 */
#include "story/dialogue/actions/DialogueActionGiveItem.h"

#include "platform/engine/ConfigNode.h"
#include "platform/engine/Log.h"
#include "platform/inventory/InvRegistry.h"
#include "player/Player.h"

namespace BrindleMark::NPC::Dialogue {

void DialogueActionGiveItem::Read(const engine::ConfigNode& fields, const std::string& where) {
    itemDefinition = fields.String("itemDefinition");
    amount = fields.Int("amount");
    // An empty name is reported here; an unknown one only when Execute looks it up.
    if (itemDefinition.empty()) engine::Log::Error(where + ": the item to give is not named");
}

void DialogueActionGiveItem::Execute(const DialogueNode*) const {
    const engine::InvItemDefinition* definition = engine::InvRegistry::GetItemDefinition(itemDefinition);
    // Returns before the player is touched, since the definition is dereferenced below.
    if (!definition) {
        engine::Log::Error("DialogueActionGiveItem: the item \"" + itemDefinition + "\" is not in the item database");
        return;
    }
    // Without a player nothing is given and nothing is logged.
    if (Player* player = Player::Instance()) player->AddToInventoryOneByOne(*definition, amount);
}

HOLLOWMERE_REGISTER_DIALOGUE_ACTION(DialogueActionGiveItem)

}  // namespace BrindleMark::NPC::Dialogue
