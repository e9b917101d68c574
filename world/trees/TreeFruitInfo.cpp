/*
 * Holds the fruiting rules of a tree kind and finds its fruit item on demand. Read replaces
 * unusable numbers, so growth code can divide by fruitGrowthDays without a check of its own.
 */
#include "world/trees/TreeFruitInfo.h"

#include "platform/engine/Content.h"
#include "platform/engine/Log.h"
#include "platform/inventory/InvRegistry.h"

const engine::InvItemDefinition* TreeFruitInfo::FruitDefinition() const {
    // The item is looked up on first use, not while the asset is read. resolved_ is set before the
    // result is known, so a missing item is searched for and logged once, and later calls return
    // null quietly.
    if (!fruitDefinition_ && !resolved_ && !fruitDefinitionName.empty()) {
        resolved_ = true;
        fruitDefinition_ = engine::InvRegistry::GetItemDefinition(fruitDefinitionName);
        if (!fruitDefinition_)
            engine::Log::Error("TreeFruitInfo " + name + ": the fruit \"" + fruitDefinitionName +
                               "\" is not in the item database");
    }
    return fruitDefinition_;
}

void TreeFruitInfo::SetFruitDefinition(const engine::InvItemDefinition* definition) {
    fruitDefinition_ = definition;
    // Marking the item as resolved makes a null definition stick too, instead of starting a lookup
    // by name.
    resolved_ = true;
}

bool TreeFruitInfo::FruitsIn(Season season) const {
    switch (season) {
        case Season::Spring:
            return springFruit;
        case Season::Summer:
            return summerFruit;
        case Season::Autumn:
            return autumnFruit;
        case Season::Winter:
            return winterFruit;
        default:
            return false;
    }
}

void TreeFruitInfo::Read(const engine::ConfigNode& node, const std::string& where) {
    TreeInfo::Read(node, where);
    summerFruit = node.Bool("summerFruit");
    autumnFruit = node.Bool("autumnFruit");
    winterFruit = node.Bool("winterFruit");
    springFruit = node.Bool("springFruit");
    maxFuits = node.Int("maxFuits");
    fruitGrowthDays = node.Int("fruitGrowthDays");
    // One bad number resets both: a maximum of 5 with 0 growth days becomes 0 and 1. A growth
    // length of 0 would make the catch-up's remainder divide by zero.
    if (maxFuits < 0 || fruitGrowthDays < 1) {
        engine::Log::Error(where + ": maxFuits " + std::to_string(maxFuits) + " and fruitGrowthDays " +
                           std::to_string(fruitGrowthDays) + " must be at least 0 and 1; the tree bears no fruit");
        maxFuits = 0;
        fruitGrowthDays = 1;
    }
    fruitPrefab = node.String("fruitPrefab");
    fruitDefinitionName = node.String("fruitDefinition");
}
