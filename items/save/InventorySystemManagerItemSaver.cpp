#include "items/save/InventorySystemManagerItemSaver.h"

#include <algorithm>

#include "platform/engine/Content.h"

void InventorySystemManagerItemSaver::SetItemsToSave(const std::string& saverFullKey,
                                                     const std::vector<uint32_t>& itemIDs) {
    itemsToSave_[saverFullKey] = itemIDs;
}

const std::vector<uint32_t>& InventorySystemManagerItemSaver::ItemsToSave(const std::string& saverFullKey) const {
    static const std::vector<uint32_t> none;
    const auto it = itemsToSave_.find(saverFullKey);
    return it == itemsToSave_.end() ? none : it->second;
}

std::vector<uint32_t> InventorySystemManagerItemSaver::AllItemIDsToSave() const {
    std::vector<uint32_t> all;
    for (const auto& [key, ids] : itemsToSave_)
        for (uint32_t id : ids)
            if (std::find(all.begin(), all.end(), id) == all.end()) all.push_back(id);
    return all;
}

void InventorySystemManagerItemSaver::Awake() {
    Singleton<InventorySystemManagerItemSaver>::Awake();
}

HOLLOWMERE_REGISTER_COMPONENT(InventorySystemManagerItemSaver)
