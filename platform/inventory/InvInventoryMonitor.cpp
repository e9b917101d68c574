/*
 * Turns the add events of an inventory into short-lived text notices. StartListening subscribes a
 * handler that queues a notice for each accepted add, Update drops those whose time is up, and
 * both paths rebuild the label from the whole queue. Notices are queued with one shared lifetime,
 * so the oldest expires first and expiry only has to look at the front.
 */
#include "platform/inventory/InvInventoryMonitor.h"

#include <algorithm>

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Concat.h"
#include "platform/engine/ConfigNode.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Time.h"
#include "platform/inventory/InvInventory.h"
#include "platform/inventory/InvItem.h"
#include "platform/inventory/InvItemStack.h"
#include "platform/inventory/InvTextLocalizer.h"
#include "platform/ui/TextLabel.h"

namespace engine {

namespace {
constexpr int32_t kMaxLines = 32;
}  // namespace

void InvInventoryMonitor::Configure(const ConfigNode& fields) {
    fields.Reference("inventory", inventory_);
    fields.Reference("label", label_);
    shownSeconds_ = std::max(0.0f, fields.Float("shownSeconds", 3));
    // With at least one line allowed, the trim in Added can't drop the notice it has just queued,
    // whose text is read right after.
    maxLines_ = std::clamp(fields.Int("maxLines", 4), 1, kMaxLines);
}

void InvInventoryMonitor::Awake() {
    if (!inventory_) inventory_ = GetComponent<InvInventory>();
}

void InvInventoryMonitor::SetInventory(InvInventory* inventory) {
    // Read before StopListening clears it: a listening monitor moves its subscription to the new
    // inventory, a silent one stays silent.
    const bool listening = IsListening();
    StopListening();
    inventory_ = inventory;
    if (listening) StartListening();
}

void InvInventoryMonitor::SetLabel(ui::TextLabel* label) {
    label_ = label;
}

void InvInventoryMonitor::StartListening() {
    InvInventory* inventory = inventory_.get();
    if (IsListening() || !inventory) return;
    listenedScope_ = inventory;
    handle_ = InvEventBus::Listen<const InvItemInfo&, InvItemStack*>(
        inventory, InvEventNames::Inventory_OnAdd_ItemInfo_ItemStack,
        [this](const InvItemInfo& added, InvItemStack*) { Added(added); });
}

void InvInventoryMonitor::StopListening() {
    if (!IsListening()) return;
    InvEventBus::Unlisten(handle_);
    handle_ = 0;
    listenedScope_ = nullptr;
}

void InvInventoryMonitor::Added(const InvItemInfo& added) {
    if (added.IsNone() || added.Amount() <= 0) return;
    if (const InvInventory* inventory = inventory_.get(); inventory && inventory->FillingStartingItems()) return;
    std::string name = InvTextLocalizer::LocalizeItemName(added.Item()->name());
    if (name.empty()) name = added.Item()->name();
    // With shownSeconds at 3, an add at 10.0 is shown until 13.0 on the clock that Update reads.
    notices_.push_back({Concat("+", added.Amount(), " ", name), Time::realtimeSinceStartup() + shownSeconds_});
    while (static_cast<int32_t>(notices_.size()) > maxLines_) notices_.pop_front();
    Log::Info("Pickup notice: " + notices_.back().text);
    Show();
    OnItemAdded.Invoke(added);
}

void InvInventoryMonitor::Update() {
    const float now = Time::realtimeSinceStartup();
    const size_t before = notices_.size();
    while (!notices_.empty() && notices_.front().shownUntil <= now) notices_.pop_front();
    // The label is rewritten only on a frame where something expired.
    if (notices_.size() != before) Show();
}

void InvInventoryMonitor::Show() {
    ui::TextLabel* label = label_.get();
    if (!label) return;
    std::string text;
    // An empty queue gives an empty text, which clears the label after the last notice expires.
    for (const Notice& notice : notices_) text += (text.empty() ? "" : "<br>") + notice.text;
    label->SetText(std::move(text));
}

void InvInventoryMonitor::OnDestroy() {
    // The handler captures this, so it must leave the event bus before the monitor is gone.
    StopListening();
}

HOLLOWMERE_REGISTER_COMPONENT(InvInventoryMonitor)

}  // namespace engine
