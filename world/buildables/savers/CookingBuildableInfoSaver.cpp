/*
 * Saves the items on a cooking station together with their plate slots and puts both back on load.
 * The inventory supplies the items and InventoryIndexesInfo the slot numbers; Awake searches for
 * whichever of the two is still empty. A station whose inventory holds anything refuses removal.
 */
#include "world/buildables/savers/CookingBuildableInfoSaver.h"

#include "core/text/TextCatalogManager.h"
#include "items/cooking/InventoryIndexesInfo.h"
#include "platform/engine/Content.h"
#include "platform/engine/GameObject.h"
#include "platform/inventory/InvInventory.h"
#include "platform/inventory/InvItemStack.h"
#include "world/buildables/savers/SavedItemLists.h"

CookingBuildableInfoSaver::SaveData CookingBuildableInfoSaver::GetSaveData() const {
    SaveData data;
    if (!inventory) return data;
    const InventoryIndexesInfo* indexes = inventoryIndexesInfo.get();
    std::vector<uint32_t> ids;
    // Write fills ids while it builds the item lists, so the hand-over has to come after it.
    // Without an index component the slot is recorded as -1.
    data.items = saved_items::Write(
        *inventory,
        [indexes](const engine::InvItemStack& stack) { return indexes ? indexes->GetIndex(*stack.Item()) : -1; }, ids);
    saved_items::HandOverItemIDs(ISaveableUniqueID(), ids);
    return data;
}

void CookingBuildableInfoSaver::LoadData(const SaveData& deserializedData) {
    if (!inventory) return;
    // Read refills the inventory first; SetIndices then takes the slots from the same saved lists.
    saved_items::Read(*inventory, deserializedData.items, "");
    if (inventoryIndexesInfo) inventoryIndexesInfo->SetIndices(deserializedData.items);
}

bool CookingBuildableInfoSaver::CanBeChopped() const {
    // With no inventory there is nothing to lose, so removal is allowed.
    return !inventory || inventory->AllItemInfos().empty();
}

std::string CookingBuildableInfoSaver::CantBeUsedByToolMessage() const {
    return BrindleMark::TextCatalog::Manager::GetText(std::string_view("Message_SomethingOnCookingPlate"));
}

void CookingBuildableInfoSaver::Configure(const engine::ConfigNode& fields) {
    fields.Reference("inventory", inventory);
    fields.Reference("inventoryIndexesInfo", inventoryIndexesInfo);
}

void CookingBuildableInfoSaver::Awake() {
    BuildableInfoSaver::Awake();
    if (!inventory) inventory = GetComponentInChildren<engine::InvInventory>(true);
    if (!inventoryIndexesInfo) inventoryIndexesInfo = GetComponent<InventoryIndexesInfo>();
}

HOLLOWMERE_REGISTER_COMPONENT(CookingBuildableInfoSaver)
