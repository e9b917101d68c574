/*
 * Guards a placed container against removal while it holds items and words the refusal from its
 * contents. Both CanBeChopped and the message read the same inventory, which comes from the
 * content path or from the search in Awake. Saving and loading are left to the saver component.
 */
#include "world/buildables/kinds/StorageBuildableItem.h"

#include "core/text/TextCatalogManager.h"
#include "platform/engine/Content.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/inventory/InvInventory.h"
#include "platform/inventory/InvItem.h"
#include "platform/inventory/InvItemDefinition.h"
#include "world/buildables/savers/StorageInventorySaver.h"

using BrindleMark::WordIDs;
using BrindleMark::TextCatalog::Manager;

namespace {
constexpr size_t kMessageCapacity = 150;
}

StorageBuildableItem::StorageBuildableItem() {
    soundOnChopping = SoundName::ChopObject;
    stringBuilder.reserve(kMessageCapacity);
}

bool StorageBuildableItem::CanBeChopped() const {
    // A storage marked this way refuses removal even when empty.
    if (buildedAtCompilationTimeAndWontBeSaved) return false;
    // Without an inventory nothing can be lost by the removal.
    return !inventory || inventory->AllItemInfos().empty();
}

std::string StorageBuildableItem::CantBeUsedByToolMessage() const {
    // The buffer is shared by all calls on this storage, so it is emptied first; the caller
    // receives a copy.
    stringBuilder.clear();
    if (!inventory) return stringBuilder;
    const auto& infos = inventory->AllItemInfos();
    if (infos.empty()) return stringBuilder;
    stringBuilder += Manager::GetText(infos.size() == 1 ? WordIDs::Message_StorageCantDestoryObjectInside
                                                        : WordIDs::Message_StorageCantDestoryObjectsInside);
    for (const auto& info : infos) {
        // A stack without an item adds no name but still its separator.
        if (info.Item()) stringBuilder += Manager::GetInventoryItemNameText(info.Item()->GetItemDefinition().name());
        stringBuilder += ", ";
    }
    // Cuts the separator after the last name: "A, B, " becomes "A, B". The early return for an
    // empty list guarantees that there are two characters to cut.
    stringBuilder.resize(stringBuilder.size() - 2);
    return stringBuilder;
}

void StorageBuildableItem::LoadData(const std::string& data) {
    if (saver) saver->LoadFromString(data);
}

std::string StorageBuildableItem::GetDataToSaveString() const {
    return saver ? saver->GetSaveString() : std::string();
}

void StorageBuildableItem::Configure(const engine::ConfigNode& fields) {
    BuildableItemBase::Configure(fields);
    countOfSlotsInStorage = fields.Int("countOfSlotsInStorage", countOfSlotsInStorage);
    // A negative count is logged and becomes zero, so readers of the count can rely on it not
    // being negative.
    if (countOfSlotsInStorage < 0) {
        engine::Log::Error(gameObject().name() + ": \"countOfSlotsInStorage\" is negative; the storage has no slots");
        countOfSlotsInStorage = 0;
    }
    fields.Reference("inventory", inventory);
}

void StorageBuildableItem::Awake() {
    saver = GetComponent<StorageInventorySaver>();
    if (!inventory) inventory = GetComponentInChildren<engine::InvInventory>(true);
    if (!inventory) engine::Log::Error(gameObject().name() + ": the storage has no inventory, so it holds nothing");
}

HOLLOWMERE_REGISTER_COMPONENT(StorageBuildableItem)
