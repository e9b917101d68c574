#include "platform/inventory/InvInventory.h"

#include <algorithm>

#include "platform/engine/Content.h"
#include "platform/engine/Log.h"
#include "platform/inventory/InvEventBus.h"
#include "platform/inventory/InvItem.h"
#include "platform/inventory/InvItemCategory.h"
#include "platform/inventory/InvItemDefinition.h"
#include "platform/inventory/InvRegistry.h"

namespace engine {

InvInventory::InvInventory() = default;

InvInventory::~InvInventory() {
    for (const auto& c : collections_) c->SetInventory(nullptr);
}

InvItemCollection* InvInventory::GetItemCollection(size_t index) const {
    return index < collections_.size() ? collections_[index].get() : nullptr;
}

InvItemCollection* InvInventory::GetItemCollection(std::string_view name) const {
    for (const auto& c : collections_)
        if (c->name() == name) return c.get();
    return nullptr;
}

InvItemCollection* InvInventory::GetItemCollection(InvItemCollectionPurpose purpose) const {
    for (const auto& c : collections_)
        if (c->Purpose() == purpose) return c.get();
    return nullptr;
}

InvItemCollection* InvInventory::MainItemCollection() const {
    if (InvItemCollection* main = GetItemCollection(InvItemCollectionPurpose::Main)) return main;
    return GetItemCollection(size_t{0});
}

InvItemCollection& InvInventory::AddItemCollection(const std::string& name, InvItemCollectionPurpose purpose) {
    if (InvItemCollection* existing = GetItemCollection(name)) {
        Log::Warning("Inventory: a collection named '" + name + "' exists already");
        return *existing;
    }
    collections_.push_back(InvItemCollection::Create(name, purpose));
    collections_.back()->SetInventory(this);
    cacheValid_ = false;
    return *collections_.back();
}

InvItemSlotCollection& InvInventory::AddItemSlotCollection(const std::string& name, int32_t slotCount,
                                                           InvItemCollectionPurpose purpose) {
    if (InvItemCollection* existing = GetItemCollection(name)) {
        if (auto* slots = dynamic_cast<InvItemSlotCollection*>(existing)) return *slots;
        Log::Warning("Inventory: '" + name +
                     "' exists already as a plain collection; it was replaced by a slot collection");
        std::erase_if(collections_, [&](const auto& c) { return c.get() == existing; });
    }
    auto collection = InvItemSlotCollection::Create(name, slotCount, purpose);
    collection->SetInventory(this);
    collections_.push_back(collection);
    cacheValid_ = false;
    return *collection;
}

void InvInventory::RemoveItemCollections() {
    for (const auto& c : collections_) c->SetInventory(nullptr);
    collections_.clear();
    cacheValid_ = false;
}

InvItemRestriction& InvInventory::AddRestriction(std::unique_ptr<InvItemRestriction> restriction) {
    restrictions_.push_back(std::move(restriction));
    restrictions_.back()->Initialize(*this, false);
    return *restrictions_.back();
}

const InvGroupItemRestriction* InvInventory::FirstGroupRestriction() const {
    return restrictions_.empty() ? nullptr : dynamic_cast<const InvGroupItemRestriction*>(restrictions_.front().get());
}

InvItemInfo InvInventory::AddCondition(const InvItemInfo& itemInfo) const {
    const InvItemCollection* main = MainItemCollection();
    return main ? main->AddCondition(itemInfo) : InvItemInfo();
}

InvItemInfo InvInventory::AddItem(const InvItemInfo& itemInfo) {
    InvItemCollection* main = MainItemCollection();
    return main ? main->AddItem(itemInfo) : InvItemInfo();
}

InvItemInfo InvInventory::AddItem(const InvItemDefinition& definition, int32_t amount) {
    return AddItem(InvRegistry::CreateItemInfo(definition, amount));
}

int32_t InvInventory::AddItemAmount(const InvItemDefinition& definition, int32_t amount) {
    const InvItemInfo added = AddItem(definition, amount);
    return added.IsNone() ? 0 : added.Amount();
}

InvItemInfo InvInventory::RemoveItem(const InvItemInfo& itemInfo) {
    InvItemCollection* from = itemInfo.ItemCollection();
    if (!from || from->Inventory() != this) from = MainItemCollection();
    return from ? from->RemoveItem(itemInfo) : InvItemInfo();
}

int32_t InvInventory::RemoveItem(const InvItemDefinition& definition, int32_t amount) {
    int32_t taken = 0;
    for (const auto& c : collections_) {
        if (taken >= amount) break;
        taken += c->RemoveItem(definition, amount - taken);
    }
    return taken;
}

int32_t InvInventory::RemoveItem(std::string_view definitionName, int32_t amount) {
    const InvItemDefinition* definition = InvRegistry::GetItemDefinition(definitionName);
    if (!definition) {
        Log::Error("Inventory: cannot remove the unknown item '" + std::string(definitionName) + "'");
        return 0;
    }
    return RemoveItem(*definition, amount);
}

bool InvInventory::HasItem(const InvItemDefinition& definition, int32_t amount) const {
    return GetItemAmount(definition) >= amount;
}

int32_t InvInventory::GetItemAmount(const InvItemDefinition& definition) const {
    int64_t total = 0;
    for (const auto& c : collections_) total += c->GetItemAmount(definition);
    return static_cast<int32_t>(std::min<int64_t>(total, INT32_MAX));
}

const std::vector<InvItemInfo>& InvInventory::AllItemInfos() const {
    if (!cacheValid_) {
        cachedInfos_.clear();
        for (const auto& c : collections_) {
            auto infos = c->GetAllItemInfos();
            cachedInfos_.insert(cachedInfos_.end(), infos.begin(), infos.end());
        }
        cacheValid_ = true;
    }
    return cachedInfos_;
}

void InvInventory::NotifyCollectionChanged(InvItemCollection& /*collection*/) {
    cacheValid_ = false;
    InvEventBus::Execute(static_cast<const void*>(this), InvEventNames::Inventory_OnUpdate);
}

void InvInventory::Configure(const ConfigNode& fields) {
    RemoveItemCollections();
    startingItems_.clear();
    restrictions_.clear();
    for (const ConfigNode& c : fields.List("collections")) {
        const std::string name = c.String("name");
        if (name.empty()) {
            Log::Error("InvInventory on '" + gameObject().name() + "': a collection without a name was skipped");
            continue;
        }
        InvItemCollectionPurpose purpose = InvItemCollectionPurpose::Main;
        const std::string purposeName = c.String("purpose", "Main");
        if (!InvItemCollectionPurposeFromName(purposeName, purpose))
            Log::Error("InvInventory on '" + gameObject().name() + "': unknown purpose '" + purposeName + "'");
        InvItemCollection* collection = nullptr;
        if (c.Has("slots")) {
            InvItemSlotCollection& slots = AddItemSlotCollection(name, c.Int("slots"), purpose);
            const std::vector<std::string> categories = c.StringList("slotCategories");
            for (size_t i = 0; i < categories.size(); ++i) {
                if (categories[i].empty()) continue;
                if (const InvItemCategory* category = InvRegistry::GetItemCategory(categories[i]))
                    slots.SetSlotCategory(static_cast<int32_t>(i), category);
                else
                    Log::Error("InvInventory on '" + gameObject().name() + "': unknown slot category '" +
                               categories[i] + "'");
            }
            collection = &slots;
        } else {
            collection = &AddItemCollection(name, purpose);
            collection->SetStackCountLimit(c.Int("stackLimit", 0));
        }
        for (const ConfigNode& start : c.List("items")) {
            const std::string itemName = start.String("item");
            const InvItemDefinition* definition = InvRegistry::GetItemDefinition(std::string_view(itemName));
            const int amount = start.Int("amount", 1);
            if (!definition || amount <= 0) {
                Log::Error("InvInventory on '" + gameObject().name() + "': the starting item '" + itemName +
                           "' is unknown or has no amount; skipped");
                continue;
            }
            startingItems_.push_back({collection, definition, amount});
        }
    }
    if (collections_.empty()) AddItemCollection("Main", InvItemCollectionPurpose::Main);
    if (const int limit = fields.Int("fullSizeLimit", 0); limit > 0)
        AddRestriction(std::make_unique<InvGroupItemRestriction>(limit));
    if (fields.Has("categories")) {
        std::vector<const InvItemCategory*> categories;
        for (const std::string& name : fields.StringList("categories")) {
            if (const InvItemCategory* c = InvRegistry::GetItemCategory(name))
                categories.push_back(c);
            else
                Log::Error("InvInventory on '" + gameObject().name() + "': unknown category '" + name + "'");
        }
        AddRestriction(std::make_unique<InvCategoryItemRestriction>(std::move(categories)));
    }
}

void InvInventory::Awake() {
    if (collections_.empty()) AddItemCollection("Main", InvItemCollectionPurpose::Main);
}

void InvInventory::Start() {
    // Added once everything has started, so the views that follow the inventory see them.
    for (const StartingItem& start : startingItems_) {
        if (start.collection == MainItemCollection())
            AddItem(*start.definition, start.amount);
        else
            start.collection->AddItem(*start.definition, start.amount);
    }
    startingItems_.clear();
}

void InvInventory::OnDestroy() {
    // Collections die with the inventory; a listener left on one would outlive its scope.
    for (const auto& c : collections_) InvEventBus::UnlistenAll(c.get());
    InvEventBus::UnlistenAll(this);
}

HOLLOWMERE_REGISTER_COMPONENT(InvInventory)

}  // namespace engine
