/*
 * Keeps the mode and two optional handlers in file-wide state, so every caller shares one mode.
 */
#include "menus/piano/MenuGameMode.h"

#include "core/events/EventHandler.h"

namespace BrindleMark::Menus {

namespace {
GameMode standInMode = kGameModeDefault;
std::function<GameMode()> currentHandler;
std::function<void(GameMode)> changeHandler;
}  // namespace

GameMode MenuGameMode::Current() {
    return currentHandler ? currentHandler() : standInMode;
}

// With a change handler set, neither standInMode nor the hub is touched.
void MenuGameMode::Change(GameMode mode) {
    if (changeHandler) {
        changeHandler(mode);
        return;
    }
    // Stored before the announcement, so listeners that read standInMode through Current get the
    // new mode.
    standInMode = mode;
    EventHandler::CallGameModeChanged(mode);
}

void MenuGameMode::SetHandlers(std::function<GameMode()> current, std::function<void(GameMode)> change) {
    currentHandler = std::move(current);
    changeHandler = std::move(change);
}

}  // namespace BrindleMark::Menus
