/*
 * Switches between the sub-panels of a tabbed menu, showing one tab at a time. Configure fills the
 * tab list, OnEnable hooks the buttons and OnDisable unhooks them. Button presses and the next and
 * previous steps all end in OpenTab, which alone changes the current tab.
 */
#include "platform/inventory/InvMainMenu.h"

#include "platform/engine/ConfigNode.h"
#include "platform/engine/Content.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/inventory/IUINavigationUpdater.h"
#include "platform/ui/Button.h"

namespace engine {

void InvMainMenu::Configure(const ConfigNode& fields) {
    InvDisplayPanel::Configure(fields);
    const std::vector<ConfigNode> tabs = fields.List("tabs");
    tabs_.assign(tabs.size(), Tab{});
    for (size_t i = 0; i < tabs.size(); ++i) {
        tabs[i].Reference("button", tabs_[i].button);
        tabs[i].Reference("panel", tabs_[i].panel);
    }
}

void InvMainMenu::OnEnable() {
    // Listener handles share their index with tabs_; an incomplete tab keeps 0 and is skipped on
    // removal.
    tabListeners_.assign(tabs_.size(), 0);
    for (size_t i = 0; i < tabs_.size(); ++i) {
        ui::Button* button = tabs_[i].button.get();
        if (!button || !tabs_[i].panel) {
            Log::Error("InvMainMenu on " + gameObject().name() + ": tab " + std::to_string(i) +
                       " lacks its button or its panel");
            continue;
        }
        // Captures the index, not the references, so the tab's panel and button are looked up at
        // the time of the press.
        tabListeners_[i] = button->onClick.AddListener([this, i] {
            if (InvDisplayPanel* panel = tabs_[i].panel.get()) OpenTab(*panel, tabs_[i].button.get());
        });
    }
}

void InvMainMenu::OnDisable() {
    for (size_t i = 0; i < tabListeners_.size() && i < tabs_.size(); ++i)
        if (ui::Button* button = tabs_[i].button.get(); button && tabListeners_[i] != 0)
            button->onClick.RemoveListener(tabListeners_[i]);
    tabListeners_.clear();
}

void InvMainMenu::OpenTab(InvDisplayPanel& subPanel, ui::Selectable* tabButton) {
    InvDisplayPanel* shown = currentTab_.get();
    // The old tab closes before the new one opens; reopening the same tab does not close it first.
    if (shown && shown != &subPanel) shown->Close();
    currentTab_ = &subPanel;
    subPanel.Open();
    if (auto* navigation = gameObject().GetComponent<BrindleMark::Navigation::IUINavigationUpdater>())
        navigation->UpdateUINavigation(tabButton);
}

void InvMainMenu::OpenNext() {
    OpenBeside(1);
}

void InvMainMenu::OpenPrevious() {
    OpenBeside(-1);
}

void InvMainMenu::OpenBeside(int step) {
    const auto count = static_cast<int>(tabs_.size());
    int shown = -1;
    for (int i = 0; i < count; ++i)
        if (currentTab_ && tabs_[static_cast<size_t>(i)].panel.get() == currentTab_.get()) shown = i;
    // With no tab shown, the start lies just outside the list: -1 going forward, so the first step
    // gives 0, or count going back, so it gives count - 1.
    int index = shown < 0 ? (step > 0 ? -1 : count) : shown;
    for (int tries = 0; tries < count; ++tries) {
        // Adding count keeps the index from going negative: with 3 tabs, stepping back from 0
        // gives (-1 + 3) % 3 = 2. At most count tries are made, so a list without usable tabs ends
        // the loop, and an empty one never reaches the modulo.
        index = ((index + step) % count + count) % count;
        const Tab& tab = tabs_[static_cast<size_t>(index)];
        if (tab.button && tab.panel) {
            OpenTab(*tab.panel, tab.button.get());
            return;
        }
    }
}

HOLLOWMERE_REGISTER_COMPONENT(InvMainMenu)

}  // namespace engine
