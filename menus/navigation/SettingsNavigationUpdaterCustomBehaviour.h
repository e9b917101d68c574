#pragma once

#include <vector>

#include "core/events/Event.h"
#include "menus/navigation/NavigationUpdaterCustomBehaviour.h"
#include "menus/states/SettingsUIController.h"
#include "platform/engine/Object.h"
#include "platform/ui/Selectable.h"

namespace BrindleMark::Navigation {

// Chains the settings rows vertically for the gamepad, between an entry above the first row and
// one below the last shown row.
class SettingsNavigationUpdaterCustomBehaviour : public NavigationUpdaterCustomBehaviour {
public:
    // "settingsController", "upReferenceForFirstSelectableInSettings",
    // "downReferenceForLastSelectableInSettings", "allSelectablesToMakeUpAndDownRefsToSettings".
    void Configure(const engine::ConfigNode& fields) override;
    void Execute() override;

    Settings::SettingsUIController* SettingsController() const { return settingsController.get(); }
    void SetSettingsUIController(Settings::SettingsUIController* controller) { settingsController = controller; }

    // Raised after every rewrite.
    Event<> NavigationUpdated;

    engine::Ref<engine::ui::Selectable> upReferenceForFirstSelectableInSettings;
    engine::Ref<engine::ui::Selectable> downReferenceForLastSelectableInSettings;
    std::vector<engine::Ref<engine::ui::Selectable>> allSelectablesToMakeUpAndDownRefsToSettings;

private:
    engine::Ref<Settings::SettingsUIController> settingsController;
};

}  // namespace BrindleMark::Navigation
