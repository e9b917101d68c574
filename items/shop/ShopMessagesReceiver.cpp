#include "items/shop/ShopMessagesReceiver.h"

#include "core/constants/Constants.h"
#include "core/text/TextCatalogManager.h"
#include "platform/engine/Content.h"
#include "world/interactables/InteractableServices.h"

namespace BrindleMark::Shop {

void ShopMessagesReceiver::Start() {
    if (listening_) return;
    listening_ = engine::InvEventBus::ListenGlobal<>(engine::InvEventNames::c_Inventory_OnBuyErrorInventoryFull, [] {
        interactables::WriteMessage(TextCatalog::Manager::GetText(Constants::ErrorFullInventory));
    });
}

void ShopMessagesReceiver::OnDestroy() {
    if (listening_) engine::InvEventBus::Unlisten(listening_);
    listening_ = 0;
}

HOLLOWMERE_REGISTER_COMPONENT(ShopMessagesReceiver)

}  // namespace BrindleMark::Shop
