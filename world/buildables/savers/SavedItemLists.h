#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/save/SaveItemInfo.h"
#include "platform/inventory/InvGridIndexer.h"

namespace engine {
class InvInventory;
class InvItem;
class InvItemStack;
}  // namespace engine

// The item lists that container savers write: one list per collection, one entry per stack.
namespace saved_items {

using Lists = std::vector<std::vector<BrindleMark::Save::SaveItemInfo>>;
// Per list, the item of each entry; null where the item register no longer has the ID.
using FoundItems = std::vector<std::vector<std::shared_ptr<engine::InvItem>>>;

// The stacks of every collection in order; index = slotOf(stack). The IDs written go to ids.
Lists Write(const engine::InvInventory& inventory, const std::function<int32_t(const engine::InvItemStack&)>& slotOf,
            std::vector<uint32_t>& ids);

// Adds each list's found items to the collection of the same index. Missing IDs are logged as
// warningPrefix + "Saved Item ID  <id> could not be retrieved ..." and skipped; a list without a
// collection is logged too.
FoundItems Read(engine::InvInventory& inventory, const Lists& lists, const std::string& warningPrefix);

// Per list, the entries Read could not put back (an ID the register does not have, a list
// without a collection), as they were read; empty lists where all went back.
Lists Unrestored(const engine::InvInventory& inventory, const Lists& lists, const FoundItems& found);

// Appends kept entries to the lists written, list by list, and their IDs to ids, so that a
// container writes back what it could not restore.
void AppendKept(Lists& written, const Lists& kept, std::vector<uint32_t>& ids);

// Gives each found entry's slot to the first not yet placed stack of its collection holding an
// equivalent item in the same amount.
std::vector<engine::InvGridIndexer::Entry> SlotMap(const engine::InvInventory& inventory, const Lists& lists,
                                                   const FoundItems& found);

// Hands the IDs to the item-object saver, when there is one.
void HandOverItemIDs(const std::string& key, const std::vector<uint32_t>& ids);

}  // namespace saved_items
