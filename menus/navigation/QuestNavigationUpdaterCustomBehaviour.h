#pragma once

#include <vector>

#include "menus/navigation/NavigationUpdaterCustomBehaviour.h"
#include "platform/engine/Object.h"
#include "platform/ui/Selectable.h"

namespace BrindleMark::Quest::UI {
class QuestUIController;
}

namespace BrindleMark::Navigation {

// The quest diary's step of the main menu's gamepad links: from its first run on it follows
// every rebuild of the diary's list and chains the entries between the filter above and the
// diary's tab button below; the entries lead sideways to the full view's scroll bar.
// Content: {"type": "QuestNavigationUpdaterCustomBehaviour", "questUIController": "<path>",
//   "questFilterSelectable": "<path>", "questMenuButtonSelectable": "<path>"}
class QuestNavigationUpdaterCustomBehaviour : public NavigationUpdaterCustomBehaviour {
public:
    void Configure(const engine::ConfigNode& fields) override;
    void OnDestroy() override;
    void Execute() override;

    void ONQuestUIControllerUpdateBuildNavigation(const std::vector<engine::ui::Selectable*>& entries);

    engine::Ref<Quest::UI::QuestUIController> questUIController;
    engine::Ref<engine::ui::Selectable> questFilterSelectable;
    engine::Ref<engine::ui::Selectable> questMenuButtonSelectable;
    bool subscribed = false;
    // The main menu's tab buttons; taken from the NavigationUpdater beside this step when none
    // are set.
    std::vector<engine::Ref<engine::ui::Selectable>> mainMenuAllButtons;

private:
    void TakeTabButtons();
};

}  // namespace BrindleMark::Navigation
