#include "platform/inventory/InvInteractor.h"

#include <algorithm>

#include "platform/engine/Content.h"

namespace engine {

void InvInteractor::AddInteractable(IInvInteractable& interactable) {
    if (std::find(interactables_.begin(), interactables_.end(), &interactable) == interactables_.end())
        interactables_.push_back(&interactable);
}

void InvInteractor::RemoveInteractable(IInvInteractable& interactable) {
    std::erase(interactables_, &interactable);
}

bool InvInteractor::Interact() {
    if (interactables_.empty()) return false;
    // The interactable may leave the list while it runs.
    IInvInteractable* first = interactables_.front();
    first->Interact(*this);
    return true;
}

HOLLOWMERE_REGISTER_COMPONENT(InvInteractor)

}  // namespace engine
