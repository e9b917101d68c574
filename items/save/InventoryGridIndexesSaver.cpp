#include "items/save/InventoryGridIndexesSaver.h"

#include <algorithm>
#include <memory>

#include "platform/engine/Content.h"
#include "platform/engine/Log.h"
#include "platform/inventory/InvDisplayPanel.h"
#include "platform/inventory/InvGridIndexer.h"
#include "platform/inventory/InvInventoryGrid.h"
#include "platform/inventory/InvItem.h"
#include "platform/inventory/InvItemStack.h"

void InventoryGridIndexesSaver::Configure(const engine::ConfigNode& fields) {
    fields.Reference("displayPanel", displayPanel);
    fields.Reference("inventoryGrid", inventoryGrid);
}

std::optional<engine::InvSerializationRecord> InventoryGridIndexesSaver::GetSaveData() {
    if (!inventoryGrid) return std::nullopt;
    // A grid whose screen was never opened has not laid out its stacks yet.
    inventoryGrid->Draw();
    ItemsSaveData data;
    const int32_t slots = inventoryGrid->SlotCount();
    data.id.reserve(static_cast<size_t>(slots));
    data.indexes.reserve(static_cast<size_t>(slots));
    for (int32_t i = 0; i < slots; ++i) {
        const engine::InvItemInfo shown = inventoryGrid->ItemInfoAt(i);
        const bool filled = !shown.IsNone();
        data.id.push_back(filled ? shown.Item()->ID() : 0);
        data.indexes.push_back(filled ? i : -1);
    }
    return engine::inv::Wrap(data);
}

void InventoryGridIndexesSaver::LoadData(const engine::InvSerializationRecord& payload) {
    if (!inventoryGrid) return;
    ItemsSaveData data;
    if (const auto read = engine::inv::Unwrap(payload, data); !read) {
        engine::Log::Error("Loading " + ISaveableName() + ": the inventory grid order is not readable (" + read.error +
                           "); the grid keeps its order");
        return;
    }
    engine::InvDisplayPanel* panel = displayPanel.get();
    const bool wasOpen = panel && panel->IsOpen();
    if (panel && !wasOpen) panel->SmartOpen();

    // The grid lays out the loaded stacks first, so that its indexer holds each of them.
    inventoryGrid->Draw();
    const int32_t slots = inventoryGrid->SlotCount();
    // Slots beyond this grid's (a grid made smaller since) would hide their stacks.
    const size_t usable = std::min(data.id.size(), static_cast<size_t>(slots));
    std::vector<bool> claimed(usable, false);
    std::vector<engine::InvGridIndexer::Entry> entries;
    for (int32_t i = 0; i < slots; ++i) {
        const std::shared_ptr<engine::InvItemStack> stack = inventoryGrid->Indexer().GetStackAtIndex(i);
        if (!stack || !stack->Item()) continue;
        const uint32_t id = stack->Item()->ID();
        // Two stacks of one item each go back to a slot of their own.
        for (size_t j = 0; j < usable; ++j) {
            if (claimed[j] || data.id[j] != id) continue;
            claimed[j] = true;
            entries.push_back({stack, static_cast<int32_t>(j)});
            break;
        }
    }
    inventoryGrid->Indexer().ReplaceStackToSlotMap(entries);
    inventoryGrid->Draw();
    if (panel && !wasOpen) panel->SmartClose();
}

HOLLOWMERE_REGISTER_COMPONENT(InventoryGridIndexesSaver)
