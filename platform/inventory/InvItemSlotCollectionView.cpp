/*
 * Keeps a snapshot of a slot collection's contents for display. Configure sets the source and the
 * number of view slots, Awake fills in a missing inventory, and Start draws once. After that the
 * snapshot changes only through Draw or another Configure, so readers can see older contents than
 * the collection holds.
 */
#include "platform/inventory/InvItemSlotCollectionView.h"

#include <algorithm>

#include "platform/engine/Content.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/inventory/InvInventory.h"
#include "platform/inventory/InvItemSlotCollection.h"

namespace engine {

namespace {

// The error text in Configure spells out this limit, so change both together.
constexpr int32_t kMaxSlots = 64;

}  // namespace

void InvItemSlotCollectionView::Configure(const ConfigNode& fields) {
    fields.Reference("inventory", inventory_);
    collectionName_ = fields.String("collection", collectionName_);
    const int slots = fields.Int("slotCount", kDefaultSlotCount);
    // A bad count, such as 0 or 65, leaves shown_ at its former size, six slots by default; the
    // inventory and collection name are already set by then.
    if (slots < 1 || slots > kMaxSlots) {
        Log::Error("A slot view holds 1 to 64 slots, not " + std::to_string(slots));
        return;
    }
    shown_.assign(static_cast<size_t>(slots), InvItemInfo::None());
}

void InvItemSlotCollectionView::Awake() {
    if (!inventory_) inventory_ = GetComponent<InvInventory>();
}

void InvItemSlotCollectionView::Start() {
    Draw();
}

// Null also when the named collection is not a slot collection; Draw then shows every slot as
// None.
InvItemSlotCollection* InvItemSlotCollectionView::ItemCollection() const {
    InvInventory* inventory = inventory_.get();
    return inventory ? dynamic_cast<InvItemSlotCollection*>(inventory->GetItemCollection(collectionName_)) : nullptr;
}

const InvItemInfo& InvItemSlotCollectionView::GetItemInfoAt(int32_t slot) const {
    if (slot < 0 || slot >= SlotCount()) return InvItemInfo::None();
    return shown_[static_cast<size_t>(slot)];
}

void InvItemSlotCollectionView::Draw() {
    const InvItemSlotCollection* collection = ItemCollection();
    for (int32_t i = 0; i < SlotCount(); ++i)
        shown_[static_cast<size_t>(i)] =
            collection && i < collection->SlotCount() ? collection->ItemInfoAtSlot(i) : InvItemInfo::None();
    // Counted before OnDraw, so listeners read the new number.
    ++drawCount_;
    OnDraw.Invoke();
}

HOLLOWMERE_REGISTER_COMPONENT(InvItemSlotCollectionView)

}  // namespace engine
