#include "core/types/Crop.h"

#include <algorithm>

#include "platform/engine/Content.h"
#include "platform/engine/Log.h"
#include "platform/engine/Random.h"
#include "platform/inventory/InvRegistry.h"

const engine::InvItemDefinition* Crop::ItemDefenition() const {
    if (!itemDefenition && !resolved_ && !itemDefenitionName.empty()) {
        resolved_ = true;
        itemDefenition = engine::InvRegistry::GetItemDefinition(itemDefenitionName);
        if (!itemDefenition)
            engine::Log::Error("Crop: the item \"" + itemDefenitionName + "\" is not in the item database");
    }
    return itemDefenition;
}

int32_t Crop::GetRandomAmount(int32_t skillLevel) const {
    const float chance =
        probabilityToYieldEachItem * PROBABILITY_TO_YEALD_EACH_ITEM_WEIGHT +
        (static_cast<float>(skillLevel) / 10.0f) * PROBABILITY_TO_YEALD_EACH_ITEM_BECAUSE_OF_SKILL_WEIGHT;
    int32_t amount = minAmount;
    while (amount < maxAmount) {
        if (!(chance > engine::Random::value())) break;
        ++amount;
    }
    return amount;
}

Crop Crop::FromConfig(const engine::ConfigNode& node, const std::string& where) {
    Crop crop;
    crop.itemDefenitionName = node.String("itemDefenition");
    const auto clampAmount = [&where](int value, const char* field) {
        const int clamped = std::clamp(value, 0, MAX_AUTHORED_AMOUNT);
        if (clamped != value)
            engine::Log::Error(where + ": crop " + field + " " + std::to_string(value) + " is out of range; " +
                               std::to_string(clamped) + " is used");
        return clamped;
    };
    crop.minAmount = clampAmount(node.Int("minAmount"), "minAmount");
    crop.maxAmount = clampAmount(node.Int("maxAmount"), "maxAmount");
    crop.probabilityToYieldEachItem = node.Float("probabilityToYieldEachItem");
    return crop;
}
