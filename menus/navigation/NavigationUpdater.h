#pragma once

#include <vector>

#include "menus/navigation/NavigationInfo.h"
#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/inventory/IUINavigationUpdater.h"
#include "platform/ui/Selectable.h"

namespace engine::ui {
class RectTransform;
}

namespace BrindleMark::Navigation {

// The main menu's gamepad links: when a tab opens, its button becomes the selection and the
// tab's record (overrides, then its own step) rewrites the links of what the tab shows.
class NavigationUpdater : public engine::Component, public IUINavigationUpdater {
public:
    static constexpr engine::Vector2 kMobileTimeDatePosition{-60, -30};

    // "timeDateUIinfo" (the time-and-date panel), "navigationInfo" (a list of tab records),
    // "mainMenuAllButtons" (the tab buttons).
    void Configure(const engine::ConfigNode& fields) override;
    void Start() override;

    // Selects the control, then UpdateNavigation with it.
    void UpdateUINavigation(engine::ui::Selectable* updateInitializedByThisSelectable) override;
    // Runs the first record keyed by the control; nothing without one (or without a control).
    void UpdateNavigation(engine::ui::Selectable* updateInitializedByThisSelectable);

    std::vector<NavigationInfo>& GetNavigationInfos() { return navigationInfo; }
    // The tab buttons still there, in authored order.
    std::vector<engine::ui::Selectable*> MainMenuAllButtons() const;
    void SetMainMenuAllButtons(std::vector<engine::Ref<engine::ui::Selectable>> buttons) {
        mainMenuAllButtons = std::move(buttons);
    }

    engine::Ref<engine::ui::RectTransform> timeDateUIinfo;

private:
    std::vector<NavigationInfo> navigationInfo;
    std::vector<engine::Ref<engine::ui::Selectable>> mainMenuAllButtons;
};

}  // namespace BrindleMark::Navigation
