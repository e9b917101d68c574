/*
 * Adds a fruit count and a growth counter to the placed tree. Day changes first grow the fruit and
 * then let the base age and rebuild the tree, and the rebuild hangs the current count on the new
 * stage object. Picking and felling both drop the count as loose items. The fruit kind has to be
 * resolved before any rebuild, which is why Awake and LoadData do so first.
 */
#include "world/trees/TreeFruitBuildableItem.h"

#include "core/types/TimeInfo.h"
#include "platform/engine/Content.h"
#include "platform/engine/GameObject.h"
#include "world/trees/TreeDrops.h"
#include "world/trees/TreeFruitInfo.h"
#include "world/trees/TreeInfoSaver.h"
#include "world/trees/TreeObject.h"

void TreeFruitBuildableItem::ResolveFruitInfo() {
    // The raw pointer lives as long as treeInfo holds the kind, so it must be resolved again if
    // treeInfo is replaced.
    treeFruitInfo = dynamic_cast<const TreeFruitInfo*>(treeInfo.get());
}

void TreeFruitBuildableItem::Awake() {
    ResolveFruitInfo();
    TreeBuildableItem::Awake();
}

void TreeFruitBuildableItem::LoadData(const std::string& data) {
    ResolveFruitInfo();
    TreeBuildableItem::LoadData(data);
}

bool TreeFruitBuildableItem::IsSuitableForFruitProduction(Season season) const {
    // A non-null treeFruitInfo implies a non-null treeInfo, as one is cast from the other, so the
    // last test may dereference it.
    return treeFruitInfo && treeFruitInfo->FruitsIn(season) && !isChopped && treeInfo->IsLastStage(stage);
}

void TreeFruitBuildableItem::GrowFruit(Season season, int32_t steps) {
    // Outside its season, before the last stage or once felled, a tree loses both its fruit and
    // its progress.
    if (!IsSuitableForFruitProduction(season)) {
        currentFruits = 0;
        currentFruitGrowthDays = 0;
        return;
    }
    for (int32_t i = 0; i < steps; ++i) {
        ++currentFruitGrowthDays;
        if (currentFruitGrowthDays < treeFruitInfo->fruitGrowthDays) continue;
        currentFruitGrowthDays = 0;
        // With 4 growth days and a maximum of 2, steps 4 and 8 add a fruit; step 12 resets the
        // counter but leaves the count at 2.
        if (currentFruits < treeFruitInfo->maxFuits) ++currentFruits;
    }
}

void TreeFruitBuildableItem::AdvanceDay(const TimeInfo& timeInfo) {
    if (treeObjetcsReference) treeObjetcsReference->DisableFruitInteractable();
    // Growth uses the stage from before today's ageing, so a tree that reaches its last stage
    // today starts counting tomorrow.
    GrowFruit(timeInfo.gameSeason, 1);
    TreeBuildableItem::AdvanceDay(timeInfo);
}

void TreeFruitBuildableItem::AdvanceDays(int32_t days) {
    // Past the fruit count nothing changes, so a long absence needs no more steps than that.
    int32_t steps = days;
    if (treeFruitInfo) {
        const int64_t cycle = (int64_t{treeFruitInfo->maxFuits} + 1) * treeFruitInfo->fruitGrowthDays;
        // The remainder keeps the growth counter right. With a maximum of 3, 4 growth days and 50
        // days away, the cycle is 16 and the steps 16 + 2 = 18: full fruit and the same counter as
        // after 50.
        if (days > cycle) steps = static_cast<int32_t>(cycle + days % treeFruitInfo->fruitGrowthDays);
    }
    GrowFruit(ClockSeason(), steps);
    TreeBuildableItem::AdvanceDays(days);
}

void TreeFruitBuildableItem::SetTree(Season season) {
    TreeBuildableItem::SetTree(season);
    if (IsSuitableForFruitProduction(season)) SetFruits(currentFruits);
}

void TreeFruitBuildableItem::SetFruits(int32_t count) {
    if (treeObjetcsReference && treeFruitInfo) treeObjetcsReference->SetFruits(this, treeFruitInfo->fruitPrefab, count);
}

void TreeFruitBuildableItem::SpawnFruits(const engine::Vector3& position) {
    const engine::InvItemDefinition* fruit = treeFruitInfo ? treeFruitInfo->FruitDefinition() : nullptr;
    if (!fruit) return;
    for (int32_t i = 0; i < currentFruits; ++i) TreeDrops::DropItem(*fruit, position, CROP_DROP_FORCE);
}

void TreeFruitBuildableItem::SpawnFruitsWhenTreeIsNotChopped(const engine::Vector3& position) {
    if (isChopped) return;
    if (currentFruits > 0) {
        SpawnFruits(position);
        // The count is cleared before SetTree, which would otherwise hang the picked fruit on the
        // new object.
        currentFruits = 0;
        SetTree();
        return;
    }
    currentFruits = 0;
}

void TreeFruitBuildableItem::HandleCropsOnTreeFalling(const engine::Vector3& position) {
    TreeBuildableItem::HandleCropsOnTreeFalling(position);
    SpawnFruits(position);
    // The shed fruit must not hang on as pickable fruit of the stump.
    if (treeObjetcsReference) {
        treeObjetcsReference->ClearFruits();
        treeObjetcsReference->DisableFruitInteractable();
    }
}

HOLLOWMERE_REGISTER_COMPONENT(TreeFruitBuildableItem)
