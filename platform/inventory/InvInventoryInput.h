#pragma once

#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"

namespace engine {

class InvInteractor;

// The framework's character input: panel requests raised on the character's object for its
// panel manager, and the use of the interactor's first interactable. A game subclass reads
// the controls and calls these.
class InvInventoryInput : public Component {
public:
    virtual bool IsInputActive() const { return isActiveAndEnabled(); }
    virtual bool IsCharacterInputActive() const { return IsInputActive(); }
    // "GameObject_OnInput_TogglePanel_String" (toggle) or "GameObject_OnInput_OpenPanel_String"
    // with the panel's name, on this object.
    virtual void OpenTogglePanel(const std::string& panelName, bool toggle);
    // "GameObject_OnInput_ClosePanel" on this object.
    virtual void CloseAllPanels();
    // Uses the interactor on this object; false when it has none or nothing is in reach.
    virtual bool Interact();

    InvInteractor* Interactor();

private:
    Ref<InvInteractor> interactor_;
};

}  // namespace engine
