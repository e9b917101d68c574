#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "platform/inventory/InvAttribute.h"
#include "platform/inventory/InvDatabase.h"
#include "platform/inventory/InvItem.h"
#include "platform/inventory/InvItemInfo.h"

namespace engine {

// The one place items are known by ID, and the current database. The database is loaded from
// content on first use (InvDatabaseLoader::kResourcePath) unless one was installed with Use.
// Main thread only.
class InvRegistry {
public:
    // Installs a database and forgets every registered item except the new default items.
    static void Use(std::shared_ptr<InvDatabase> database);
    // Forgets database and items; the next call loads the content database again.
    static void Reset();
    static const InvDatabase& Database();

    static std::shared_ptr<InvItem> GetItem(uint32_t id);
    static const InvItemDefinition* GetItemDefinition(uint32_t id);
    static const InvItemDefinition* GetItemDefinition(std::string_view name);
    static const InvItemCategory* GetItemCategory(std::string_view name);
    static const InvItemCategory* GetItemCategory(uint32_t id);
    static const InvCurrency* GetCurrency(std::string_view name);
    static const InvCurrency* GetCurrency(uint32_t id);
    static const InvCraftingRecipe* GetCraftingRecipe(std::string_view name);
    static const InvCraftingRecipe* GetCraftingRecipe(uint32_t id);
    static std::vector<const InvItemDefinition*> GetItemDefinitionsOfCategory(const InvItemCategory& category,
                                                                              bool includeDescendants = true);

    // An immutable definition gives its default item; a mutable one a new registered item with
    // a fresh ID, carrying the overrides (ignored, with a warning, for immutable definitions).
    static std::shared_ptr<InvItem> CreateItem(const InvItemDefinition& definition,
                                               const InvAttributeCollection& overrides = {});
    static InvItemInfo CreateItemInfo(const InvItemDefinition& definition, int32_t amount);
    // None, with a logged error, for a name the database does not hold.
    static InvItemInfo CreateItemInfo(std::string_view definitionName, int32_t amount);

    // Registration hand-back: returns the object to keep using. A free ID is taken as it is; an
    // ID held by an equivalent item gives that item; an ID held by a different item gives the
    // passed item under a fresh ID (logged). Null in, null out.
    static std::shared_ptr<InvItem> RegisterItem(std::shared_ptr<InvItem> item);
    // Default items stay registered.
    static bool UnregisterItem(uint32_t id);
    static size_t RegisteredItemCount();

private:
    static uint32_t FreshItemID();
};

}  // namespace engine
