#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/inventory/InvCallbackList.h"
#include "platform/inventory/InvInteractor.h"
#include "platform/inventory/InvItemInfo.h"

namespace engine {

class InvInventory;
class InvItemObject;

// Picks up the InvItemObject of its object into an inventory. Whatever fits is added to the
// inventory's main collection; when everything fit the world object is destroyed, otherwise it
// keeps the rest. The callbacks run after a pickup that added anything, with what was added.
// A character's interactor that touches its trigger lists it, and with "autoPickup" picks it up
// into the inventory on the interactor's object at once.
// Configured fields: "destroyOnPickup" (bool, default true), "autoPickup" (bool, default true).
class InvItemPickup : public Component, public IInvInteractable {
public:
    // Returns what was added (None when nothing fit or nothing was there).
    InvItemInfo Pickup(InvInventory& inventory);

    InvCallbackList<const InvItemInfo&> OnPickup;

    InvItemObject* ItemObject() const;
    bool DestroyOnPickup() const { return destroyOnPickup_; }
    void SetDestroyOnPickup(bool destroy) { destroyOnPickup_ = destroy; }

    // Into the inventory on the interactor's object.
    void Interact(InvInteractor& interactor) override;

    void Configure(const ConfigNode& fields) override;
    void OnTriggerEnter2D(Collider2D& other) override;
    void OnTriggerExit2D(Collider2D& other) override;
    void OnDestroy() override;

private:
    bool destroyOnPickup_ = true;
    bool autoPickup_ = true;
    Ref<InvInteractor> interactor_;
};

}  // namespace engine
