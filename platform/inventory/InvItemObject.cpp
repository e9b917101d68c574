/*
 * Holds the item info of a world object, filled from configuration or by setters that notify
 * listeners.
 */
#include "platform/inventory/InvItemObject.h"

#include <algorithm>

#include "platform/engine/Content.h"
#include "platform/inventory/InvRegistry.h"

namespace engine {

void InvItemObject::SetItemInfo(const InvItemInfo& info) {
    // Without an item the amount is forced to 0.
    itemInfo_ = InvItemInfo(info.Item(), info.Item() ? info.Amount() : 0);
    OnItemInfoChanged.Invoke(*this);
}

void InvItemObject::SetAmount(int32_t amount) {
    itemInfo_.SetAmount(amount < 0 ? 0 : amount);
    OnItemInfoChanged.Invoke(*this);
}

void InvItemObject::Configure(const ConfigNode& fields) {
    const std::string itemName = fields.String("item");
    // Without a name the current info stays; configuring raises no callback.
    if (itemName.empty()) return;
    itemInfo_ = InvRegistry::CreateItemInfo(itemName, std::max(0, fields.Int("amount", 1)));
}

HOLLOWMERE_REGISTER_COMPONENT(InvItemObject)

}  // namespace engine
