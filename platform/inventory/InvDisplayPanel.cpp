/*
 * Keeps a panel's open flag, its object's active state and its listeners in step. Opening and
 * closing both end in SetOpen, which ignores a request for the state already held, so listeners
 * hear only real changes. Open first tells the manager when this is a menu panel, OpenFrom records
 * where to return to, and SmartClose uses that record.
 */
#include "platform/inventory/InvDisplayPanel.h"

#include "platform/engine/Content.h"
#include "platform/engine/GameObject.h"
#include "platform/inventory/InvEventBus.h"
#include "platform/inventory/InvPanelManager.h"

namespace engine {

InvPanelManager* InvDisplayPanel::Manager() const {
    return manager_.get();
}

void InvDisplayPanel::SetManager(InvPanelManager* manager) {
    manager_ = manager;
}

InvDisplayPanel* InvDisplayPanel::PreviousPanel() const {
    return previous_.get();
}

void InvDisplayPanel::SetOpen(bool open) {
    if (isOpen_ == open) return;
    // The flag changes before activation and callbacks, so a listener that asks IsOpen sees the
    // new state, and one that repeats the same request returns at once.
    isOpen_ = open;
    if (!keepActive_) gameObject().SetActive(open);
    if (open)
        OnOpen.Invoke();
    else
        OnClose.Invoke();
    InvEventBus::Execute(static_cast<const void*>(this), InvEventNames::DisplayPanel_OnOpenClose_Bool, open);
    if (InvPanelManager* manager = manager_.get())
        if (GameObject* owner = manager->PanelOwner())
            InvEventBus::Execute(static_cast<const void*>(owner), InvEventNames::DisplayPanel_OnOpenClose_Bool, open);
}

void InvDisplayPanel::Open() {
    if (isMenuPanel_)
        if (InvPanelManager* manager = manager_.get()) manager->NotifyMenuOpening(*this);
    SetOpen(true);
}

void InvDisplayPanel::OpenFrom(InvDisplayPanel* from) {
    // A panel never becomes its own previous panel; otherwise SmartClose would reopen it straight
    // after closing it.
    previous_ = from != this ? from : nullptr;
    Open();
}

void InvDisplayPanel::Close() {
    SetOpen(false);
}

void InvDisplayPanel::Toggle() {
    if (isOpen_)
        Close();
    else
        Open();
}

void InvDisplayPanel::SmartOpen() {
    Open();
}

void InvDisplayPanel::SmartClose() {
    InvDisplayPanel* previous = previous_.get();
    // Cleared before Close, so listeners run by the closing find no previous panel and a later
    // SmartClose does not go back twice.
    previous_ = nullptr;
    Close();
    if (previous && !previous->IsOpen()) {
        previous->Open();
        previous->OnOpenBack.Invoke();
    }
}

void InvDisplayPanel::Configure(const ConfigNode& fields) {
    panelName_ = fields.String("panelName", gameObject().name());
    isMenuPanel_ = fields.Bool("isMenuPanel", true);
    keepActive_ = fields.Bool("keepActive", false);
    // Starting open sets only the flag and raises no event; a later Open stops in SetOpen.
    startOpen_ = fields.Bool("startOpen", false);
    // Here, not on waking: a panel authored inactive wakes only when it first opens.
    isOpen_ = startOpen_;
}

void InvDisplayPanel::Awake() {
    if (panelName_.empty()) panelName_ = gameObject().name();
    if (!manager_)
        if (InvPanelManager* manager = gameObject().GetComponentInParent<InvPanelManager>())
            manager->RegisterPanel(*this);
}

void InvDisplayPanel::OnDestroy() {
    if (InvPanelManager* manager = manager_.get()) manager->UnregisterPanel(*this);
    InvEventBus::UnlistenAll(this);
}

HOLLOWMERE_REGISTER_COMPONENT(InvDisplayPanel)

}  // namespace engine
