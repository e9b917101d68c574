#include "platform/inventory/InvPanelManager.h"

#include <algorithm>

#include "platform/engine/Content.h"
#include "platform/engine/Log.h"
#include "platform/inventory/InvDisplayPanel.h"

namespace engine {

GameObject* InvPanelManager::PanelOwner() const {
    if (GameObject* owner = owner_.get()) return owner;
    return &gameObject();
}

void InvPanelManager::RegisterPanel(InvDisplayPanel& panel) {
    std::erase_if(panels_, [](const Ref<InvDisplayPanel>& p) { return !p; });
    if (std::find(panels_.begin(), panels_.end(), &panel) == panels_.end()) panels_.emplace_back(&panel);
    panel.SetManager(this);
}

void InvPanelManager::UnregisterPanel(InvDisplayPanel& panel) {
    std::erase_if(panels_, [&](const Ref<InvDisplayPanel>& p) { return !p || p.get() == &panel; });
    if (panel.Manager() == this) panel.SetManager(nullptr);
}

InvDisplayPanel* InvPanelManager::GetPanel(std::string_view name) const {
    for (const auto& p : panels_)
        if (p && p->PanelName() == name) return p.get();
    return nullptr;
}

InvDisplayPanel* InvPanelManager::MainMenu() const {
    return GetPanel(InvDisplayPanel::kMainMenuName);
}

InvDisplayPanel* InvPanelManager::SelectedMenuPanel() const {
    for (const auto& p : panels_)
        if (p && p->IsMenuPanel() && p->IsOpen()) return p.get();
    return nullptr;
}

bool InvPanelManager::OpenPanel(std::string_view name) {
    InvDisplayPanel* panel = GetPanel(name);
    if (!panel) {
        Log::Error("InvPanelManager on '" + gameObject().name() + "': no panel named '" + std::string(name) + "'");
        return false;
    }
    panel->SmartOpen();
    return true;
}

bool InvPanelManager::ClosePanel(std::string_view name) {
    InvDisplayPanel* panel = GetPanel(name);
    if (!panel) {
        Log::Error("InvPanelManager on '" + gameObject().name() + "': no panel named '" + std::string(name) + "'");
        return false;
    }
    panel->Close();
    return true;
}

bool InvPanelManager::TogglePanel(std::string_view name) {
    InvDisplayPanel* panel = GetPanel(name);
    if (!panel) return OpenPanel(name);
    if (panel->IsOpen())
        panel->Close();
    else
        panel->SmartOpen();
    return true;
}

void InvPanelManager::CloseAllMenus() {
    const auto panels = panels_;
    for (const auto& p : panels)
        if (p && p->IsMenuPanel()) p->Close();
}

void InvPanelManager::NotifyMenuOpening(InvDisplayPanel& panel) {
    const auto panels = panels_;
    for (const auto& p : panels)
        if (p && p.get() != &panel && p->IsMenuPanel() && p->IsOpen()) p->Close();
}

void InvPanelManager::Configure(const ConfigNode& fields) {
    fields.Reference("panelOwner", owner_);
}

void InvPanelManager::Awake() {
    for (InvDisplayPanel* panel : gameObject().GetComponentsInChildren<InvDisplayPanel>(true))
        if (!panel->Manager()) RegisterPanel(*panel);
}

HOLLOWMERE_REGISTER_COMPONENT(InvPanelManager)

}  // namespace engine
