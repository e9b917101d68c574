#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/inventory/InvCallbackList.h"
#include "platform/inventory/InvGridIndexer.h"
#include "platform/inventory/InvItemInfo.h"

namespace engine {

class InvInventory;
class InvItemCollection;
class InvItemSorter;
class InvItemStack;

// The model of an item grid on screen: columns x rows slots showing the stacks of one
// collection of an inventory, placed by its slot indexer. It redraws when the collection
// changes and then raises "InventoryGrid_OnIndexUpdated" on itself.
// Configured fields: "columns", "rows", "collection" (name; empty = the main collection),
// "useRememberedPositions" (default true), "inventory" (object path of an InvInventory).
class InvInventoryGrid : public Component {
public:
    ~InvInventoryGrid() override;

    int32_t Columns() const { return columns_; }
    int32_t Rows() const { return rows_; }
    int32_t SlotCount() const { return columns_ * rows_; }
    // Redraws with the new shape; remembered slots beyond it are forgotten.
    void SetGridSize(int32_t columns, int32_t rows);

    InvInventory* Inventory() const { return inventory_.get(); }
    const std::string& CollectionName() const { return collectionName_; }
    InvItemCollection* ItemCollection() const;
    void SetInventory(InvInventory* inventory, const std::string& collectionName = {});

    bool UseRememberedPositions() const { return useRememberedPositions_; }
    void SetUseRememberedPositions(bool use) { useRememberedPositions_ = use; }
    InvGridIndexer& Indexer() { return indexer_; }
    const InvGridIndexer& Indexer() const { return indexer_; }

    // The layout of the last draw.
    std::shared_ptr<InvItemStack> StackAt(int32_t index) const;
    InvItemInfo ItemInfoAt(int32_t index) const;
    int32_t IndexOf(const InvItemStack& stack) const { return indexer_.GetIndexOfStack(stack); }
    // Moves the stack of one slot to another (swapping with what is there) and redraws.
    bool MoveItem(int32_t from, int32_t to);

    // The order stacks take on a draw (null: the collection's order); not owned.
    InvItemSorter* Sorter() const { return sorter_; }
    void BindSorter(InvItemSorter* sorter) { sorter_ = sorter; }

    void Draw();
    // Raised after every draw.
    InvCallbackList<InvInventoryGrid&> OnDraw;

    void Configure(const ConfigNode& fields) override;
    void Start() override;
    void OnDestroy() override;

private:
    void Bind();
    void Unbind();

    int32_t columns_ = 6;
    int32_t rows_ = 4;
    std::string collectionName_;
    bool useRememberedPositions_ = true;
    Ref<InvInventory> inventory_;
    std::weak_ptr<InvItemCollection> bound_;
    int updateHandle_ = 0;
    InvGridIndexer indexer_;
    InvItemSorter* sorter_ = nullptr;
    std::vector<std::shared_ptr<InvItemStack>> slots_;
};

}  // namespace engine
