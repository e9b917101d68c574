#pragma once

#include <cstdint>
#include <vector>

#include "core/utils/Singleton.h"

namespace engine {
struct InvItemAmounts;
}

// The player's recipe book: the item definitions whose recipe has been learned, in the order
// they were learned. A definition is kept by its ID; IDs that resolve to no definition are
// ignored everywhere.
class CraftingRecipeManager : public BrindleMark::Utils::Singleton<CraftingRecipeManager> {
public:
    static constexpr const char* MustBeLearnedAttribute = "CraftingItemMustBeLearned";

    // Adds the definition and tells the player once; an unknown or known ID changes nothing.
    void LearnRecipie(uint32_t itemDefinitionID);
    bool RecipieLearned(uint32_t itemDefinitionID) const;
    // True when an output of the list is marked "CraftingItemMustBeLearned" and not yet learned.
    bool CheckIfItemDefinitionCraftingMustBeLearned(const engine::InvItemAmounts& outputs) const;

    const std::vector<uint32_t>& GetLearnedRecipiesIDs() const { return learnedRecipies; }
    // Replaces the book; unknown IDs and repeats are dropped.
    void SetLearnedRecipiesIDs(const std::vector<uint32_t>& ids);

private:
    bool Contains(uint32_t itemDefinitionID) const;

    std::vector<uint32_t> learnedRecipies;
};
