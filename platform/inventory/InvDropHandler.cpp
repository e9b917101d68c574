/*
 * Finds the drop handler for a target slot, searching from its container before the slot itself,
 * and passes the source's item to the target's container at the target's index.
 */
#include "platform/inventory/InvDropHandler.h"

#include "platform/engine/Content.h"
#include "platform/engine/GameObject.h"
#include "platform/inventory/InvItemViewSlot.h"
#include "platform/inventory/InvItemViewSlotContainer.h"

namespace engine {

InvDropHandler* InvDropHandler::For(const InvItemViewSlot& target) {
    if (InvItemViewSlotContainer* container = target.Container())
        if (auto* handler = container->GetComponentInParent<InvDropHandler>()) return handler;
    return target.GetComponentInParent<InvDropHandler>();
}

bool InvDropHandler::Drop(InvItemViewSlot& source, InvItemViewSlot& target) {
    InvItemViewSlotContainer* to = target.Container();
    // A target outside any container or an empty source slot moves nothing.
    if (!to || source.ItemInfo().IsNone()) return false;
    return to->AddItemAtIndex(source.ItemInfo(), target.Index());
}

HOLLOWMERE_REGISTER_COMPONENT(InvDropHandler)

}  // namespace engine
