/*
 * Keeps a binding and its container linked on both sides, undoing the link on destruction.
 */
#include "platform/inventory/InvSlotContainerBinding.h"

#include "platform/inventory/InvItemViewSlotContainer.h"

namespace engine {

void InvSlotContainerBinding::Bind(InvItemViewSlotContainer& container) {
    if (container_.get() == &container) return;
    UnBind();
    container_ = &container;
    container.AddBinding(*this);
    OnBind();
}

void InvSlotContainerBinding::UnBind() {
    InvItemViewSlotContainer* container = container_.get();
    if (!container) return;
    // Runs while BoundContainer still answers; the reference is then cleared before RemoveBinding,
    // so a nested UnBind returns early.
    OnUnBind();
    container_.reset();
    container->RemoveBinding(*this);
}

void InvSlotContainerBinding::OnDestroy() {
    UnBind();
}

}  // namespace engine
