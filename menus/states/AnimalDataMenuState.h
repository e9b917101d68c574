#pragma once

#include "menus/states/MenuState.h"
#include "platform/inventory/InvActionButton.h"

class AnimalDataMenuHandler;
class AnimalEntry;

namespace BrindleMark::Menu {

// An animal's data window as a menu. The opener requests the menu first and hands the record
// after.
class AnimalDataMenuState : public MenuState {
public:
    // "animalMenu" (the screen object), "closeButton", "animalDataMenuHandler".
    void Configure(const engine::ConfigNode& fields) override;
    void Init(MenuStateMachine* menuStateMachine, Menu menu) override;
    void Open() override;
    void Close() override;
    Menu OwnMenu() const override { return Menu::AnimalData; }

    void SetAnimalData(AnimalEntry& animalEntry);

    engine::Ref<engine::GameObject> animalMenu;
    engine::Ref<engine::InvActionButton> closeButton;
    engine::Ref<AnimalDataMenuHandler> animalDataMenuHandler;
};

}  // namespace BrindleMark::Menu
