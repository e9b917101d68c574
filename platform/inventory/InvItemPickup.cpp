/*
 * Moves the item of a world object into an inventory, on request or when an interactor enters the
 * trigger. Entering remembers the interactor and lists the pickup with it; leaving or destruction
 * takes it off that list.
 */
#include "platform/inventory/InvItemPickup.h"

#include "platform/engine/Content.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/inventory/InvInventory.h"
#include "platform/inventory/InvItemObject.h"
#include "platform/physics/Collider2D.h"

namespace engine {

InvItemObject* InvItemPickup::ItemObject() const {
    return gameObject().GetComponent<InvItemObject>();
}

InvItemInfo InvItemPickup::Pickup(InvInventory& inventory) {
    InvItemObject* object = ItemObject();
    if (!object || object->ItemInfo().IsNone()) return {};
    // A copy, so the sum below still uses the original amount if listeners to the add change the
    // object.
    const InvItemInfo held = object->ItemInfo();
    const InvItemInfo added = inventory.AddItem(held);
    if (added.IsNone()) return {};
    // If 10 were held and 6 fit, 4 stay in the world.
    const int32_t rest = held.Amount() - added.Amount();
    // Stored before the callbacks, so they already see the rest; destruction comes after them.
    object->SetAmount(rest);
    OnPickup.Invoke(added);
    if (rest <= 0 && destroyOnPickup_) Destroy(&gameObject());
    return added;
}

void InvItemPickup::Configure(const ConfigNode& fields) {
    destroyOnPickup_ = fields.Bool("destroyOnPickup", true);
    autoPickup_ = fields.Bool("autoPickup", true);
}

void InvItemPickup::Interact(InvInteractor& interactor) {
    if (InvInventory* inventory = interactor.GetComponent<InvInventory>()) Pickup(*inventory);
}

void InvItemPickup::OnTriggerEnter2D(Collider2D& other) {
    InvInteractor* interactor = other.gameObject().GetComponent<InvInteractor>();
    if (!interactor) return;
    // Set before the automatic pickup, which may destroy this object, so that OnDestroy knows whom
    // to leave.
    interactor_ = interactor;
    interactor->AddInteractable(*this);
    if (autoPickup_) Interact(*interactor);
}

void InvItemPickup::OnTriggerExit2D(Collider2D& other) {
    InvInteractor* interactor = other.gameObject().GetComponent<InvInteractor>();
    if (!interactor) return;
    interactor->RemoveInteractable(*this);
    // Another interactor leaving must not clear the one remembered.
    if (interactor_.get() == interactor) interactor_.reset();
}

void InvItemPickup::OnDestroy() {
    // The interactor keeps plain pointers: a destroyed pickup leaves its list.
    if (InvInteractor* interactor = interactor_.get()) interactor->RemoveInteractable(*this);
    interactor_.reset();
}

HOLLOWMERE_REGISTER_COMPONENT(InvItemPickup)

}  // namespace engine
