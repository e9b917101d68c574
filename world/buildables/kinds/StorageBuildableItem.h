#pragma once

#include <cstdint>
#include <string>

#include "platform/engine/Object.h"
#include "world/buildables/BuildableItemBase.h"

class StorageInventorySaver;

namespace engine {
class InvInventory;
}

// A placed container. It may be removed only while empty and only when the player placed it;
// its refusal names what lies inside.
// Content fields: those of BuildableItemBase, and "countOfSlotsInStorage" (int),
// "inventory" (path; else the first InvInventory on the object or below).
class StorageBuildableItem : public BuildableItemBase {
public:
    int32_t countOfSlotsInStorage = 0;
    // The StorageInventorySaver of the same object, taken when created; none when absent.
    engine::Ref<StorageInventorySaver> saver;
    engine::Ref<engine::InvInventory> inventory;

    StorageBuildableItem();

    int32_t CountOfSlotsInStorage() const { return countOfSlotsInStorage; }

    bool CanBeChopped() const override;
    // Empty when the storage holds nothing; else the one- or many-objects text and the names
    // of every stack, separated by ", ".
    std::string CantBeUsedByToolMessage() const override;
    void LoadData(const std::string& data) override;
    std::string GetDataToSaveString() const override;

    void Configure(const engine::ConfigNode& fields) override;
    void Awake() override;

private:
    mutable std::string stringBuilder;
};
