/*
 * Bridges the inventory event bus to the message log: Start listens on the player's game object,
 * the callback translates each result's message, and OnDestroy ends the listening. The handle is
 * the only state, and zero means not listening.
 */
#include "items/crafting/CraftingMessagesReceiver.h"

#include <string_view>

#include "core/text/TextCatalogManager.h"
#include "platform/engine/Content.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/inventory/InvCrafter.h"
#include "player/Player.h"
#include "world/interactables/InteractableServices.h"

namespace BrindleMark::Crafting {

void CraftingMessagesReceiver::Start() {
    // A second Start would otherwise register the callback twice and lose the first handle.
    if (listening_) return;
    Player* player = Player::Instance();
    if (!player) {
        engine::Log::Error(gameObject().name() + ": no player whose crafting results to report");
        return;
    }
    listening_ = engine::InvEventBus::Listen<const engine::InvCraftingRecipe*, const engine::InvCraftingResult&>(
        static_cast<const void*>(&player->gameObject()),
        engine::InvEventNames::InventoryGameObject_OnCraft_CraftingRecipe_CraftingResult,
        [](const engine::InvCraftingRecipe*, const engine::InvCraftingResult& result) {
            // The callback captures nothing, so it does not depend on this component's members.
            if (result.message.empty()) return;
            interactables::WriteMessage(TextCatalog::Manager::GetText(std::string_view(result.message)));
        });
}

void CraftingMessagesReceiver::OnDestroy() {
    // By handle, so a player destroyed first leaves no listener behind on its old address.
    if (listening_) engine::InvEventBus::Unlisten(listening_);
    // Back to zero, so a repeated OnDestroy does nothing.
    listening_ = 0;
}

HOLLOWMERE_REGISTER_COMPONENT(CraftingMessagesReceiver)

}  // namespace BrindleMark::Crafting
