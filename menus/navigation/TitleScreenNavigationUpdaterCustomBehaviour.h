#pragma once

#include "menus/navigation/SettingsNavigationUpdaterCustomBehaviour.h"
#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/inventory/IUINavigationUpdater.h"
#include "platform/ui/Selectable.h"

namespace BrindleMark::Navigation {

// Links the title buttons into a vertical ring of the shown ones (continue, new game, settings,
// quit, social), with the privacy-policy button to the side, and the settings back button to
// the ends of the settings list.
class TitleScreenNavigationUpdaterCustomBehaviour : public engine::Component, public IUINavigationUpdater {
public:
    // "continueButton", "newGameButton", "privacyPolicyButton", "settingsButton", "quitButton",
    // "twitterButton", "settingsTitleNavigation", "settingsBackButton".
    void Configure(const engine::ConfigNode& fields) override;
    void Start() override;
    void OnDestroy() override;

    // The argument is not used.
    void UpdateUINavigation(engine::ui::Selectable* updateInitializedByThisSelectable) override;
    void SettingsUpdateBackButtonNavigation();

    bool EnableTwitterButtonNavigation() const { return enableTwitterButtonNavigation; }

    engine::Ref<engine::ui::Selectable> continueButton;
    engine::Ref<engine::ui::Selectable> newGameButton;
    engine::Ref<engine::ui::Selectable> privacyPolicyButton;
    engine::Ref<engine::ui::Selectable> settingsButton;
    engine::Ref<engine::ui::Selectable> quitButton;
    engine::Ref<engine::ui::Selectable> twitterButton;
    engine::Ref<SettingsNavigationUpdaterCustomBehaviour> settingsTitleNavigation;
    engine::Ref<engine::ui::Selectable> settingsBackButton;

private:
    bool enableTwitterButtonNavigation = false;
    bool subscribed_ = false;
};

}  // namespace BrindleMark::Navigation
