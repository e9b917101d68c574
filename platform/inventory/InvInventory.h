#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/inventory/InvItemCollection.h"
#include "platform/inventory/InvItemRestriction.h"
#include "platform/inventory/InvItemSlotCollection.h"

namespace engine {

class InvItemDefinition;

// A component holding ordered named item collections and the restrictions that govern them.
// The main collection is the first of purpose Main (else the first). Configured fields:
//   "collections": [{"name": "Main", "purpose": "Main", "stackLimit": 0}, ...]
//                  ("slots": n makes a slot collection of n slots; "slotCategories":
//                   [a category name or "" per slot] what each slot takes)
//                  ("items": [{"item": name, "amount": n}] what the collection starts with)
//                  (default: one "Main" collection of purpose Main)
//   "fullSizeLimit": int   a group restriction over every collection (0 or absent: none)
//   "categories": [names]  a category restriction over every collection (absent: none)
class InvInventory : public Component {
public:
    InvInventory();
    ~InvInventory() override;

    const std::vector<std::shared_ptr<InvItemCollection>>& ItemCollections() const { return collections_; }
    InvItemCollection* GetItemCollection(size_t index) const;
    InvItemCollection* GetItemCollection(std::string_view name) const;
    InvItemCollection* GetItemCollection(InvItemCollectionPurpose purpose) const;
    InvItemCollection* MainItemCollection() const;
    // Appends a collection (refused, returning the existing one, for a taken name).
    InvItemCollection& AddItemCollection(const std::string& name,
                                         InvItemCollectionPurpose purpose = InvItemCollectionPurpose::Main);
    InvItemSlotCollection& AddItemSlotCollection(const std::string& name, int32_t slotCount,
                                                 InvItemCollectionPurpose purpose = InvItemCollectionPurpose::Equipped);
    void RemoveItemCollections();

    const std::vector<std::unique_ptr<InvItemRestriction>>& ItemRestrictions() const { return restrictions_; }
    InvItemRestriction& AddRestriction(std::unique_ptr<InvItemRestriction> restriction);
    // The first restriction when it is a group restriction, else null.
    const InvGroupItemRestriction* FirstGroupRestriction() const;

    // The main collection's add condition.
    InvItemInfo AddCondition(const InvItemInfo& itemInfo) const;
    // Into the main collection; returns what was added.
    InvItemInfo AddItem(const InvItemInfo& itemInfo);
    InvItemInfo AddItem(const InvItemDefinition& definition, int32_t amount);
    // Returns the amount added.
    int32_t AddItemAmount(const InvItemDefinition& definition, int32_t amount);
    // From the info's collection when it lies in this inventory, else from the main collection.
    InvItemInfo RemoveItem(const InvItemInfo& itemInfo);
    // Over all collections in order; returns the amount taken.
    int32_t RemoveItem(const InvItemDefinition& definition, int32_t amount);
    int32_t RemoveItem(std::string_view definitionName, int32_t amount);
    bool HasItem(const InvItemDefinition& definition, int32_t amount = 1) const;
    int32_t GetItemAmount(const InvItemDefinition& definition) const;

    // One info per stack over every collection in order, cached until the next change.
    const std::vector<InvItemInfo>& AllItemInfos() const;
    size_t ItemInfoCount() const { return AllItemInfos().size(); }

    void Configure(const ConfigNode& fields) override;
    // An inventory made in code starts with one "Main" collection.
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    // Collections report their changes here.
    void NotifyCollectionChanged(InvItemCollection& collection);

private:
    std::vector<std::shared_ptr<InvItemCollection>> collections_;
    std::vector<std::unique_ptr<InvItemRestriction>> restrictions_;
    mutable std::vector<InvItemInfo> cachedInfos_;
    mutable bool cacheValid_ = false;

    struct StartingItem {
        InvItemCollection* collection;
        const InvItemDefinition* definition;
        int32_t amount;
    };
    std::vector<StartingItem> startingItems_;
};

}  // namespace engine
