#include "player/input/PlayerInventoryInput.h"

#include "platform/engine/Content.h"
#include "platform/engine/GameObject.h"
#include "platform/inventory/InvEventBus.h"

void PlayerInventoryInput::OpenInventory() {
    OpenTogglePanel(kMainMenuPanel, true);
}

void PlayerInventoryInput::OpenTogglePanel(const std::string& panelName, bool toggle) {
    engine::InvEventBus::Execute<std::string>(&gameObject(),
                                              toggle ? engine::InvEventNames::GameObject_OnInput_TogglePanel_String
                                                     : engine::InvEventNames::GameObject_OnInput_OpenPanel_String,
                                              panelName);
}

void PlayerInventoryInput::CloseAllPanels() {
    engine::InvEventBus::Execute<>(&gameObject(), engine::InvEventNames::GameObject_OnInput_ClosePanel);
}

HOLLOWMERE_REGISTER_COMPONENT(PlayerInventoryInput)
