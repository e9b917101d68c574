/*
 * Writes and restores a fruit tree's age, chopped flag, fruit count and growth counter as one JSON
 * record. Without a fruit tree beside it, it falls back to the plain tree saver. Loading only sets
 * the fields; TreeBuildableItem::LoadData rebuilds the tree afterwards.
 */
#include "world/trees/TreeFruitInfoSaver.h"

#include <algorithm>

#include "platform/engine/Content.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/inventory/InvSerializationRecord.h"
#include "world/trees/TreeFruitBuildableItem.h"
#include "world/trees/TreeFruitInfo.h"

void TreeFruitInfoSaver::Awake() {
    TreeInfoSaver::Awake();
    treeFruitBuildableItem = GetComponent<TreeFruitBuildableItem>();
}

std::string TreeFruitInfoSaver::GetSaveString() const {
    if (!treeFruitBuildableItem) return TreeInfoSaver::GetSaveString();
    const TreeFruitBuildableItem& tree = *treeFruitBuildableItem;
    // The values are matched to the struct's fields by position, so their order here must follow
    // its declaration.
    return engine::inv::WrapToJson(
        TreeFruitSaveData{tree.DaysOld(), tree.IsChopped(), tree.currentFruits, tree.currentFruitGrowthDays});
}

bool TreeFruitInfoSaver::LoadFromString(const std::string& text) {
    if (!treeFruitBuildableItem) return TreeInfoSaver::LoadFromString(text);
    if (text.empty()) return false;
    TreeFruitSaveData data;
    const auto read = engine::inv::UnwrapFromJson(text, data);
    if (!read) {
        engine::Log::Error("TreeFruitInfoSaver on " + gameObject().name() + ": the saved tree is not readable (" +
                           read.error + "); the tree keeps its state");
        return false;
    }
    TreeFruitBuildableItem& tree = *treeFruitBuildableItem;
    // With no stage in use, the coming rebuild does not mistake the loaded chopped flag for a
    // sapling's and clear it.
    tree.ForgetStageInUse();
    tree.SetDaysOld(data.daysOld);
    tree.SetIsChopped(data.isChopped);
    // A damaged count must not make the tree drop millions of items.
    const int32_t most = tree.treeFruitInfo ? tree.treeFruitInfo->maxFuits : 0;
    // With a maximum of 3, a saved 900 becomes 3 and -2 becomes 0. The maximum comes from the
    // resolved fruit kind; without one, no fruit is kept. The load still counts as successful.
    if (data.fruits < 0 || data.fruits > most) {
        engine::Log::Error("TreeFruitInfoSaver on " + gameObject().name() + ": " + std::to_string(data.fruits) +
                           " saved fruits is out of range; " + std::to_string(std::clamp(data.fruits, 0, most)) +
                           " are kept");
        data.fruits = std::clamp(data.fruits, 0, most);
    }
    tree.currentFruits = data.fruits;
    tree.currentFruitGrowthDays = std::max(data.daysFruitGrows, 0);
    return true;
}

HOLLOWMERE_REGISTER_COMPONENT(TreeFruitInfoSaver)
