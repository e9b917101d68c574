#include "world/buildables/savers/SavedItemLists.h"

#include <algorithm>

#include "items/save/InventorySystemManagerItemSaver.h"
#include "platform/engine/Log.h"
#include "platform/inventory/InvInventory.h"
#include "platform/inventory/InvItem.h"
#include "platform/inventory/InvItemAmount.h"
#include "platform/inventory/InvItemCollection.h"
#include "platform/inventory/InvItemStack.h"
#include "platform/inventory/InvRegistry.h"

namespace saved_items {

Lists Write(const engine::InvInventory& inventory, const std::function<int32_t(const engine::InvItemStack&)>& slotOf,
            std::vector<uint32_t>& ids) {
    Lists lists;
    for (const auto& collection : inventory.ItemCollections()) {
        auto& list = lists.emplace_back();
        if (!collection) continue;
        for (const auto& stack : collection->Stacks()) {
            if (!stack || !stack->Item()) continue;
            const uint32_t id = stack->Item()->ID();
            list.emplace_back(id, stack->Amount(), slotOf(*stack));
            ids.push_back(id);
        }
    }
    return lists;
}

FoundItems Read(engine::InvInventory& inventory, const Lists& lists, const std::string& warningPrefix) {
    FoundItems found;
    for (size_t k = 0; k < lists.size(); ++k) {
        engine::InvItemAmounts amounts;
        auto& items = found.emplace_back();
        for (const BrindleMark::Save::SaveItemInfo& entry : lists[k]) {
            std::shared_ptr<engine::InvItem> item = engine::InvRegistry::GetItem(entry.ID);
            // An item object the item saver had to re-create goes by its new ID.
            if (!item)
                if (const InventorySystemManagerItemSaver* saver = InventorySystemManagerItemSaver::Instance())
                    if (const auto [found, newID] = saver->TryToGetNewIDForBrokenItemsOnLoad(entry.ID); found)
                        item = engine::InvRegistry::GetItem(newID);
            if (!item) {
                engine::Log::Warning(warningPrefix + "Saved Item ID  " + std::to_string(entry.ID) +
                                     " could not be retrieved from the Inventory System Manager");
            } else {
                amounts.Add(engine::InvItemAmount(item, entry.Amount));
            }
            items.push_back(std::move(item));
        }
        if (engine::InvItemCollection* collection = inventory.GetItemCollection(k)) {
            collection->AddItemAmounts(amounts);
        } else {
            engine::Log::Warning("Item Collection from save data is missing in the scene.");
        }
    }
    return found;
}

Lists Unrestored(const engine::InvInventory& inventory, const Lists& lists, const FoundItems& found) {
    Lists kept(lists.size());
    for (size_t k = 0; k < lists.size(); ++k) {
        const bool hasCollection = inventory.GetItemCollection(k) != nullptr;
        for (size_t j = 0; j < lists[k].size(); ++j)
            if (!hasCollection || k >= found.size() || j >= found[k].size() || !found[k][j])
                kept[k].push_back(lists[k][j]);
    }
    return kept;
}

void AppendKept(Lists& written, const Lists& kept, std::vector<uint32_t>& ids) {
    for (size_t k = 0; k < kept.size(); ++k) {
        if (kept[k].empty()) continue;
        if (written.size() <= k) written.resize(k + 1);
        for (const BrindleMark::Save::SaveItemInfo& entry : kept[k]) {
            written[k].push_back(entry);
            ids.push_back(entry.ID);
        }
    }
}

std::vector<engine::InvGridIndexer::Entry> SlotMap(const engine::InvInventory& inventory, const Lists& lists,
                                                   const FoundItems& found) {
    std::vector<engine::InvGridIndexer::Entry> map;
    for (size_t k = 0; k < lists.size() && k < found.size(); ++k) {
        const engine::InvItemCollection* collection = inventory.GetItemCollection(k);
        if (!collection) continue;
        std::vector<const engine::InvItemStack*> placed;
        for (size_t j = 0; j < lists[k].size() && j < found[k].size(); ++j) {
            const std::shared_ptr<engine::InvItem>& item = found[k][j];
            if (!item) continue;
            for (const auto& stack : collection->Stacks()) {
                if (!stack || !stack->Item() || stack->Amount() != lists[k][j].Amount) continue;
                if (!stack->Item()->ValueEquivalentTo(*item)) continue;
                if (std::find(placed.begin(), placed.end(), stack.get()) != placed.end()) continue;
                placed.push_back(stack.get());
                map.push_back({stack, lists[k][j].index});
                break;
            }
        }
    }
    return map;
}

void HandOverItemIDs(const std::string& key, const std::vector<uint32_t>& ids) {
    if (InventorySystemManagerItemSaver* saver = InventorySystemManagerItemSaver::Instance())
        saver->SetItemsToSave(key, ids);
}

}  // namespace saved_items
