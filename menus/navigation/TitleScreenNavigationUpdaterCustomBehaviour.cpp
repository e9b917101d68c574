/*
 * Rewrites the neighbour links of the title buttons from which of them are shown at that moment,
 * and ties the settings back button to the ends of the settings rows. UpdateUINavigation reads the
 * active flags afresh on each call, so it has to run again after a button is shown or hidden. The
 * back button is handled apart from that: Start subscribes to the settings updater's
 * NavigationUpdated, and OnDestroy takes the subscription back.
 */
#include "menus/navigation/TitleScreenNavigationUpdaterCustomBehaviour.h"

#include "platform/engine/Content.h"
#include "platform/engine/GameObject.h"

namespace BrindleMark::Navigation {

using engine::Ref;
using engine::ui::Selectable;

namespace {

// Looks at the object's own flag and not at its parents; an empty reference counts as hidden.
bool ActiveSelf(const Ref<Selectable>& s) {
    return s && s->gameObject().activeSelf();
}

// Sets a link, or leaves it as it is when the target is none of the shown buttons.
void LinkIf(bool shown, Ref<Selectable>& link, const Ref<Selectable>& target) {
    if (shown) link = target;
}

}  // namespace

void TitleScreenNavigationUpdaterCustomBehaviour::Configure(const engine::ConfigNode& fields) {
    fields.Reference("continueButton", continueButton);
    fields.Reference("newGameButton", newGameButton);
    fields.Reference("privacyPolicyButton", privacyPolicyButton);
    fields.Reference("settingsButton", settingsButton);
    fields.Reference("quitButton", quitButton);
    fields.Reference("twitterButton", twitterButton);
    fields.Reference("settingsTitleNavigation", settingsTitleNavigation);
    fields.Reference("settingsBackButton", settingsBackButton);
}

void TitleScreenNavigationUpdaterCustomBehaviour::Start() {
    // The flag keeps a repeated Start from subscribing twice and tells OnDestroy whether there is
    // anything to remove.
    if (settingsTitleNavigation && !subscribed_) {
        settingsTitleNavigation->NavigationUpdated.Subscribe(
            this, &TitleScreenNavigationUpdaterCustomBehaviour::SettingsUpdateBackButtonNavigation);
        subscribed_ = true;
    }
}

void TitleScreenNavigationUpdaterCustomBehaviour::OnDestroy() {
    if (subscribed_ && settingsTitleNavigation)
        settingsTitleNavigation->NavigationUpdated.Unsubscribe(
            this, &TitleScreenNavigationUpdaterCustomBehaviour::SettingsUpdateBackButtonNavigation);
    subscribed_ = false;
}

void TitleScreenNavigationUpdaterCustomBehaviour::UpdateUINavigation(Selectable*) {
    // The social button is tested together with its parents, while the other buttons are tested by
    // their own flag alone.
    enableTwitterButtonNavigation = twitterButton && twitterButton->gameObject().activeInHierarchy();
    const bool social = enableTwitterButtonNavigation;
    const bool privacy = ActiveSelf(privacyPolicyButton);
    const bool shownContinue = ActiveSelf(continueButton);
    // The button where the ring starts again after its last one.
    const Ref<Selectable>& first = shownContinue ? continueButton : newGameButton;

    // Dereferences the button without a test, so callers check it first.
    auto sides = [&](const Ref<Selectable>& button) {
        LinkIf(social, button->navigation().selectOnLeft, twitterButton);
        LinkIf(privacy, button->navigation().selectOnRight, privacyPolicyButton);
    };
    if (shownContinue) {
        continueButton->navigation().selectOnUp = social ? twitterButton : quitButton;
        continueButton->navigation().selectOnDown = newGameButton;
        sides(continueButton);
    }
    if (newGameButton) {
        // With continue and social both hidden, up from here goes to quit, and down from quit
        // comes back here through first.
        newGameButton->navigation().selectOnUp = shownContinue ? continueButton : (social ? twitterButton : quitButton);
        newGameButton->navigation().selectOnDown = settingsButton;
        sides(newGameButton);
    }
    if (settingsButton) {
        settingsButton->navigation().selectOnUp = newGameButton;
        settingsButton->navigation().selectOnDown = quitButton;
        sides(settingsButton);
    }
    if (quitButton) {
        quitButton->navigation().selectOnUp = settingsButton;
        quitButton->navigation().selectOnDown = social ? twitterButton : first;
        sides(quitButton);
    }
    // Closes the ring between quit and first. The sides helper does not fit here, as it would link
    // this button's left to itself.
    if (social) {
        twitterButton->navigation().selectOnUp = quitButton;
        twitterButton->navigation().selectOnDown = first;
        LinkIf(privacy, twitterButton->navigation().selectOnLeft, privacyPolicyButton);
        twitterButton->navigation().selectOnRight = quitButton;
    }
    // This button stands outside the ring: the others reach it only sideways, and its own up and
    // down lead back in at quit and first.
    if (privacy) {
        const Ref<Selectable>& aside = social ? twitterButton : (shownContinue ? continueButton : quitButton);
        privacyPolicyButton->navigation().selectOnUp = quitButton;
        privacyPolicyButton->navigation().selectOnDown = first;
        privacyPolicyButton->navigation().selectOnLeft = aside;
        privacyPolicyButton->navigation().selectOnRight = aside;
    }
}

void TitleScreenNavigationUpdaterCustomBehaviour::SettingsUpdateBackButtonNavigation() {
    if (!settingsBackButton || !settingsTitleNavigation || !settingsTitleNavigation->SettingsController()) return;
    const auto rows = settingsTitleNavigation->SettingsController()->GetSelectables();
    // front() and back() need at least one row; without rows the back button keeps its links.
    if (rows.empty()) return;
    // The list wraps through the back button: up goes to the last row and down to the first. With
    // a single row both links lead to it.
    settingsBackButton->navigation().selectOnUp = rows.back();
    settingsBackButton->navigation().selectOnDown = rows.front();
}

HOLLOWMERE_REGISTER_COMPONENT(TitleScreenNavigationUpdaterCustomBehaviour)

}  // namespace BrindleMark::Navigation
