/*
 * Turns input requests into events raised on the character's own object, so callers need no
 * pointer to whatever handles panels, and passes interaction on to an interactor component of the
 * same object.
 */
#include "platform/inventory/InvInventoryInput.h"

#include "platform/engine/GameObject.h"
#include "platform/inventory/InvEventBus.h"
#include "platform/inventory/InvInteractor.h"

namespace engine {

void InvInventoryInput::OpenTogglePanel(const std::string& panelName, bool toggle) {
    InvEventBus::Execute<std::string>(&gameObject(),
                                      toggle ? InvEventNames::GameObject_OnInput_TogglePanel_String
                                             : InvEventNames::GameObject_OnInput_OpenPanel_String,
                                      panelName);
}

void InvInventoryInput::CloseAllPanels() {
    InvEventBus::Execute<>(&gameObject(), InvEventNames::GameObject_OnInput_ClosePanel);
}

InvInteractor* InvInventoryInput::Interactor() {
    // Looked up on first use and kept; while none is found each call searches again, so an
    // interactor added later is still picked up.
    if (!interactor_) interactor_ = GetComponent<InvInteractor>();
    return interactor_.get();
}

bool InvInventoryInput::Interact() {
    InvInteractor* interactor = Interactor();
    return interactor && interactor->Interact();
}

}  // namespace engine
