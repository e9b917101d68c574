/*
 * Shows the fishing screen by activating its scene object and hides it on closing, with the player
 * in the Fishing mode in between.
 */
#include "menus/states/FishingMenuState.h"

#include "platform/engine/Content.h"
#include "platform/engine/GameObject.h"

namespace BrindleMark::Menu {

void FishingMenuState::Configure(const engine::ConfigNode& fields) {
    fields.Reference("fishingMenu", fishingMenu);
}

void FishingMenuState::Open() {
    RememberModeAndChangeTo(GameMode::Fishing);
    // Without a screen object the mode still changes.
    if (fishingMenu) fishingMenu->SetActive(true);
}

void FishingMenuState::Close() {
    RestoreMode();
    if (fishingMenu) fishingMenu->SetActive(false);
}

HOLLOWMERE_REGISTER_COMPONENT(FishingMenuState)

}  // namespace BrindleMark::Menu
