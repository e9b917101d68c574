#pragma once

#include <functional>

#include "core/events/EventPayloads.h"

namespace BrindleMark::Menus {

// The modes the menu states switch to, by their fixed numbers.
inline constexpr GameMode kGameModeDefault = static_cast<GameMode>(0);
inline constexpr GameMode kGameModeMainMenu = static_cast<GameMode>(2);
inline constexpr GameMode kGameModeMenuPiano = static_cast<GameMode>(11);

// Where menu states read and change the player's input mode. Until the player's own input
// categories are plugged in with SetHandlers, the mode is kept here and every change is
// announced on the hub, as the player's switch would do.
class MenuGameMode {
public:
    static GameMode Current();
    static void Change(GameMode mode);
    // Both empty: back to the stand-in.
    static void SetHandlers(std::function<GameMode()> current, std::function<void(GameMode)> change);
};

}  // namespace BrindleMark::Menus
