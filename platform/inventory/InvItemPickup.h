#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/inventory/InvCallbackList.h"
#include "platform/inventory/InvItemInfo.h"

namespace engine {

class InvInventory;
class InvItemObject;

// Picks up the InvItemObject of its object into an inventory. Whatever fits is added to the
// inventory's main collection; when everything fit the world object is destroyed, otherwise it
// keeps the rest. The callbacks run after a pickup that added anything, with what was added.
// Configured fields: "destroyOnPickup" (bool, default true).
class InvItemPickup : public Component {
public:
    // Returns what was added (None when nothing fit or nothing was there).
    InvItemInfo Pickup(InvInventory& inventory);

    InvCallbackList<const InvItemInfo&> OnPickup;

    InvItemObject* ItemObject() const;
    bool DestroyOnPickup() const { return destroyOnPickup_; }
    void SetDestroyOnPickup(bool destroy) { destroyOnPickup_ = destroy; }

    void Configure(const ConfigNode& fields) override;

private:
    bool destroyOnPickup_ = true;
};

}  // namespace engine
