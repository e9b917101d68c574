#pragma once

#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"

namespace engine {

class InvInteractor;

// Something the framework's interactor can use (a pickup, a chest, a shop counter).
class IInvInteractable {
public:
    virtual ~IInvInteractable() = default;
    virtual void Interact(InvInteractor& interactor) = 0;
};

// The framework's interactor on a character: the interactables in reach, in the order they
// came; Interact uses the first one still listed.
class InvInteractor : public Component {
public:
    void AddInteractable(IInvInteractable& interactable);
    void RemoveInteractable(IInvInteractable& interactable);
    void Clear() { interactables_.clear(); }
    size_t InteractableCount() const { return interactables_.size(); }
    // False when nothing is in reach.
    bool Interact();

private:
    std::vector<IInvInteractable*> interactables_;
};

}  // namespace engine
