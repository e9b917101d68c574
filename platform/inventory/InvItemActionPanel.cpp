/*
 * Runs the cycle of an action panel: a slot click reaches Open, which asks each action whether it
 * can take the item and shows the matching buttons; a button press reaches InvokeAction, which
 * asks again, acts and closes. The entries' available flags tie this together: Open sets them,
 * ShowButtons turns them into button visibility, and InvokeAction refuses an entry without one. A
 * slotIndex_ of -1 means closed.
 */
#include "platform/inventory/InvItemActionPanel.h"

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/ConfigNode.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/inventory/InvActionButton.h"
#include "platform/inventory/InvDisplayPanel.h"
#include "platform/inventory/InvItem.h"
#include "platform/inventory/InvItemActionRegistry.h"
#include "platform/inventory/InvItemViewSlotContainer.h"

namespace engine {

void InvItemActionPanel::Configure(const ConfigNode& fields) {
    fields.Reference("container", container_);
    fields.Reference("panel", panel_);
    fields.Reference("itemUser", itemUser_);
    actions_.clear();
    for (const ConfigNode& c : fields.List("actions")) {
        const std::string type = c.String("type");
        std::unique_ptr<InvItemAction> action = InvItemActionRegistry::Create(type);
        // Unknown types are skipped, so indexes count accepted actions only: if the second of
        // three is unknown, the third gets index 1.
        if (!action) {
            Log::Error("InvItemActionPanel on '" + gameObject().name() + "': unknown item action '" + type + "'");
            continue;
        }
        auto entry = std::make_unique<Entry>();
        entry->action = std::move(action);
        c.Reference("button", entry->button);
        actions_.push_back(std::move(entry));
    }
}

void InvItemActionPanel::Start() {
    if (!panel_) panel_ = GetComponent<InvDisplayPanel>();
    for (const auto& entry : actions_) HookButton(*entry);
    ShowButtons();
    // A binding made before Start is kept; the configured container is only the fallback.
    if (InvItemViewSlotContainer* container = container_.get(); container && !IsBound()) Bind(*container);
}

void InvItemActionPanel::AddAction(std::unique_ptr<InvItemAction> action, InvActionButton* button) {
    if (!action) return;
    auto entry = std::make_unique<Entry>();
    entry->action = std::move(action);
    entry->button = button;
    HookButton(*entry);
    actions_.push_back(std::move(entry));
    ShowButtons();
}

void InvItemActionPanel::HookButton(Entry& entry) {
    InvActionButton* button = entry.button.get();
    // A nonzero handle marks an entry already hooked, as one added before Start can be. A second
    // listener would overwrite the handle needed to remove the first.
    if (!button || entry.clickHandle) return;
    InvItemAction* action = entry.action.get();
    entry.clickHandle = button->onSubmit().AddListener([this, action] {
        // The action is found by pointer at press time, so the listener does not depend on the
        // entry's index.
        for (size_t i = 0; i < actions_.size(); ++i)
            if (actions_[i]->action.get() == action) InvokeAction(i);
    });
}

void InvItemActionPanel::ShowButtons() {
    for (const auto& entry : actions_)
        if (InvActionButton* button = entry->button.get()) button->gameObject().SetActive(entry->available);
}

void InvItemActionPanel::OnBind() {
    if (InvItemViewSlotContainer* container = BoundContainer())
        clickHandle_ =
            container->OnItemViewSlotClicked.Add([this](const InvItemViewSlotEventData& slot) { Open(slot.index); });
}

void InvItemActionPanel::OnUnBind() {
    if (InvItemViewSlotContainer* container = BoundContainer()) container->OnItemViewSlotClicked.Remove(clickHandle_);
    clickHandle_ = 0;
    Close();
}

bool InvItemActionPanel::Open(int32_t slotIndex) {
    InvItemViewSlotContainer* container = BoundContainer();
    // Without a container the info stays empty, no action becomes available and the panel closes.
    const InvItemInfo info = container ? container->GetItemInfoAt(slotIndex) : InvItemInfo();
    bool any = false;
    for (const auto& entry : actions_) {
        entry->available = false;
        if (info.IsNone()) continue;
        // Slot actions need their target before CanInvoke is asked, since they refuse while no
        // slot is set.
        if (auto* bound = dynamic_cast<InvItemViewSlotsContainerItemAction*>(entry->action.get()))
            bound->SetViewSlot(container, slotIndex);
        entry->available = entry->action->CanInvoke(info, itemUser_.get());
        any = any || entry->available;
    }
    if (!any) {
        Close();
        return false;
    }
    // Stored only once some action can act, because a set slotIndex_ is what makes IsOpen true.
    itemInfo_ = info;
    slotIndex_ = slotIndex;
    ShowButtons();
    // A click on another slot while the panel is open just retargets it.
    if (InvDisplayPanel* panel = panel_.get(); panel && !panel->IsOpen()) panel->Open();
    return true;
}

void InvItemActionPanel::Close() {
    for (const auto& entry : actions_) entry->available = false;
    // Read before slotIndex_ is reset, as IsOpen depends on it. It also keeps a fruitless Open
    // from closing a display panel that was opened by other means.
    const bool wasOpen = IsOpen();
    itemInfo_ = {};
    slotIndex_ = -1;
    ShowButtons();
    if (InvDisplayPanel* panel = panel_.get(); wasOpen && panel && panel->IsOpen()) panel->Close();
}

bool InvItemActionPanel::InvokeAction(size_t index) {
    if (index >= actions_.size() || !actions_[index]->available) return false;
    // The info is read again: the slot may have changed since the panel opened.
    InvItemViewSlotContainer* container = BoundContainer();
    // Must come before Close, which resets slotIndex_ and itemInfo_; the local copy stays usable
    // for the rest of the call.
    const InvItemInfo info = container ? container->GetItemInfoAt(slotIndex_) : itemInfo_;
    InvItemAction& action = *actions_[index]->action;
    // The order matters: an empty slot never reaches the action, and Invoke runs only after
    // CanInvoke agrees on the fresh info.
    const bool acted =
        !info.IsNone() && action.CanInvoke(info, itemUser_.get()) && action.Invoke(info, itemUser_.get());
    if (acted) Log::Info("Item action: " + action.Name() + " on " + info.Item()->name());
    Close();
    // Redrawn only after a successful action, so the slots show what it changed.
    if (acted && container) container->Draw();
    return acted;
}

void InvItemActionPanel::OnDestroy() {
    // The listeners capture this, so they are taken off buttons that may outlive the panel.
    for (const auto& entry : actions_)
        if (InvActionButton* button = entry->button.get()) button->onSubmit().RemoveListener(entry->clickHandle);
    InvSlotContainerBinding::OnDestroy();
}

HOLLOWMERE_REGISTER_COMPONENT(InvItemActionPanel)

}  // namespace engine
