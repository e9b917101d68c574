#pragma once

#include <vector>

#include "menus/navigation/NavigationUpdaterCustomBehaviour.h"
#include "platform/engine/Object.h"
#include "platform/ui/Selectable.h"

namespace BrindleMark::Stats {
class MenuStatsAndSkillsUI;
}

namespace BrindleMark::Navigation {

class NavigationUpdater;

// The stats tab's step: the skill rows form a column from the stats tab button back to it, the
// tab buttons point up to the last row and down to the first, and the skills scrollbar leads
// back to the button and across to the first row. Links whose target is not there (fewer than
// two rows) are left as they are.
class SkillsNavigationUpdaterCustomBehaviour : public NavigationUpdaterCustomBehaviour {
public:
    // "menuStatsAndSkillsUI", "navigationUpdater", "skillsAndStatsMenuButtonSelectable".
    void Configure(const engine::ConfigNode& fields) override;
    void Execute() override;

    // The rewrite itself, on the skill rows' controls K, the stats tab button T, the tab
    // buttons and the skills scrollbar (any may be absent).
    static void LinkSkills(const std::vector<engine::ui::Selectable*>& rows, engine::ui::Selectable* statsTab,
                           const std::vector<engine::ui::Selectable*>& tabButtons, engine::ui::Selectable* scrollbar);

    engine::Ref<Stats::MenuStatsAndSkillsUI> menuStatsAndSkillsUI;
    engine::Ref<NavigationUpdater> navigationUpdater;
    engine::Ref<engine::ui::Selectable> skillsAndStatsMenuButtonSelectable;
};

}  // namespace BrindleMark::Navigation
