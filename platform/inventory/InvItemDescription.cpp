/*
 * Shows one item info by passing it to the view modules found below its object. SetValue and Clear
 * first make sure the modules were collected, then store the info, then call the overridable
 * hooks, which read the stored info.
 */
#include "platform/inventory/InvItemDescription.h"

#include "platform/engine/GameObject.h"
#include "platform/inventory/InvItemView.h"

namespace engine {

void InvItemDescription::Awake() {
    Initialize(false);
}

void InvItemDescription::Initialize(bool force) {
    if (initialized_ && !force) return;
    modules_.clear();
    for (InvItemViewModule* module : gameObject().GetComponentsInChildren<InvItemViewModule>(true))
        modules_.emplace_back(module);
    initialized_ = true;
}

std::vector<InvItemViewModule*> InvItemDescription::Modules() const {
    std::vector<InvItemViewModule*> live;
    // References whose module is gone are skipped.
    for (const Ref<InvItemViewModule>& module : modules_)
        if (module) live.push_back(module.get());
    return live;
}

void InvItemDescription::SetValue(const InvItemInfo& info) {
    if (info.IsNone()) {
        Clear();
        return;
    }
    Initialize(false);
    itemInfo_ = info;
    OnSetValue();
}

void InvItemDescription::Clear() {
    Initialize(false);
    itemInfo_ = InvItemInfo::None();
    OnClear();
}

void InvItemDescription::OnSetValue() {
    // Modules returns a fresh list, so a module that forces Initialize does not disturb this loop.
    for (InvItemViewModule* module : Modules()) module->SetValue(itemInfo_);
}

void InvItemDescription::OnClear() {
    for (InvItemViewModule* module : Modules()) module->Clear();
}

}  // namespace engine
