/*
 * Links the settings rows into a vertical chain and ties the outside controls to its ends. Execute
 * asks the settings controller for its rows on each run, so the chain follows the current list. It
 * then raises NavigationUpdated for listeners.
 */
#include "menus/navigation/SettingsNavigationUpdaterCustomBehaviour.h"

#include "menus/navigation/NavigationUpdater.h"
#include "platform/engine/Content.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"

namespace BrindleMark::Navigation {

using engine::ui::Selectable;

void SettingsNavigationUpdaterCustomBehaviour::Configure(const engine::ConfigNode& fields) {
    fields.Reference("settingsController", settingsController);
    fields.Reference("upReferenceForFirstSelectableInSettings", upReferenceForFirstSelectableInSettings);
    fields.Reference("downReferenceForLastSelectableInSettings", downReferenceForLastSelectableInSettings);
    fields.ReferenceList("allSelectablesToMakeUpAndDownRefsToSettings", allSelectablesToMakeUpAndDownRefsToSettings);
}

void SettingsNavigationUpdaterCustomBehaviour::Execute() {
    if (!settingsController) {
        engine::Log::Warning("SettingsNavigationUpdaterCustomBehaviour on " + gameObject().name() +
                             " has no settings to link");
        return;
    }
    // Falls back to the tab buttons of the updater on the same object; once filled, the list is
    // reused by later runs.
    if (allSelectablesToMakeUpAndDownRefsToSettings.empty())
        if (const auto* updater = GetComponent<NavigationUpdater>())
            for (Selectable* button : updater->MainMenuAllButtons())
                allSelectablesToMakeUpAndDownRefsToSettings.emplace_back(button);
    const std::vector<Selectable*> rows = settingsController->GetSelectables();
    if (!rows.empty()) {
        // The chain ends at the last row that is shown. With five rows whose last two are hidden,
        // last becomes 2: row 2 leads down to the lower reference and the outside controls lead up
        // to it. If no row is shown, last stays at the final index.
        size_t last = rows.size() - 1;
        for (size_t i = rows.size(); i-- > 0;)
            if (rows[i]->gameObject().activeSelf() && rows[i]->gameObject().activeInHierarchy()) {
                last = i;
                break;
            }
        rows.front()->navigation().selectOnUp = upReferenceForFirstSelectableInSettings;
        // With last at 0 this loop does not run, and the single row gets just the two outer links.
        for (size_t i = 1; i <= last; ++i) {
            rows[i - 1]->navigation().selectOnDown = rows[i];
            rows[i]->navigation().selectOnUp = rows[i - 1];
        }
        rows[last]->navigation().selectOnDown = downReferenceForLastSelectableInSettings;
        for (const auto& outside : allSelectablesToMakeUpAndDownRefsToSettings) {
            if (!outside) continue;
            outside->navigation().selectOnUp = rows[last];
            outside->navigation().selectOnDown = rows.front();
        }
    }
    // Raised for an empty row list as well, but not when the settings controller is absent.
    NavigationUpdated.Raise();
}

HOLLOWMERE_REGISTER_COMPONENT(SettingsNavigationUpdaterCustomBehaviour)

}  // namespace BrindleMark::Navigation
