/*
 * Runs one tab's link rewrite: the authored entries first, then an optional custom step that can
 * build on or replace what they wrote. Configure stores only where the step lives and its type
 * name; the first update that finds the object turns these into the step itself.
 */
#include "menus/navigation/NavigationInfo.h"

#include "platform/engine/ComponentTypes.h"
#include "platform/engine/ConfigNode.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"

namespace BrindleMark::Navigation {

void NavigationInfo::Configure(const engine::ConfigNode& fields) {
    fields.Reference("updateInitializedByThisSelectable", updateInitializedByThisSelectable);
    const engine::ConfigNode step = fields.Child("navigationUpdaterCustomBehaviour");
    step.Reference("object", customBehaviourObject_);
    customBehaviourType_ = step.String("type");
    const std::vector<engine::ConfigNode> entries = fields.List("navigationEntries");
    // Sized before any entry is configured, because references are filled in place and growing the
    // list later would move them.
    navigationEntries.assign(entries.size(), NavigationEntry{});
    for (size_t i = 0; i < entries.size(); ++i) navigationEntries[i].Configure(entries[i]);
}

void NavigationInfo::ResolveCustomBehaviour() {
    engine::GameObject* object = customBehaviourObject_.get();
    if (!object) return;
    // Dropped before the search, so a failed lookup is logged once and not at each update. While
    // the object is still empty, the next update tries again.
    customBehaviourObject_.reset();
    for (NavigationUpdaterCustomBehaviour* step : object->GetComponents<NavigationUpdaterCustomBehaviour>())
        if (customBehaviourType_.empty() || engine::IsOfRegisteredType(*step, customBehaviourType_)) {
            navigationUpdaterCustomBehaviour = step;
            return;
        }
    engine::Log::Error("Navigation of " + object->name() + ": no navigation step '" + customBehaviourType_ + "' on it");
}

void NavigationInfo::UpdateNavigation() {
    if (!navigationUpdaterCustomBehaviour) ResolveCustomBehaviour();
    for (const NavigationEntry& entry : navigationEntries) entry.Apply();
    if (navigationUpdaterCustomBehaviour) navigationUpdaterCustomBehaviour->Execute();
}

}  // namespace BrindleMark::Navigation
