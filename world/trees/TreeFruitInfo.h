#pragma once

#include <cstdint>
#include <string>

#include "world/trees/TreeInfo.h"

// A tree kind that bears fruit on its last stage in its fruiting seasons.
// Asset keys beside the stage table: "summerFruit", "autumnFruit", "winterFruit", "springFruit",
// "maxFuits", "fruitGrowthDays", "fruitPrefab" (template), "fruitDefinition" (item name).
class TreeFruitInfo : public TreeInfo {
public:
    bool summerFruit = false;
    bool autumnFruit = false;
    bool winterFruit = false;
    bool springFruit = false;
    int32_t maxFuits = 0;
    int32_t fruitGrowthDays = 0;
    std::string fruitPrefab;
    std::string fruitDefinitionName;

    // None when the named item is not in the item database.
    const engine::InvItemDefinition* FruitDefinition() const;
    void SetFruitDefinition(const engine::InvItemDefinition* definition);

    // The kind's flag for the season; None and Count never fruit.
    bool FruitsIn(Season season) const;

    void Read(const engine::ConfigNode& node, const std::string& where) override;

private:
    mutable const engine::InvItemDefinition* fruitDefinition_ = nullptr;
    mutable bool resolved_ = false;
};
