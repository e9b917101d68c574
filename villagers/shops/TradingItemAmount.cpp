/*
 * Turns content nodes into lines of shop stock, resolving each item name through the item
 * register.
 */
#include "villagers/shops/TradingItemAmount.h"

#include "platform/engine/ConfigNode.h"
#include "platform/engine/Log.h"
#include "platform/inventory/InvRegistry.h"

namespace BrindleMark::NPC {

std::optional<TradingItemAmount> TradingItemAmount::Read(const engine::ConfigNode& node, const std::string& where) {
    const std::string name = node.String("item");
    const engine::InvItemDefinition* item = engine::InvRegistry::GetItemDefinition(std::string_view(name));
    if (!item) {
        engine::Log::Error(where + ": no item \"" + name + "\" to trade");
        return std::nullopt;
    }
    // Only the amount has a default: {"item": "Parsnip Seeds"} alone gives 99 of them.
    return TradingItemAmount{item, node.Int("amount", kDefaultAmount)};
}

std::vector<TradingItemAmount> TradingItemAmount::ReadList(const engine::ConfigNode& fields, const std::string& key,
                                                           const std::string& where) {
    std::vector<TradingItemAmount> list;
    // An unknown item costs only its own line: three nodes with one bad name give a list of two,
    // still in content order.
    for (const engine::ConfigNode& node : fields.List(key))
        if (auto entry = Read(node, where)) list.push_back(*entry);
    return list;
}

}  // namespace BrindleMark::NPC
