/*
 * Saves an inventory as one list of item records per collection and rebuilds the collections from
 * those lists. Collections are matched by position, and within a slot collection a record's
 * position is its slot. On load each record is resolved to an item by ID, then by the item saver's
 * ID mapping, then by definition name. Named records that cannot be placed are held in unrestored_
 * and written out again by the next save, so they are not lost. Each save also passes the IDs it
 * wrote to the item saver.
 */
#include "items/save/InventorySaver.h"

#include "items/save/InventorySystemManagerItemSaver.h"
#include "platform/engine/Content.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/inventory/InvInventory.h"
#include "platform/inventory/InvItem.h"
#include "platform/inventory/InvItemAmount.h"
#include "platform/inventory/InvItemCollection.h"
#include "platform/inventory/InvItemDefinition.h"
#include "platform/inventory/InvItemInfo.h"
#include "platform/inventory/InvItemSlotCollection.h"
#include "platform/inventory/InvItemStack.h"
#include "platform/inventory/InvRegistry.h"

void InventorySaver::Configure(const engine::ConfigNode& fields) {
    fields.Reference("inventory", inventory);
    m_Additive = fields.Bool("m_Additive", m_Additive);
}

void InventorySaver::Awake() {
    PersistentSceneBasicSaver::Awake();
    if (!inventory) inventory = GetComponent<engine::InvInventory>();
    if (iSaveableUniqueID.empty())
        engine::Log::Error("InventorySaver on " + gameObject().name() +
                           " has no unique ID; the inventory cannot be saved apart");
}

InventorySystemManagerItemSaver* InventorySaver::ItemSaver() const {
    return inventorySystemManagerItemSaver ? inventorySystemManagerItemSaver.get()
                                           : InventorySystemManagerItemSaver::Instance();
}

std::optional<engine::InvSerializationRecord> InventorySaver::GetSaveData() {
    if (!inventory) return std::nullopt;
    ItemsSaveData data;
    // Collects the ID of each record that stands for an item, for the item saver at the end; blank
    // slot records add none.
    std::vector<uint32_t> ids;
    for (const auto& collection : inventory->ItemCollections()) {
        // The list is added before the null check, so a missing collection still takes up its
        // position and later ones keep their index.
        auto& records = data.items.emplace_back();
        if (!collection) continue;
        auto write = [&](const engine::InvItemStack& stack) {
            const engine::InvItem& item = *stack.Item();
            records.push_back({item.ID(), stack.Amount(), item.GetItemDefinition().name()});
            ids.push_back(item.ID());
        };
        if (const auto* slots = dynamic_cast<const engine::InvItemSlotCollection*>(collection.get())) {
            // In slot order, an empty slot before a filled one as a blank record (it resolves to
            // nothing), so that a wearable goes back to its own slot.
            int32_t last = slots->SlotCount() - 1;
            while (last >= 0 && !slots->StackAtSlot(last)) --last;
            // Trailing empty slots are cut off. With five slots and items in 0 and 2, last is 2
            // and the list is item, blank, item; on load the third record has index 2 and returns
            // to slot 2.
            for (int32_t slot = 0; slot <= last; ++slot) {
                const auto stack = slots->StackAtSlot(slot);
                if (stack && stack->Item())
                    write(*stack);
                else
                    records.push_back({});
            }
            continue;
        }
        for (const auto& stack : collection->Stacks())
            if (stack && stack->Item()) write(*stack);
    }
    // Adds the records the last load could not place to the collection they came from, behind its
    // current ones. The outer list grows if that collection no longer exists: a record from
    // collection 4 needs five lists.
    for (const KeptStack& kept : unrestored_.Of(PersistentSceneKey)) {
        if (data.items.size() <= kept.collection) data.items.resize(kept.collection + 1);
        data.items[kept.collection].push_back(kept.record);
        ids.push_back(kept.record.ID);
    }
    // Kept records are included in these IDs. The list is handed over under this saver's unique
    // ID, which sets it apart from other inventories.
    if (InventorySystemManagerItemSaver* saver = ItemSaver()) saver->SetItemsToSave(iSaveableUniqueID, ids);
    return engine::inv::Wrap(data);
}

void InventorySaver::ISaveableLoad(const GameSave& gameSave) {
    const auto* found = gameSave.gameObjectData.Find(iSaveableUniqueID);
    if (!found || !*found || !(*found)->sceneData.Find(PersistentSceneKey)) return;
    // The loaded record has to be in place before the next check, which takes no save argument and
    // looks for this inventory's entry under its scene and key.
    gameObjectSave = *found;
    if (!FindSceneString(PersistentSceneKey, GetSaveKey())) {
        engine::Log::Warning("Loading " + ISaveableName() +
                             ": no \"InventoryItemSaver\" record; the inventory keeps its contents");
        return;
    }
    PersistentSceneBasicSaver::ISaveableLoad(gameSave);
}

void InventorySaver::LoadData(const engine::InvSerializationRecord& payload) {
    if (!inventory) return;
    // Read and checked before anything is emptied: a damaged payload must not cost the contents.
    ItemsSaveData data;
    if (const auto read = engine::inv::Unwrap(payload, data); !read) {
        engine::Log::Error("Loading " + ISaveableName() + ": the inventory record is not readable (" + read.error +
                           "); the inventory keeps its contents");
        return;
    }
    // Only a record without any collection lists is refused. One whose lists are present but empty
    // is a saved empty inventory and does clear the contents.
    if (data.items.empty()) {
        engine::Log::Warning("Loading " + ISaveableName() + ": the inventory record lists no item collections; " +
                             "the inventory keeps its contents");
        return;
    }
    // With m_Additive set the current stacks stay, and a record whose slot is occupied goes
    // through the collection's general add instead.
    if (!m_Additive)
        for (const auto& collection : inventory->ItemCollections())
            if (collection) collection->RemoveAll();

    unrestored_.BeginRestore(PersistentSceneKey);
    // Index k is the collection's position at save time, so reordering an inventory's collections
    // would send saved items to the wrong ones.
    for (size_t k = 0; k < data.items.size(); ++k) {
        engine::InvItemCollection* collection = inventory->GetItemCollection(k);
        auto* slots = dynamic_cast<engine::InvItemSlotCollection*>(collection);
        engine::InvItemAmounts amounts;
        for (size_t j = 0; j < data.items[k].size(); ++j) {
            const engine::InvIdAmountRecord& record = data.items[k][j];
            std::shared_ptr<engine::InvItem> item = Resolve(record);
            if (!item || !collection) {
                // Blank records only mark empty slots and are dropped; a named one is kept with
                // its collection index for the next save.
                if (!record.name.empty()) unrestored_.Keep({k, record});
                continue;
            }
            // A slot collection takes each record back into the slot it was saved from.
            const auto slot = static_cast<int32_t>(j);
            // Counts what the slot did not take: if a record of 5 finds room for 3, the other 2
            // join the amounts added below. Outside slot collections the whole amount goes there.
            int32_t rest = record.Amount;
            if (slots && slot < slots->SlotCount() && !slots->StackAtSlot(slot))
                rest -= slots->AddItem(engine::InvItemInfo(item, record.Amount), slot).Amount();
            if (rest > 0) amounts.Add(engine::InvItemAmount(std::move(item), rest));
        }
        // Called once per collection, after the slots have been filled, so leftovers cannot take a
        // slot that a later record is meant for.
        if (collection)
            collection->AddItemAmounts(amounts);
        else
            engine::Log::Warning("Item Collection from save data is missing in the scene.");
    }
}

// An ID alone is not trusted when the record has a name: if the item found is named differently,
// the ID now belongs to something else and the fallback is tried. A record without a name is
// accepted by ID only.
std::shared_ptr<engine::InvItem> InventorySaver::Resolve(const engine::InvIdAmountRecord& record) const {
    std::shared_ptr<engine::InvItem> item = engine::InvRegistry::GetItem(record.ID);
    if (item && (record.name.empty() || record.name == item->name())) return item;
    return TryToRestoreItemAnyway(record);
}

// Tries the mapped ID first, because that yields an existing item with its own attributes.
// Creating a new one from the definition name is the last resort. Returns null for a blank record
// or an unknown name.
std::shared_ptr<engine::InvItem> InventorySaver::TryToRestoreItemAnyway(const engine::InvIdAmountRecord& record) const {
    if (record.name.empty()) return nullptr;
    if (const InventorySystemManagerItemSaver* saver = ItemSaver()) {
        // A mapped ID that does not resolve falls through to the lookup by name.
        if (const auto [found, newID] = saver->TryToGetNewIDForBrokenItemsOnLoad(record.ID); found)
            if (auto replacement = engine::InvRegistry::GetItem(newID)) return replacement;
    }
    const engine::InvItemDefinition* definition = engine::InvRegistry::GetItemDefinition(std::string_view(record.name));
    if (!definition) {
        engine::Log::Warning("Item " + record.name + " can't be restored");
        return nullptr;
    }
    // Only the kind of item survives this way; the new item does not get the saved one's attribute
    // values.
    std::shared_ptr<engine::InvItem> item = engine::InvRegistry::CreateItem(*definition);
    engine::Log::Warning("Item " + record.name + " restored but all attibutes of item now deleted");
    return item;
}

HOLLOWMERE_REGISTER_COMPONENT(InventorySaver)
