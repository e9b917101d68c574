#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace engine {
class ConfigNode;
class InvItemDefinition;
}  // namespace engine

namespace BrindleMark::NPC {

// One line of a shop's stock: an item and how many the shop holds.
// Content: {"item": "Parsnip Seeds", "amount": 20} (amount 99 when left out)
struct TradingItemAmount {
    static constexpr int32_t kDefaultAmount = 99;
    const engine::InvItemDefinition* item = nullptr;
    int32_t amount = kDefaultAmount;

    bool operator==(const TradingItemAmount&) const = default;

    // None (logged) for an item the register does not know.
    static std::optional<TradingItemAmount> Read(const engine::ConfigNode& node, const std::string& where);
    static std::vector<TradingItemAmount> ReadList(const engine::ConfigNode& fields, const std::string& key,
                                                   const std::string& where);
};

}  // namespace BrindleMark::NPC
