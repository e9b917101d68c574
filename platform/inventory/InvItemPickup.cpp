#include "platform/inventory/InvItemPickup.h"

#include "platform/engine/Content.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/inventory/InvInventory.h"
#include "platform/inventory/InvItemObject.h"

namespace engine {

InvItemObject* InvItemPickup::ItemObject() const {
    return gameObject().GetComponent<InvItemObject>();
}

InvItemInfo InvItemPickup::Pickup(InvInventory& inventory) {
    InvItemObject* object = ItemObject();
    if (!object || object->ItemInfo().IsNone()) return {};
    const InvItemInfo held = object->ItemInfo();
    const InvItemInfo added = inventory.AddItem(held);
    if (added.IsNone()) return {};
    const int32_t rest = held.Amount() - added.Amount();
    object->SetAmount(rest);
    OnPickup.Invoke(added);
    if (rest <= 0 && destroyOnPickup_) Destroy(&gameObject());
    return added;
}

void InvItemPickup::Configure(const ConfigNode& fields) {
    destroyOnPickup_ = fields.Bool("destroyOnPickup", true);
}

HOLLOWMERE_REGISTER_COMPONENT(InvItemPickup)

}  // namespace engine
