/*
 * Resolves item names, categories, stored loose items and drops for the buildables through the
 * inventory register and the scene items manager. Absent data comes back as null, false or an
 * empty optional, so callers test the result. The pointers handed out are borrowed and keep
 * nothing alive.
 */
#include "world/buildables/BuildableDefinitions.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/inventory/InvItem.h"
#include "platform/inventory/InvItemCategory.h"
#include "platform/inventory/InvItemDefinition.h"
#include "platform/inventory/InvItemInfo.h"
#include "platform/inventory/InvItemObject.h"
#include "platform/inventory/InvRegistry.h"
#include "world/items/SceneItemsManager.h"

namespace buildables {

const engine::InvItemDefinition* FindDefinition(const std::string& name) {
    // An empty name stands for no definition at all and never reaches the register.
    return name.empty() ? nullptr : engine::InvRegistry::GetItemDefinition(std::string_view(name));
}

const engine::InvItemCategory* FindCategory(const std::string& name) {
    return engine::InvRegistry::GetItemCategory(std::string_view(name));
}

std::vector<const engine::InvItemDefinition*> DefinitionsOfCategory(const engine::InvItemCategory& category) {
    return engine::InvRegistry::GetItemDefinitionsOfCategory(category, true);
}

const engine::InvItem* ItemOf(const engine::InvItemInfo& itemInfo) {
    return itemInfo.Item().get();
}

bool ItemIsOf(const engine::InvItem& item, const std::string& categoryName) {
    const auto* category = FindCategory(categoryName);
    // An unknown category counts as not containing the item, so a misspelt name gives a quiet
    // false.
    return category && category->InherentlyContains(item);
}

std::optional<std::vector<SceneItemInfo>> StoredItems(const std::string& interiorKey) {
    std::optional<std::vector<SceneItemInfo>> items;
    // Without a manager the optional stays empty, which looks the same to the caller as an
    // interior with nothing stored.
    if (const auto* manager = SceneItemsManager::Instance())
        manager->GetItemsForScene(interiorKey, items, SceneItemsManager::SAVE_DATA_KEY);
    return items;
}

const engine::InvItem* ItemOnWorldObject(const engine::GameObject& object) {
    const auto* itemObject = object.GetComponent<engine::InvItemObject>();
    return itemObject ? itemObject->GetItem().get() : nullptr;
}

void DropItem(const engine::InvItemDefinition& definition, const engine::Vector3& position) {
    // The drop is the only thing lost without a manager; the caller's removal goes on.
    if (auto* manager = SceneItemsManager::Instance())
        manager->InstantiateSceneItem(definition, 1, position);
    else
        engine::Log::Warning("No SceneItemsManager, so the removed object's item " + definition.name() +
                             " is not dropped");
}

}  // namespace buildables
