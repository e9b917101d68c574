#pragma once

#include <vector>

#include "menus/navigation/NavigationUpdaterCustomBehaviour.h"
#include "platform/engine/Object.h"
#include "platform/ui/Selectable.h"

namespace BrindleMark::NPC {
class NPCRelationshipsEntry;
class NPCRelationshipsMenu;
}  // namespace BrindleMark::NPC

namespace BrindleMark::Navigation {

// The relationships tab's step. The list's ends are linked once, when the rows are first made:
// the first row up and the last row down to one control above the list, both right to the
// scrollbar (the rows between keep their own links). Every run then points the tab buttons
// up to the last row and down to the first.
class NPCRelationshipMenuNavigationUpdaterCustomBehaviour : public NavigationUpdaterCustomBehaviour {
public:
    // "selectableUpForFirstAndLastNPCEntry", "npcRelationshipsMenu", "selectableScollbar".
    void Configure(const engine::ConfigNode& fields) override;
    void Awake() override;
    void OnDestroy() override;
    void Execute() override;

    // The rows' action buttons; links whose target is not there (a list of fewer than two
    // rows) are left as they are.
    void BuildNavigation(const std::vector<NPC::NPCRelationshipsEntry*>& entries);

    engine::Ref<engine::ui::Selectable> selectableUpForFirstAndLastNPCEntry;
    engine::Ref<NPC::NPCRelationshipsMenu> npcRelationshipsMenu;
    engine::Ref<engine::ui::Selectable> selectableScollbar;
    std::vector<engine::Ref<engine::ui::Selectable>> mainMenuAllButtons;
    engine::Ref<engine::ui::Selectable> firstNPCentry;
    engine::Ref<engine::ui::Selectable> lastNPCentry;

private:
    void Unsubscribe();

    engine::Ref<NPC::NPCRelationshipsMenu> subscribedTo_;
};

}  // namespace BrindleMark::Navigation
