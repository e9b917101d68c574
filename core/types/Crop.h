#pragma once

#include <cstdint>
#include <string>

namespace engine {
class ConfigNode;
class InvItemDefinition;
}  // namespace engine

// One yield entry of a drop table (ore veins, tree and stump stages, enemy loot): the minimum
// is always yielded, and each further item up to the maximum is won with one chance that
// grows with the player's skill, the first lost draw ending the count.
class Crop {
public:
    static constexpr float PROBABILITY_TO_YEALD_EACH_ITEM_WEIGHT = 0.3f;
    static constexpr float PROBABILITY_TO_YEALD_EACH_ITEM_BECAUSE_OF_SKILL_WEIGHT = 0.7f;
    // Authored amounts above this are a content error; keeping them would drop that many objects.
    static constexpr int32_t MAX_AUTHORED_AMOUNT = 999;

    // The definition yielded; none when its authored name is not in the item database.
    mutable const engine::InvItemDefinition* itemDefenition = nullptr;
    // The authored definition name, resolved on first use when no definition was given.
    std::string itemDefenitionName;
    int32_t minAmount = 0;
    int32_t maxAmount = 0;
    float probabilityToYieldEachItem = 0;

    const engine::InvItemDefinition* ItemDefenition() const;
    // Draws from the engine's random source; no draw when minAmount already reaches maxAmount.
    int32_t GetRandomAmount(int32_t skillLevel) const;

    // {"itemDefenition": "Wood", "minAmount": 1, "maxAmount": 3, "probabilityToYieldEachItem": 0.5}.
    // Amounts are clamped to 0..MAX_AUTHORED_AMOUNT (logged, naming where).
    static Crop FromConfig(const engine::ConfigNode& node, const std::string& where);

private:
    mutable bool resolved_ = false;
};
