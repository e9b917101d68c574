#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "core/utils/Singleton.h"

// The item-object saver: every item referenced by a saved list is written once with the game
// and recreated first on load. Owners of saved item lists hand over their item IDs by key.
class InventorySystemManagerItemSaver : public BrindleMark::Utils::Singleton<InventorySystemManagerItemSaver> {
public:
    // Keeps a copy under the key, replacing the key's earlier list.
    void SetItemsToSave(const std::string& saverFullKey, const std::vector<uint32_t>& itemIDs);
    // Empty for a key never set.
    const std::vector<uint32_t>& ItemsToSave(const std::string& saverFullKey) const;
    // Each listed ID once, in first-listed order.
    std::vector<uint32_t> AllItemIDsToSave() const;

    void Awake() override;

private:
    std::map<std::string, std::vector<uint32_t>> itemsToSave_;
};
