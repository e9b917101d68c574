#pragma once

#include "menus/states/MenuState.h"

namespace BrindleMark::Menu {

// The fishing mini-game's screen. It has no close control: the mini-game requests None when it
// ends.
class FishingMenuState : public MenuState {
public:
    // "fishingMenu": the screen's scene object.
    void Configure(const engine::ConfigNode& fields) override;
    void Open() override;
    void Close() override;
    Menu OwnMenu() const override { return Menu::Fishing; }

    engine::Ref<engine::GameObject> fishingMenu;
};

}  // namespace BrindleMark::Menu
