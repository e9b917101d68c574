/*
 * Takes an item off the hotbar when its slot is dragged onto a part of the screen that has a slot
 * cursor above it in the hierarchy. It listens to the drag handler's end event while enabled and
 * touches only the hotbar, not the inventory behind it.
 */
#include "items/screens/ItemViewSlotOnDragEndOnEmptyUI.h"

#include "platform/engine/ConfigNode.h"
#include "platform/engine/Content.h"
#include "platform/engine/GameObject.h"
#include "platform/inventory/InvDragHandler.h"
#include "platform/inventory/InvHotbar.h"
#include "platform/inventory/InvItemViewSlot.h"
#include "platform/inventory/InvItemViewSlotContainer.h"
#include "platform/inventory/InvSlotCursor.h"

void ItemViewSlotOnDragEndOnEmptyUI::Configure(const engine::ConfigNode& fields) {
    fields.Reference("dragHandler", dragHandler);
    fields.Reference("hotbar", hotbar);
}

void ItemViewSlotOnDragEndOnEmptyUI::Awake() {
    // A configured handler wins over the one found for this object.
    if (!dragHandler) dragHandler = engine::InvDragHandler::For(gameObject());
}

void ItemViewSlotOnDragEndOnEmptyUI::OnEnable() {
    engine::InvDragHandler* handler = dragHandler.get();
    if (!handler) return;
    ended_ = handler->OnDragEnded.Add([this](const engine::InvDragEventData& e) {
        engine::InvHotbar* bar = hotbar.get();
        engine::InvItemViewSlot* slot = e.sourceSlot;
        // A target without a slot cursor among its parents lies outside the item screen, and the
        // hotbar then stays as it is.
        if (!bar || !slot || !e.objectUnderPointer ||
            !e.objectUnderPointer->GetComponentInParent<engine::InvSlotCursor>())
            return;
        // Only the hotbar's own slots leave it.
        const engine::InvItemViewSlotContainer* container = slot->Container();
        if (container && container->Hotbar() == bar) bar->RemoveItemAt(slot->Index());
    });
}

void ItemViewSlotOnDragEndOnEmptyUI::OnDisable() {
    // The callback captures this, so it is removed with the handle from OnEnable.
    if (engine::InvDragHandler* handler = dragHandler.get()) handler->OnDragEnded.Remove(ended_);
}

HOLLOWMERE_REGISTER_COMPONENT(ItemViewSlotOnDragEndOnEmptyUI)
