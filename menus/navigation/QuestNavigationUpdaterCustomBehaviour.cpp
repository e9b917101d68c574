/*
 * Keeps the quest list's gamepad links in step with the list. Execute writes no links itself: it
 * subscribes to the diary's change event, and the handler rewrites them each time the event
 * delivers the current entries. The handler edits each control's navigation in place through the
 * reference that navigation() returns. OnDestroy ends the subscription.
 */
#include "menus/navigation/QuestNavigationUpdaterCustomBehaviour.h"

#include "menus/navigation/NavigationUpdater.h"
#include "menus/quests/QuestUIController.h"
#include "platform/engine/ConfigNode.h"
#include "platform/engine/Content.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Scrollbar.h"

namespace BrindleMark::Navigation {

using engine::ui::Selectable;

void QuestNavigationUpdaterCustomBehaviour::Configure(const engine::ConfigNode& fields) {
    fields.Reference("questUIController", questUIController);
    fields.Reference("questFilterSelectable", questFilterSelectable);
    fields.Reference("questMenuButtonSelectable", questMenuButtonSelectable);
    fields.ReferenceList("mainMenuAllButtons", mainMenuAllButtons);
}

void QuestNavigationUpdaterCustomBehaviour::OnDestroy() {
    // The diary may be gone before this step, so it is looked up again; if it still exists, its
    // event must not keep a handler on a destroyed object.
    if (subscribed)
        if (Quest::UI::QuestUIController* diary = questUIController.get())
            diary->OnQuestSelectablesChanged.Unsubscribe(
                this, &QuestNavigationUpdaterCustomBehaviour::ONQuestUIControllerUpdateBuildNavigation);
    subscribed = false;
}

void QuestNavigationUpdaterCustomBehaviour::Execute() {
    // Execute runs on each update of the tab, so the flag limits it to one subscription. It is set
    // only after Subscribe, which means a run without a diary leaves it false and a later run can
    // try again.
    if (subscribed) return;
    Quest::UI::QuestUIController* diary = questUIController.get();
    if (!diary) return;
    diary->OnQuestSelectablesChanged.Subscribe(
        this, &QuestNavigationUpdaterCustomBehaviour::ONQuestUIControllerUpdateBuildNavigation);
    subscribed = true;
}

void QuestNavigationUpdaterCustomBehaviour::TakeTabButtons() {
    // Buttons that were configured or already taken are kept; an empty list is tried again at the
    // next rebuild.
    if (!mainMenuAllButtons.empty()) return;
    if (const NavigationUpdater* menu = GetComponent<NavigationUpdater>())
        for (Selectable* button : menu->MainMenuAllButtons()) mainMenuAllButtons.emplace_back(button);
}

void QuestNavigationUpdaterCustomBehaviour::ONQuestUIControllerUpdateBuildNavigation(
    const std::vector<Selectable*>& entries) {
    TakeTabButtons();
    Selectable* filter = questFilterSelectable.get();
    Selectable* tab = questMenuButtonSelectable.get();
    Quest::UI::QuestUIController* diary = questUIController.get();
    Selectable* scrollbar = diary ? diary->FullQuestPanelScrollbar() : nullptr;
    const size_t n = entries.size();

    // With no entries the filter is the only stop: the tab buttons lead to it both ways, and it
    // leads back to the diary's tab both ways.
    if (n == 0) {
        for (const auto& button : mainMenuAllButtons) {
            if (!button) continue;
            button->navigation().selectOnUp = filter;
            button->navigation().selectOnDown = filter;
        }
        if (filter) {
            filter->navigation().selectOnUp = tab;
            filter->navigation().selectOnDown = tab;
            filter->navigation().selectOnLeft = nullptr;
            filter->navigation().selectOnRight = nullptr;
        }
        return;
    }

    if (n == 1) {
        entries[0]->navigation().selectOnUp = filter;
        entries[0]->navigation().selectOnDown = tab;
    } else {
        // With three entries, entry 0 goes up to the filter and down to entry 1, entry 1 joins 0
        // and 2, and entry 2 goes down to the tab.
        for (size_t i = 0; i < n; ++i) {
            engine::ui::Navigation& links = entries[i]->navigation();
            links.selectOnUp = i == 0 ? filter : entries[i - 1];
            links.selectOnDown = i + 1 == n ? tab : entries[i + 1];
            links.selectOnLeft = scrollbar;
            links.selectOnRight = scrollbar;
        }
        for (const auto& button : mainMenuAllButtons) {
            if (!button) continue;
            button->navigation().selectOnUp = entries[n - 1];
            button->navigation().selectOnDown = filter;
        }
    }
    if (filter) {
        filter->navigation().selectOnUp = tab;
        filter->navigation().selectOnDown = entries[0];
        filter->navigation().selectOnLeft = scrollbar;
        filter->navigation().selectOnRight = scrollbar;
    }
}

HOLLOWMERE_REGISTER_COMPONENT(QuestNavigationUpdaterCustomBehaviour)

}  // namespace BrindleMark::Navigation
