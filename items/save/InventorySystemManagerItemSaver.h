#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include "core/save/GameSave.h"
#include "core/save/KeptRecords.h"
#include "core/save/SavePriorities.h"
#include "core/save/SaveableManager.h"
#include "platform/inventory/InvItemRecord.h"

namespace engine {
class InvItem;
class InvItemDefinition;
}  // namespace engine

struct InventorySystemManagerItemSaverSaverItemsIDs {
    static constexpr std::string_view TypeName = "InventorySystemManagerItemSaver+SaverItemsIDs";
    std::string SaverFullKey;
    std::vector<uint32_t> ItemIDs;
    template <class V>
    void Visit(V& v) {
        v("SaverFullKey", SaverFullKey);
        v("ItemIDs", ItemIDs);
    }
    bool operator==(const InventorySystemManagerItemSaverSaverItemsIDs&) const = default;
};

struct InventorySystemManagerItemSaverItemsSaveData {
    static constexpr std::string_view TypeName = "InventorySystemManagerItemSaver+ItemsSaveData";
    std::vector<engine::InvItemRecord> Items;
    std::vector<InventorySystemManagerItemSaverSaverItemsIDs> SaversItemIDs;
    template <class V>
    void Visit(V& v) {
        v("Items", Items);
        v("SaversItemIDs", SaversItemIDs);
    }
};

// The one saveable that writes item objects. Savers of item lists store only IDs and register
// them here during their own save (before this one saves); each registered item object is
// written once, and on load recreated in the item register before any other saveable loads.
// An item whose definition now bears another name is re-created under a new ID; the savers that
// load later translate its old ID with TryToGetNewIDForBrokenItemsOnLoad.
// Content fields: "m_UsingNestedItems", "m_SaveItemNames" (both default true).
class InventorySystemManagerItemSaver : public SaveableManager<InventorySystemManagerItemSaver> {
public:
    static constexpr std::string_view SAVE_DATA_KEY = "InventorySystemManagerItemSaver";
    static constexpr std::string_view PersistentSceneKey = "PersistentScene";

    using SaverItemsIDs = InventorySystemManagerItemSaverSaverItemsIDs;
    using ItemsSaveData = InventorySystemManagerItemSaverItemsSaveData;
    // Item objects collected for writing, last collected on top.
    using CollectionStack = std::vector<std::shared_ptr<engine::InvItem>>;

    // Saves also the item objects named in an item's own item-amount attributes (one level).
    bool m_UsingNestedItems = true;
    // A loaded item keeps the name it was saved with rather than its definition's.
    bool m_SaveItemNames = true;

    // Replaces the key's entry in place, or appends one; the IDs are copied.
    void SetItemsToSave(const std::string& saverFullKey, std::span<const uint32_t> itemIDs);
    void SetItemsToSave(const std::string& saverFullKey, std::initializer_list<uint32_t> itemIDs) {
        SetItemsToSave(saverFullKey, std::span<const uint32_t>(itemIDs.begin(), itemIDs.size()));
    }
    // Removes the key's first entry.
    void RemoveKey(const std::string& saverFullKey);
    // Empty for a key never set.
    const std::vector<uint32_t>& ItemsToSave(const std::string& saverFullKey) const;
    // Each registered ID once, in registration order.
    std::vector<uint32_t> AllItemIDsToSave() const;
    // The ID the last load gave the item object saved under oldID, when it had to be re-created.
    std::pair<bool, uint32_t> TryToGetNewIDForBrokenItemsOnLoad(uint32_t oldID) const;

    // Pushes the item objects of the item's own item-amount attributes that are not yet on the
    // stack (those items' own lists are not followed).
    virtual void AddNestedItemsToSave(const engine::InvItem& item, CollectionStack& stack);
    // Entries of the items' own item-amount attributes name their objects by ID, so they read as
    // the registered objects; an entry whose object was re-created is pointed at its replacement.
    virtual void LoadNestedItems(const std::vector<std::shared_ptr<engine::InvItem>>& items);

    const ItemsSaveData& CurrentSaveData() const { return m_CurrentSaveData; }
    // The item objects of the last load, in the file's order (null where one could not be made).
    const std::vector<std::shared_ptr<engine::InvItem>>& LoadedItems() const { return loadedItems_; }

    // The listing of one payload in the save file's text dump.
    static std::string DescribeRecord(const std::string& payload);

    void Configure(const engine::ConfigNode& fields) override;
    void Awake() override;

    // ISaveable
    int SavePriority() const override { return SavePriorities::Save::ITEM_OBJECTS; }
    int LoadPriority() const override { return SavePriorities::Load::ITEM_OBJECTS; }
    std::string ISaveableName() const override;
    std::shared_ptr<GameObjectSave> ISaveableSave() override;
    void ISaveableLoad(const GameSave& gameSave) override;
    void ISaveableStoreScene(const std::string&) override {}
    void ISaveableRestoreScene(const std::string&) override {}

private:
    void OnNoUniqueID() override;
    // The payload under the saver's key; a payload whose entries would share a hash is packed in
    // parts, each under the key followed by its number, read back in that order.
    static std::string PartKey(size_t part);
    static void Pack(const ItemsSaveData& data, std::vector<std::string>& parts);
    // The saved item's definition ID now names a definition of another name.
    static bool IsSuperseded(const engine::InvItemRecord& record);
    // The registered object a saved item becomes; null when its definition is gone.
    std::shared_ptr<engine::InvItem> LoadItem(const engine::InvItemRecord& record);
    // A new object for a superseded item, its saved ID mapped to the new one.
    std::shared_ptr<engine::InvItem> ReplaceSuperseded(const engine::InvItemRecord& record);
    std::shared_ptr<engine::InvItem> MergeOrRegister(const engine::InvItemRecord& record,
                                                     const engine::InvItemDefinition& definition);

    std::optional<std::vector<SaverItemsIDs>> m_SaversItemIDs;
    ItemsSaveData m_CurrentSaveData;
    std::unordered_map<uint32_t, uint32_t> newItemIDforBrokenItemsOnLoad;
    std::vector<std::shared_ptr<engine::InvItem>> loadedItems_;
    // Saved item objects whose definition the content no longer has: written back while some
    // saver still registers their IDs.
    KeptRecords<engine::InvItemRecord> unrebuilt_;
    // The item objects on the collection stack during a save.
    std::unordered_set<const engine::InvItem*> collected_;
};
