#include "platform/inventory/InvInventoryGrid.h"

#include <algorithm>

#include "platform/engine/Content.h"
#include "platform/inventory/InvEventBus.h"
#include "platform/inventory/InvInventory.h"
#include "platform/inventory/InvItemCollection.h"
#include "platform/inventory/InvItemSorter.h"
#include "platform/inventory/InvItemStack.h"

namespace engine {

namespace {

// Bounds a configured shape, so content cannot ask for a huge slot array.
constexpr int32_t kMaxSide = 64;

int32_t Side(int32_t n) {
    return std::clamp(n, 0, kMaxSide);
}

}  // namespace

InvInventoryGrid::~InvInventoryGrid() {
    Unbind();
}

void InvInventoryGrid::SetGridSize(int32_t columns, int32_t rows) {
    columns_ = Side(columns);
    rows_ = Side(rows);
    Draw();
}

InvItemCollection* InvInventoryGrid::ItemCollection() const {
    InvInventory* inventory = inventory_.get();
    if (!inventory) return nullptr;
    return collectionName_.empty() ? inventory->MainItemCollection() : inventory->GetItemCollection(collectionName_);
}

void InvInventoryGrid::SetInventory(InvInventory* inventory, const std::string& collectionName) {
    const bool same = inventory_.get() == inventory && collectionName_ == collectionName;
    if (!same) indexer_.Clear();
    inventory_ = inventory;
    collectionName_ = collectionName;
    Bind();
    Draw();
}

void InvInventoryGrid::Bind() {
    Unbind();
    InvItemCollection* collection = ItemCollection();
    if (!collection) return;
    bound_ = collection->weak_from_this();
    updateHandle_ = collection->OnUpdate.Add([this] { Draw(); });
}

void InvInventoryGrid::Unbind() {
    if (auto collection = bound_.lock()) collection->OnUpdate.Remove(updateHandle_);
    bound_.reset();
    updateHandle_ = 0;
}

std::shared_ptr<InvItemStack> InvInventoryGrid::StackAt(int32_t index) const {
    if (index < 0 || static_cast<size_t>(index) >= slots_.size()) return nullptr;
    return slots_[static_cast<size_t>(index)];
}

InvItemInfo InvInventoryGrid::ItemInfoAt(int32_t index) const {
    return InvItemInfo::FromStack(StackAt(index));
}

bool InvInventoryGrid::MoveItem(int32_t from, int32_t to) {
    if (from < 0 || to < 0 || from >= SlotCount() || to >= SlotCount() || !StackAt(from)) return false;
    indexer_.SwapIndexes(from, to);
    Draw();
    return true;
}

void InvInventoryGrid::Draw() {
    InvItemCollection* collection = ItemCollection();
    static const std::vector<std::shared_ptr<InvItemStack>> kNone;
    const auto& stacks = collection ? collection->Stacks() : kNone;
    if (sorter_) {
        std::vector<InvItemInfo> infos;
        infos.reserve(stacks.size());
        for (const auto& stack : stacks) infos.push_back(InvItemInfo::FromStack(stack));
        sorter_->Sort(infos);
        std::vector<std::shared_ptr<InvItemStack>> sorted;
        sorted.reserve(infos.size());
        for (const InvItemInfo& info : infos) sorted.push_back(info.ItemStackShared());
        slots_ = indexer_.Layout(sorted, SlotCount(), useRememberedPositions_);
    } else {
        slots_ = indexer_.Layout(stacks, SlotCount(), useRememberedPositions_);
    }
    OnDraw.Invoke(*this);
    InvEventBus::Execute(static_cast<const void*>(this), InvEventNames::InventoryGrid_OnIndexUpdated);
}

void InvInventoryGrid::Configure(const ConfigNode& fields) {
    columns_ = Side(fields.Int("columns", 6));
    rows_ = Side(fields.Int("rows", 4));
    collectionName_ = fields.String("collection");
    useRememberedPositions_ = fields.Bool("useRememberedPositions", true);
    fields.Reference("inventory", inventory_);
}

void InvInventoryGrid::Start() {
    if (inventory_ && bound_.expired()) {
        Bind();
        Draw();
    }
}

void InvInventoryGrid::OnDestroy() {
    Unbind();
    InvEventBus::UnlistenAll(this);
}

HOLLOWMERE_REGISTER_COMPONENT(InvInventoryGrid)

}  // namespace engine
