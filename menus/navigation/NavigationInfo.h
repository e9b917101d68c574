#pragma once

#include <string>
#include <vector>

#include "menus/navigation/NavigationEntry.h"
#include "menus/navigation/NavigationUpdaterCustomBehaviour.h"
#include "platform/engine/Object.h"
#include "platform/ui/Selectable.h"

namespace engine {
class ConfigNode;
class GameObject;
}  // namespace engine

namespace BrindleMark::Navigation {

// The link overrides of one main-menu tab, keyed by its tab button, and the tab's own step
// that runs after them.
class NavigationInfo {
public:
    engine::Ref<engine::ui::Selectable> updateInitializedByThisSelectable;
    engine::Ref<NavigationUpdaterCustomBehaviour> navigationUpdaterCustomBehaviour;

    std::vector<NavigationEntry>& NavigationEntries() { return navigationEntries; }
    const std::vector<NavigationEntry>& NavigationEntries() const { return navigationEntries; }
    void SetNavigationEntries(std::vector<NavigationEntry> entries) { navigationEntries = std::move(entries); }

    // Fields: "updateInitializedByThisSelectable", "navigationUpdaterCustomBehaviour":
    // {"object": "<path>", "type": "<registered type name>"} (the type picks one of several
    // steps on one object; without it the first step there), "navigationEntries": a list.
    void Configure(const engine::ConfigNode& fields);

    // Every entry in order, then the step when there is one.
    void UpdateNavigation();

private:
    void ResolveCustomBehaviour();

    std::vector<NavigationEntry> navigationEntries;
    engine::Ref<engine::GameObject> customBehaviourObject_;
    std::string customBehaviourType_;
};

}  // namespace BrindleMark::Navigation
