#pragma once

#include <cstdint>

#include "world/trees/TreeBuildableItem.h"

class TreeFruitInfo;

// A tree that grows fruit on its last stage in its kind's fruiting seasons; the player picks
// it, and a falling tree shakes it off.
class TreeFruitBuildableItem : public TreeBuildableItem {
public:
    int32_t currentFruits = 0;
    int32_t currentFruitGrowthDays = 0;
    // The kind seen as a fruit kind; none when the asset is a plain TreeInfo.
    const TreeFruitInfo* treeFruitInfo = nullptr;

    void Awake() override;
    void LoadData(const std::string& data) override;
    void HandleCropsOnTreeFalling(const engine::Vector3& position) override;
    void AdvanceDays(int32_t days) override;
    void AdvanceDay(const TimeInfo& timeInfo) override;
    void SetTree(Season season) override;
    using TreeBuildableItem::SetTree;

    bool IsSuitableForFruitProduction(Season season) const;
    void SpawnFruits(const engine::Vector3& position);
    // Picking: the fruit drops at the position and the tree is rebuilt without it. A felled
    // tree has already shed its fruit, so nothing more drops from it.
    void SpawnFruitsWhenTreeIsNotChopped(const engine::Vector3& position);
    void SetFruits(int32_t count);

private:
    void ResolveFruitInfo();
    void GrowFruit(Season season, int32_t steps);
};
