/*
 * Keeps each kind of authored object in its own vector, with two side indexes, by name and by ID,
 * that map to positions in that vector. Add fills the vector and both indexes together; ByKey and
 * ByName go through an index to reach the object. Nothing here removes or reorders entries, so a
 * recorded position stays correct and a returned pointer stays valid for as long as the database
 * lives.
 */
#include "platform/inventory/InvDatabase.h"

#include <algorithm>

namespace engine {

namespace {

// Null when the key is not in the index. The position is used without a range check because Add
// records it only along with the object it pushes there.
template <class T, class Map>
const T* ByKey(const std::vector<std::unique_ptr<T>>& items, const Map& index, const typename Map::key_type& key) {
    auto it = index.find(key);
    return it == index.end() ? nullptr : items[it->second].get();
}

// The name maps compare with std::less<>, so find takes a string_view without building a
// std::string first.
template <class T>
const T* ByName(const std::vector<std::unique_ptr<T>>& items, const std::map<std::string, size_t, std::less<>>& index,
                std::string_view name) {
    auto it = index.find(name);
    return it == index.end() ? nullptr : items[it->second].get();
}

template <class T, class... Args>
T* Add(std::vector<std::unique_ptr<T>>& items, std::map<std::string, size_t, std::less<>>& byName,
       std::unordered_map<uint32_t, size_t>& byId, uint32_t id, const std::string& name, Args&&... args) {
    // Tested before anything is written, so a refused entry leaves the vector and both indexes
    // unchanged. ID 0 and an empty name are refused as well as duplicates.
    if (id == 0 || name.empty() || byName.count(name) || byId.count(id)) return nullptr;
    // The size before the push is the position the new object will get: with two objects stored,
    // both maps record 2.
    byName.emplace(name, items.size());
    byId.emplace(id, items.size());
    items.push_back(std::make_unique<T>(id, name, std::forward<Args>(args)...));
    return items.back().get();
}

}  // namespace

InvDatabase::InvDatabase() = default;
InvDatabase::~InvDatabase() = default;

const InvItemCategory* InvDatabase::FindCategory(std::string_view name) const {
    return ByName(categories_, categoryByName_, name);
}
const InvItemCategory* InvDatabase::FindCategory(uint32_t id) const {
    return ByKey(categories_, categoryById_, id);
}
const InvItemDefinition* InvDatabase::FindDefinition(std::string_view name) const {
    return ByName(definitions_, definitionByName_, name);
}
const InvItemDefinition* InvDatabase::FindDefinition(uint32_t id) const {
    return ByKey(definitions_, definitionById_, id);
}
const InvCurrency* InvDatabase::FindCurrency(std::string_view name) const {
    return ByName(currencies_, currencyByName_, name);
}
const InvCurrency* InvDatabase::FindCurrency(uint32_t id) const {
    return ByKey(currencies_, currencyById_, id);
}
const InvCraftingRecipe* InvDatabase::FindRecipe(std::string_view name) const {
    return ByName(recipes_, recipeByName_, name);
}
const InvCraftingRecipe* InvDatabase::FindRecipe(uint32_t id) const {
    return ByKey(recipes_, recipeById_, id);
}

const InvCurrency* InvDatabase::RootCurrency() const {
    // Takes the first parentless currency in authored order, even if there are several.
    for (const auto& c : currencies_)
        if (!c->Parent()) return c.get();
    return nullptr;
}

std::vector<const InvItemDefinition*> InvDatabase::DefinitionsOfCategory(const InvItemCategory& category,
                                                                         bool includeDescendants) const {
    std::vector<const InvItemDefinition*> out;
    for (const auto& d : definitions_) {
        const InvItemCategory* own = d->GetCategory();
        // A definition without a category matches no category, with or without descendants.
        if (!own) continue;
        if (own == &category || (includeDescendants && own->IsOrDescendsFrom(category))) out.push_back(d.get());
    }
    return out;
}

InvItemCategory* InvDatabase::AddCategory(uint32_t id, const std::string& name) {
    return Add(categories_, categoryByName_, categoryById_, id, name);
}

InvItemDefinition* InvDatabase::AddDefinition(uint32_t id, const std::string& name, const InvItemCategory* category) {
    return Add(definitions_, definitionByName_, definitionById_, id, name, category);
}

InvCurrency* InvDatabase::AddCurrency(uint32_t id, const std::string& name) {
    return Add(currencies_, currencyByName_, currencyById_, id, name);
}

InvCraftingRecipe* InvDatabase::AddRecipe(uint32_t id, const std::string& name) {
    return Add(recipes_, recipeByName_, recipeById_, id, name);
}

// Add creates the objects non-const, so casting away the const of the lookup is well defined. Null
// still means not found.
InvItemCategory* InvDatabase::MutableCategory(std::string_view name) {
    return const_cast<InvItemCategory*>(FindCategory(name));
}

InvItemDefinition* InvDatabase::MutableDefinition(std::string_view name) {
    return const_cast<InvItemDefinition*>(FindDefinition(name));
}

}  // namespace engine
