#pragma once

#include "player/tools/ToolConsumeItem.h"

// A recipe scroll: teaches the recipe of the item its "RecipeFor" names. The scroll is used up
// also when it names nothing or a recipe already known.
class ToolConsumableCraftingRecipe : public ToolConsumeItem {
public:
    void EffectOnUse(const engine::InvItemInfo& item) override;
};
