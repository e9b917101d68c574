/*
 * Shows and hides the animal data window as a state of the menu machine. Init wires the close
 * button to RequestClose, Open and Close switch the game mode together with the screen object, and
 * SetAnimalData passes the record on to the handler.
 */
#include "menus/states/AnimalDataMenuState.h"

#include "platform/engine/Content.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "villagers/animals/AnimalDataMenuHandler.h"

namespace BrindleMark::Menu {

void AnimalDataMenuState::Configure(const engine::ConfigNode& fields) {
    fields.Reference("animalMenu", animalMenu);
    fields.Reference("closeButton", closeButton);
    fields.Reference("animalDataMenuHandler", animalDataMenuHandler);
}

void AnimalDataMenuState::Init(MenuStateMachine* menuStateMachine, Menu menu) {
    MenuState::Init(menuStateMachine, menu);
    const engine::Ref<AnimalDataMenuState> self(this);
    if (closeButton)
        closeButton->onSubmit().AddListener([self] {
            // Only asks for the close; hiding the window and restoring the mode are left to Close.
            if (self) self->RequestClose();
        });
}

void AnimalDataMenuState::Open() {
    // Paired with RestoreMode in Close. The mode changes even if no screen object is configured.
    RememberModeAndChangeTo(GameMode::MenuAnimalData);
    if (animalMenu) animalMenu->SetActive(true);
}

void AnimalDataMenuState::Close() {
    RestoreMode();
    if (animalMenu) animalMenu->SetActive(false);
}

void AnimalDataMenuState::SetAnimalData(AnimalEntry& animalEntry) {
    if (AnimalDataMenuHandler* handler = animalDataMenuHandler.get())
        handler->SetAnimalData(animalEntry);
    else
        engine::Log::Error("The animal data menu has no handler to show the record");
}

HOLLOWMERE_REGISTER_COMPONENT(AnimalDataMenuState)

}  // namespace BrindleMark::Menu
