#pragma once

#include <functional>
#include <vector>

#include "platform/engine/Component.h"

namespace engine {
class InvItemDefinition;
}

// The small chance that a catch is a furniture recipe scroll instead of a fish.
class FishingRecipes : public engine::Component {
public:
    // "recipeItemDefinitions_TrashFurniture", "recipeItemDefinitions_NauticalFurniture" (item
    // names of scrolls carrying "RecipeFor"), "chanceToGetNewRecipe_TrashFurniture",
    // "chanceToGetNewRecipe_NauticalFurniture".
    void Configure(const engine::ConfigNode& fields) override;

    // The won scroll: the first of a set that teaches a recipe the book lacks; none when both
    // rolls miss or every scroll of the won sets is learned. Both numbers are drawn first.
    const engine::InvItemDefinition* CheckPlayerCaughtNewRecipe() const;

    std::vector<const engine::InvItemDefinition*> recipeItemDefinitions_TrashFurniture;
    std::vector<const engine::InvItemDefinition*> recipeItemDefinitions_NauticalFurniture;
    float chanceToGetNewRecipe_TrashFurniture = 0.01f;
    float chanceToGetNewRecipe_NauticalFurniture = 0.007f;
    // A uniform number in 0..1; the fish's shared generator unless a test sets its own.
    std::function<double()> draw;

private:
    static const engine::InvItemDefinition* FirstNotLearned(const std::vector<const engine::InvItemDefinition*>& set);
};
