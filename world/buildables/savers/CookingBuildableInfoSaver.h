#pragma once

#include <string>

#include "core/save/SaveItemInfo.h"
#include "platform/engine/Object.h"
#include "world/buildables/savers/BuildableInfoSaver.h"

class InventoryIndexesInfo;
namespace engine {
class InvInventory;
}

// A cooking station's items per collection with the plate slot of each.
// Content fields: "inventory" (path of the station's InvInventory), "inventoryIndexesInfo".
class CookingBuildableInfoSaver : public BuildableInfoSaverOf<BrindleMark::Save::SaveItemInfoData> {
public:
    using SaveData = BrindleMark::Save::SaveItemInfoData;

    engine::Ref<engine::InvInventory> inventory;
    engine::Ref<InventoryIndexesInfo> inventoryIndexesInfo;

    // Also hands the item IDs to the item-object saver under this saver's ID.
    SaveData GetSaveData() const override;
    void LoadData(const SaveData& deserializedData) override;
    bool CanBeChopped() const override;
    std::string CantBeUsedByToolMessage() const override;

    void Configure(const engine::ConfigNode& fields) override;
    void Awake() override;

protected:
    std::string SaverName() const override { return "CookingBuildableInfoSaver"; }
};
