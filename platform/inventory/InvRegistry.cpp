/*
 * Keeps one process-wide state: the current database, the items registered by ID and the counter
 * for fresh IDs. Lookups go through Database(), which loads the content database when none is
 * installed; Install then empties the item map and fills it with the new default items. That is
 * why functions that add or find items call Database() before they touch the map. Created and
 * registered items share one ID space with the definitions, and FreshItemID keeps the two from
 * colliding.
 */
#include "platform/inventory/InvRegistry.h"

#include <unordered_map>

#include "platform/engine/Log.h"
#include "platform/inventory/InvDatabaseLoader.h"
#include "platform/inventory/InvItemDefinition.h"

namespace engine {

namespace {

// Only where counting starts: FreshItemID still tests each candidate, so a database may hold IDs
// at or above this value.
constexpr uint32_t kFirstFreshId = 0x01000000;

struct RegistryState {
    std::shared_ptr<InvDatabase> database;
    // Databases replaced while items made from them may still be held somewhere.
    std::vector<std::shared_ptr<InvDatabase>> retired;
    // The key is the ID an item had when it was added, so an item's ID must not change while it is
    // in here.
    std::unordered_map<uint32_t, std::shared_ptr<InvItem>> items;
    uint32_t nextFreshId = kFirstFreshId;
};

RegistryState& State() {
    static RegistryState state;
    return state;
}

void Install(std::shared_ptr<InvDatabase> database) {
    RegistryState& s = State();
    // The lookups hand out raw pointers into the database, so the old one is kept alive rather
    // than freed here.
    if (s.database) s.retired.push_back(std::move(s.database));
    s.items.clear();
    // No item made under the old database stays registered, so fresh IDs start again as they
    // do in a new run.
    s.nextFreshId = kFirstFreshId;
    // A null database becomes an empty one, so Database() has something to dereference and does
    // not load again on every call.
    s.database = database ? std::move(database) : std::make_shared<InvDatabase>();
    // Definitions without a default item are skipped. If two default items had the same ID,
    // emplace would keep the first.
    for (const auto& definition : s.database->Definitions())
        if (const auto& item = definition->DefaultItem()) s.items.emplace(item->ID(), item);
}

}  // namespace

void InvRegistry::Use(std::shared_ptr<InvDatabase> database) {
    Install(std::move(database));
}

void InvRegistry::Reset() {
    RegistryState& s = State();
    // The fresh-ID counter is not touched here; the Install behind the next Database() call sets
    // it back.
    if (s.database) s.retired.push_back(std::move(s.database));
    s.database.reset();
    s.items.clear();
}

const InvDatabase& InvRegistry::Database() {
    RegistryState& s = State();
    if (!s.database) Install(InvDatabaseLoader::LoadResource());
    return *s.database;
}

std::shared_ptr<InvItem> InvRegistry::GetItem(uint32_t id) {
    // The load is what registers the default items, so it has to happen before the search.
    Database();
    auto& items = State().items;
    auto it = items.find(id);
    return it == items.end() ? nullptr : it->second;
}

const InvItemDefinition* InvRegistry::GetItemDefinition(uint32_t id) {
    return Database().FindDefinition(id);
}
const InvItemDefinition* InvRegistry::GetItemDefinition(std::string_view name) {
    return Database().FindDefinition(name);
}
const InvItemCategory* InvRegistry::GetItemCategory(std::string_view name) {
    return Database().FindCategory(name);
}
const InvItemCategory* InvRegistry::GetItemCategory(uint32_t id) {
    return Database().FindCategory(id);
}
const InvCurrency* InvRegistry::GetCurrency(std::string_view name) {
    return Database().FindCurrency(name);
}
const InvCurrency* InvRegistry::GetCurrency(uint32_t id) {
    return Database().FindCurrency(id);
}
const InvCraftingRecipe* InvRegistry::GetCraftingRecipe(std::string_view name) {
    return Database().FindRecipe(name);
}
const InvCraftingRecipe* InvRegistry::GetCraftingRecipe(uint32_t id) {
    return Database().FindRecipe(id);
}

std::vector<const InvItemDefinition*> InvRegistry::GetItemDefinitionsOfCategory(const InvItemCategory& category,
                                                                                bool includeDescendants) {
    return Database().DefinitionsOfCategory(category, includeDescendants);
}

std::shared_ptr<InvItem> InvRegistry::CreateItem(const InvItemDefinition& definition,
                                                 const InvAttributeCollection& overrides) {
    // Must run before the item is registered: a first load goes through Install, which would clear
    // the map and restart the ID counter.
    Database();
    if (!definition.IsMutable()) {
        if (!overrides.empty())
            Log::Warning("Inventory item '" + definition.name() +
                         "' is immutable; its attribute overrides were ignored");
        return definition.DefaultItem();
    }
    auto item = std::make_shared<InvItem>(FreshItemID(), definition);
    for (const auto& [name, value] : overrides.values()) item->OverrideAttribute(name, value);
    State().items.emplace(item->ID(), item);
    return item;
}

InvItemInfo InvRegistry::CreateItemInfo(const InvItemDefinition& definition, int32_t amount) {
    return InvItemInfo(CreateItem(definition), amount);
}

InvItemInfo InvRegistry::CreateItemInfo(std::string_view definitionName, int32_t amount) {
    const InvItemDefinition* definition = GetItemDefinition(definitionName);
    if (!definition) {
        Log::Error("Inventory: no item definition named '" + std::string(definitionName) + "'");
        return {};
    }
    return CreateItemInfo(*definition, amount);
}

std::shared_ptr<InvItem> InvRegistry::RegisterItem(std::shared_ptr<InvItem> item) {
    if (!item) return nullptr;
    Database();
    auto& items = State().items;
    // An ID of 0 means not yet assigned, which is why FreshItemID never gives it out.
    if (item->ID() == 0) item->SetID(FreshItemID());
    auto it = items.find(item->ID());
    if (it == items.end()) {
        items.emplace(item->ID(), item);
        return item;
    }
    // For an equivalent item the registered object is returned and the passed one stays
    // unregistered, so callers must go on with the result.
    if (it->second == item || it->second->ValueEquivalentTo(*item)) return it->second;
    // Remembered for the warning, because SetID overwrites it. The iterator stays valid meanwhile,
    // as FreshItemID only reads the map.
    const uint32_t taken = item->ID();
    item->SetID(FreshItemID());
    Log::Warning("Inventory: item ID " + std::to_string(taken) + " belongs to '" + it->second->name() + "'; '" +
                 item->name() + "' was registered as " + std::to_string(item->ID()));
    items.emplace(item->ID(), item);
    return item;
}

bool InvRegistry::UnregisterItem(uint32_t id) {
    // No load is forced here: with no database installed the map is empty and the answer is false.
    auto& items = State().items;
    auto it = items.find(id);
    if (it == items.end() || it->second->IsDefaultItem()) return false;
    items.erase(it);
    return true;
}

size_t InvRegistry::RegisteredItemCount() {
    Database();
    return State().items.size();
}

uint32_t InvRegistry::FreshItemID() {
    RegistryState& s = State();
    // Skips 0 (reached if the counter wraps), registered IDs and definition IDs. If 0x01000000 is
    // a definition and 0x01000001 a registered item, this returns 0x01000002 and leaves the
    // counter at 0x01000003.
    while (s.nextFreshId == 0 || s.items.count(s.nextFreshId) ||
           (s.database && s.database->FindDefinition(s.nextFreshId)))
        ++s.nextFreshId;
    return s.nextFreshId++;
}

}  // namespace engine
