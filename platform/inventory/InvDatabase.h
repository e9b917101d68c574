#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/inventory/InvCraftingRecipe.h"
#include "platform/inventory/InvCurrency.h"
#include "platform/inventory/InvItemCategory.h"
#include "platform/inventory/InvItemDefinition.h"

namespace engine {

// Everything authored: categories, item definitions, currencies and recipes, each in authored
// order and found by ID or by name. Built by InvDatabaseLoader; read-only afterwards.
class InvDatabase {
public:
    InvDatabase();
    ~InvDatabase();
    InvDatabase(const InvDatabase&) = delete;
    InvDatabase& operator=(const InvDatabase&) = delete;

    const InvItemCategory* FindCategory(std::string_view name) const;
    const InvItemCategory* FindCategory(uint32_t id) const;
    const InvItemDefinition* FindDefinition(std::string_view name) const;
    const InvItemDefinition* FindDefinition(uint32_t id) const;
    const InvCurrency* FindCurrency(std::string_view name) const;
    const InvCurrency* FindCurrency(uint32_t id) const;
    const InvCraftingRecipe* FindRecipe(std::string_view name) const;
    const InvCraftingRecipe* FindRecipe(uint32_t id) const;

    const std::vector<std::unique_ptr<InvItemCategory>>& Categories() const { return categories_; }
    const std::vector<std::unique_ptr<InvItemDefinition>>& Definitions() const { return definitions_; }
    const std::vector<std::unique_ptr<InvCurrency>>& Currencies() const { return currencies_; }
    const std::vector<std::unique_ptr<InvCraftingRecipe>>& Recipes() const { return recipes_; }
    // The currency without a parent that the others lead to ("Bronze"); null without currencies.
    const InvCurrency* RootCurrency() const;

    // Definitions whose category is the category (or, with descendants, descends from it), in
    // authored order.
    std::vector<const InvItemDefinition*> DefinitionsOfCategory(const InvItemCategory& category,
                                                                bool includeDescendants = true) const;

    // Building, for the loader. Each refuses (returns null) a duplicate ID or name.
    InvItemCategory* AddCategory(uint32_t id, const std::string& name);
    InvItemDefinition* AddDefinition(uint32_t id, const std::string& name, const InvItemCategory* category);
    InvCurrency* AddCurrency(uint32_t id, const std::string& name);
    InvCraftingRecipe* AddRecipe(uint32_t id, const std::string& name);
    InvItemCategory* MutableCategory(std::string_view name);
    InvItemDefinition* MutableDefinition(std::string_view name);

private:
    std::vector<std::unique_ptr<InvItemCategory>> categories_;
    std::vector<std::unique_ptr<InvItemDefinition>> definitions_;
    std::vector<std::unique_ptr<InvCurrency>> currencies_;
    std::vector<std::unique_ptr<InvCraftingRecipe>> recipes_;
    std::map<std::string, size_t, std::less<>> categoryByName_, definitionByName_, currencyByName_, recipeByName_;
    std::unordered_map<uint32_t, size_t> categoryById_, definitionById_, currencyById_, recipeById_;
};

}  // namespace engine
