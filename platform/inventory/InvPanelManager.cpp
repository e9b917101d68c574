/*
 * Keeps the list of panels under one manager and opens, closes or toggles them by name. Panels
 * join through RegisterPanel, either from the sweep over the children in Awake or by a call from
 * elsewhere. Start then listens for input events on the owner object and passes them to the same
 * methods that code can call directly. The list holds references that may go dead, so each walk
 * over it checks them.
 */
#include "platform/inventory/InvPanelManager.h"

#include <algorithm>
#include <string>
#include <utility>

#include "platform/engine/Content.h"
#include "platform/engine/Log.h"
#include "platform/inventory/InvDisplayPanel.h"
#include "platform/inventory/InvEventBus.h"

namespace engine {

GameObject* InvPanelManager::PanelOwner() const {
    if (GameObject* owner = owner_.get()) return owner;
    // Without a configured owner, the manager's own object receives the input events.
    return &gameObject();
}

void InvPanelManager::RegisterPanel(InvDisplayPanel& panel) {
    // Dead entries are dropped on each registration. A panel already listed is not added twice,
    // but its manager is still set.
    std::erase_if(panels_, [](const Ref<InvDisplayPanel>& p) { return !p; });
    if (std::find(panels_.begin(), panels_.end(), &panel) == panels_.end()) panels_.emplace_back(&panel);
    panel.SetManager(this);
}

void InvPanelManager::UnregisterPanel(InvDisplayPanel& panel) {
    std::erase_if(panels_, [&](const Ref<InvDisplayPanel>& p) { return !p || p.get() == &panel; });
    // The manager is cleared only if it is this one, so a panel that has since been registered
    // elsewhere keeps its new manager.
    if (panel.Manager() == this) panel.SetManager(nullptr);
}

InvDisplayPanel* InvPanelManager::GetPanel(std::string_view name) const {
    // If two panels share a name, the one registered first is found.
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
    // An unknown name is passed on to OpenPanel for its error log and false result.
    if (!panel) return OpenPanel(name);
    if (panel->IsOpen())
        panel->Close();
    else
        panel->SmartOpen();
    return true;
}

void InvPanelManager::CloseAllMenus() {
    // Works on a copy, since closing a panel may run code that registers or unregisters panels and
    // so changes panels_.
    const auto panels = panels_;
    for (const auto& p : panels)
        if (p && p->IsMenuPanel()) p->Close();
}

void InvPanelManager::NotifyMenuOpening(InvDisplayPanel& panel) {
    const auto panels = panels_;
    // The panel being opened is left out, so it does not close itself; panels that are not menus
    // stay open.
    for (const auto& p : panels)
        if (p && p.get() != &panel && p->IsMenuPanel() && p->IsOpen()) p->Close();
}

void InvPanelManager::Configure(const ConfigNode& fields) {
    fields.Reference("panelOwner", owner_);
}

void InvPanelManager::Awake() {
    // Panels that already have a manager are left with it, so the sweep does not take them over.
    for (InvDisplayPanel* panel : gameObject().GetComponentsInChildren<InvDisplayPanel>(true))
        if (!panel->Manager()) RegisterPanel(*panel);
}

void InvPanelManager::Start() {
    // Drops earlier subscriptions first, so running Start again does not make one input toggle a
    // panel twice.
    StopListening();
    listenedOwner_ = PanelOwner();
    if (!listenedOwner_) return;
    // The handlers hold a Ref instead of this, so an event that arrives after the manager is gone
    // does nothing.
    const Ref<InvPanelManager> self(this);
    listeners_[0] = InvEventBus::Listen<const std::string&>(
        listenedOwner_, InvEventNames::GameObject_OnInput_TogglePanel_String, [self](const std::string& name) {
            if (self) self->TogglePanel(name);
        });
    listeners_[1] = InvEventBus::Listen<const std::string&>(
        listenedOwner_, InvEventNames::GameObject_OnInput_OpenPanel_String, [self](const std::string& name) {
            if (self) self->OpenPanel(name);
        });
    listeners_[2] = InvEventBus::Listen<>(listenedOwner_, InvEventNames::GameObject_OnInput_ClosePanel, [self] {
        if (self) self->CloseAllMenus();
    });
}

void InvPanelManager::OnDestroy() {
    StopListening();
}

void InvPanelManager::StopListening() {
    for (uint64_t& handle : listeners_)
        if (handle) InvEventBus::Unlisten(std::exchange(handle, 0));
    listenedOwner_ = nullptr;
}

HOLLOWMERE_REGISTER_COMPONENT(InvPanelManager)

}  // namespace engine
