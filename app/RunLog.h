#pragma once

#include <string>
#include <vector>

#include "platform/engine/Object.h"

namespace engine {
class GameObject;
class InvDisplayPanel;
class InvMainMenu;
class InvSlotTooltip;
}  // namespace engine
namespace BrindleMark::UI {
class CursorMenu;
}  // namespace BrindleMark::UI

namespace app {

// Prints what a player would see of the game's flow: every scene loaded and unloaded, every
// scene and loading event of the hub as it is raised, where the player stands each second of
// play, where it sits down and stands up, when it falls asleep, wakes and faints, and each morning;
// in the menus, the main menu's tab shown and the control selected after every change, the menu
// cursor's look and what it is over whenever either changes, and each item the slots' tooltip shows.
class RunLog {
public:
    RunLog();
    ~RunLog();
    RunLog(const RunLog&) = delete;
    RunLog& operator=(const RunLog&) = delete;

    // Compares the loaded scenes with those of the last call; called after every frame.
    void AfterFrame();

private:
    void WatchMenus();
    void WatchPointer();

    struct LoadedScene {
        int handle;
        std::string name;
    };
    std::vector<LoadedScene> scenes_;
    int lastSecond_ = -1;
    bool seatsWatched_ = false;
    engine::Ref<engine::GameObject> selected_;
    engine::Ref<engine::InvMainMenu> mainMenu_;
    engine::Ref<engine::InvDisplayPanel> tabShown_;
    struct CursorLook {
        engine::Ref<BrindleMark::UI::CursorMenu> cursor;
        std::string seen;  // the look and what it is over
    };
    std::vector<CursorLook> cursors_;
    engine::Ref<engine::InvSlotTooltip> tooltip_;
    std::string tooltipShown_;
};

}  // namespace app
