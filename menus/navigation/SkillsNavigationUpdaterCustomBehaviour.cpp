/*
 * Rebuilds the stats tab's links from the current skill rows. Execute collects the rows, tab
 * buttons and scrollbar, and the static LinkSkills does the writing from its arguments alone. Each
 * control's links are copied, changed and set back, so fields not assigned here keep their values.
 */
#include "menus/navigation/SkillsNavigationUpdaterCustomBehaviour.h"

#include <vector>

#include "menus/navigation/NavigationUpdater.h"
#include "platform/engine/Content.h"
#include "platform/ui/Scrollbar.h"
#include "player/stats/MenuStatsAndSkillsUI.h"

namespace BrindleMark::Navigation {

using engine::Ref;
using engine::ui::Selectable;

void SkillsNavigationUpdaterCustomBehaviour::Configure(const engine::ConfigNode& fields) {
    fields.Reference("menuStatsAndSkillsUI", menuStatsAndSkillsUI);
    fields.Reference("navigationUpdater", navigationUpdater);
    fields.Reference("skillsAndStatsMenuButtonSelectable", skillsAndStatsMenuButtonSelectable);
}

void SkillsNavigationUpdaterCustomBehaviour::Execute() {
    if (!menuStatsAndSkillsUI) return;
    // Empty rows are dropped here because LinkSkills dereferences each row without a check.
    std::vector<Selectable*> rows;
    for (Selectable* row : menuStatsAndSkillsUI->SkillList())
        if (row) rows.push_back(row);
    const std::vector<Selectable*> tabs =
        navigationUpdater ? navigationUpdater->MainMenuAllButtons() : std::vector<Selectable*>{};
    LinkSkills(rows, skillsAndStatsMenuButtonSelectable.get(), tabs, menuStatsAndSkillsUI->SkillsScrollbar());
}

void SkillsNavigationUpdaterCustomBehaviour::LinkSkills(const std::vector<Selectable*>& rows, Selectable* statsTab,
                                                        const std::vector<Selectable*>& tabButtons,
                                                        Selectable* scrollbar) {
    // Held as a Ref so that both arms of the conditionals below have the same type. Without a
    // stats tab it is empty, and the links that would lead to it are cleared.
    const Ref<Selectable> tab = statsTab;
    const size_t n = rows.size();
    // With three rows, row 0 goes up to the tab and down to row 1, and row 2 goes up to row 1 and
    // down to the tab. A single row leads to the tab both ways.
    for (size_t i = 0; i < n; ++i) {
        engine::ui::Navigation links = rows[i]->navigation();
        links.selectOnUp = i == 0 ? tab : Ref<Selectable>(rows[i - 1]);
        links.selectOnDown = i + 1 == n ? tab : Ref<Selectable>(rows[i + 1]);
        links.selectOnLeft = nullptr;
        links.selectOnRight = nullptr;
        rows[i]->SetNavigation(links);
    }
    // Guards front() and back(), which are undefined on an empty vector; without rows the tab
    // buttons keep their links.
    if (n > 0)
        for (Selectable* button : tabButtons) {
            if (!button) continue;
            engine::ui::Navigation links = button->navigation();
            links.selectOnUp = rows.back();
            links.selectOnDown = rows.front();
            button->SetNavigation(links);
        }
    // The vertical links are written even without rows, while the sideways ones need a first row
    // to point at.
    if (scrollbar) {
        engine::ui::Navigation links = scrollbar->navigation();
        links.selectOnUp = tab;
        links.selectOnDown = tab;
        if (n > 0) {
            links.selectOnLeft = rows.front();
            links.selectOnRight = rows.front();
        }
        scrollbar->SetNavigation(links);
    }
}

HOLLOWMERE_REGISTER_COMPONENT(SkillsNavigationUpdaterCustomBehaviour)

}  // namespace BrindleMark::Navigation
