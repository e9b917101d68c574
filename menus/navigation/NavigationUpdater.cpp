/*
 * Routes the opening of a menu tab to the record that rewrites its links. Configure loads the
 * records and tab buttons, and the update calls look up a record by the tab's control and run it.
 * Custom steps get the tab buttons from here.
 */
#include "menus/navigation/NavigationUpdater.h"

#include "platform/engine/Application.h"
#include "platform/engine/Content.h"
#include "platform/ui/RectTransform.h"

namespace BrindleMark::Navigation {

using engine::ui::Selectable;

void NavigationUpdater::Configure(const engine::ConfigNode& fields) {
    fields.Reference("timeDateUIinfo", timeDateUIinfo);
    const std::vector<engine::ConfigNode> records = fields.List("navigationInfo");
    // Sized first: the records' references are filled in place once the scene is built.
    navigationInfo.assign(records.size(), NavigationInfo{});
    for (size_t i = 0; i < records.size(); ++i) navigationInfo[i].Configure(records[i]);
    fields.ReferenceList("mainMenuAllButtons", mainMenuAllButtons);
}

void NavigationUpdater::Start() {
    if (engine::Application::isMobilePlatform() && timeDateUIinfo)
        timeDateUIinfo->SetAnchoredPosition(kMobileTimeDatePosition);
}

void NavigationUpdater::UpdateUINavigation(Selectable* updateInitializedByThisSelectable) {
    // Selection comes first and does not depend on a record: a control without one is still
    // selected.
    if (updateInitializedByThisSelectable) updateInitializedByThisSelectable->Select();
    UpdateNavigation(updateInitializedByThisSelectable);
}

void NavigationUpdater::UpdateNavigation(Selectable* updateInitializedByThisSelectable) {
    // Without this return, no control could match a record whose own key is empty.
    if (!updateInitializedByThisSelectable) return;
    for (NavigationInfo& record : navigationInfo)
        if (record.updateInitializedByThisSelectable == updateInitializedByThisSelectable) {
            record.UpdateNavigation();
            // Stops at the first match, so a second record with the same key does not run.
            return;
        }
}

std::vector<Selectable*> NavigationUpdater::MainMenuAllButtons() const {
    std::vector<Selectable*> out;
    for (const auto& button : mainMenuAllButtons)
        if (button) out.push_back(button.get());
    return out;
}

HOLLOWMERE_REGISTER_COMPONENT(NavigationUpdater)

}  // namespace BrindleMark::Navigation
