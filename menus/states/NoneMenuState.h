#pragma once

#include "menus/states/MenuState.h"

namespace BrindleMark::Menu {

// No menu: opening and closing it changes nothing.
class NoneMenuState : public MenuState {
public:
    void Open() override {}
    void Close() override {}
    Menu OwnMenu() const override { return Menu::None; }
};

}  // namespace BrindleMark::Menu
