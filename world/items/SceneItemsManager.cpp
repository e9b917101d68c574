/*
 * Creates loose item objects from templates, and turns those lying in a scene into saved records
 * and back. Dropping and restoring both end in CreateItemObject, which places the new object under
 * the parent looked up at the last scene load. A store gathers the live item objects, gives each a
 * category and writes the records under the scene's name. A restore reads them, clears the scene
 * and rebuilds each item from the template of its category. Records that fail to rebuild are held
 * in unrebuilt_ and join the next store.
 */
#include "world/items/SceneItemsManager.h"

#include "core/constants/Attributes.h"
#include "core/constants/Tags.h"
#include "core/events/EventHandler.h"
#include "core/save/SaveLoadManager.h"
#include "dungeon/levels/DungeonManager.h"
#include "platform/engine/Content.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Random.h"
#include "platform/engine/SceneManager.h"
#include "platform/inventory/InvItem.h"
#include "platform/inventory/InvItemCategory.h"
#include "platform/inventory/InvItemDefinition.h"
#include "platform/inventory/InvItemObject.h"
#include "platform/inventory/InvRegistry.h"
#include "platform/inventory/InvSerializationRecord.h"
#include "platform/physics/Rigidbody2D.h"
#include "world/items/ItemSize.h"

std::string SceneItemsManager::ISaveableName() const {
    return gameObject().name();
}

void SceneItemsManager::Configure(const engine::ConfigNode& fields) {
    itemPrefab = fields.String("itemPrefab");
    reapablePrefab = fields.String("reapablePrefab");
    itemPickaxeRespondentSmall = fields.String("itemPickaxeRespondentSmall");
    itemPickaxeRespondentMiddle = fields.String("itemPickaxeRespondentMiddle");
    itemPickaxeRespondentBig = fields.String("itemPickaxeRespondentBig");
}

void SceneItemsManager::OnNoUniqueID() {
    engine::Log::Error("SceneItemsManager on " + gameObject().name() +
                       " has no unique ID; its record cannot be saved apart");
}

void SceneItemsManager::Subscribe(Subscriptions& to) {
    to.Add(EventHandler::AfterSceneLoadEvent, this, &SceneItemsManager::EventHandler_AfterSceneLoadEvent);
}

void SceneItemsManager::EventHandler_AfterSceneLoadEvent(const std::string&) {
    // Looked up again after each scene load, because the parent found before may have gone with
    // its scene. Until the first such event parentItem is unset, and new objects are created
    // without a parent from here.
    parentItem = engine::GameObject::FindWithTag(std::string(BrindleMark::Tags::ItemsParentTransform));
}

bool SceneItemsManager::InDungeon() {
    // A missing dungeon manager counts as being outside the dungeon, so storing and restoring
    // still go ahead.
    const auto* dungeon = BrindleMark::Dungeon::DungeonManager::Instance();
    return dungeon && dungeon->IsInDungeon();
}

const engine::InvItemCategory* SceneItemsManager::CategoryReapable() {
    return engine::InvRegistry::GetItemCategory(BrindleMark::Attributes::Category_Reapable);
}

const engine::InvItemCategory* SceneItemsManager::CategoryPickaxe() {
    return engine::InvRegistry::GetItemCategory(BrindleMark::Attributes::Category_PickaxeRespondentItem);
}

engine::GameObject* SceneItemsManager::CreateItemObject(const std::string& templateName,
                                                        const engine::InvItemDefinition& definition, int amount,
                                                        const engine::Vector3& position) {
    engine::GameObject* object = engine::Instantiate(templateName, position, parentItem.get());
    if (!object) {
        engine::Log::Error("SceneItemsManager: the template \"" + templateName + "\" gave no object; " +
                           definition.name() + " is not dropped");
        return nullptr;
    }
    auto* itemObject = object->GetComponent<engine::InvItemObject>();
    if (!itemObject) {
        engine::Log::Error("SceneItemsManager: the template \"" + templateName + "\" has no InvItemObject; " +
                           definition.name() + " is not dropped");
        // The object is already in the scene at this point; left alone, it would stay there as an
        // object that can never hold an item.
        engine::DestroyImmediate(object);
        return nullptr;
    }
    itemObject->SetItemInfo(engine::InvRegistry::CreateItemInfo(definition, amount));
    return object;
}

engine::GameObject* SceneItemsManager::InstantiateSceneItem(const engine::InvItemDefinition& definition, int amount,
                                                            const engine::Vector3& position) {
    // A yield may come out as 0; an empty item object on the ground would be nothing to pick up.
    if (amount <= 0) {
        if (amount < 0)
            engine::Log::Error("SceneItemsManager: " + definition.name() + " cannot be dropped with the amount " +
                               std::to_string(amount));
        return nullptr;
    }
    return CreateItemObject(itemPrefab, definition, amount, position);
}

engine::GameObject* SceneItemsManager::InstantiateSceneItem(const engine::InvItemDefinition& definition, int amount,
                                                            const engine::Vector3& position, float forceMultiplier) {
    // The amount check and the logging are left to the other overload. Null means there is nothing
    // to push, and no random numbers are drawn for it.
    engine::GameObject* object = InstantiateSceneItem(definition, amount, position);
    if (!object) return nullptr;
    // Two statements, so that x is drawn first whatever the compiler's argument order.
    const float x = engine::Random::Range(-forceMultiplier, forceMultiplier);
    // The axes are drawn independently, so the impulse can be longer than forceMultiplier: with 2,
    // a draw of (2, 2) has a length of about 2.83.
    const float y = engine::Random::Range(-forceMultiplier, forceMultiplier);
    // The push is optional: an object without a 2D body is still returned and stays where it was
    // put.
    if (auto* body = object->GetComponent<engine::Rigidbody2D>())
        body->AddForce({x, y}, engine::ForceMode2D::Impulse);
    else
        engine::Log::Warning("SceneItemsManager: " + object->name() + " has no 2D body to scatter");
    return object;
}

const std::string& SceneItemsManager::TemplateFor(SceneItemInfo::Category category) const {
    switch (category) {
        case SceneItemInfo::Category::Reapable:
            return reapablePrefab;
        case SceneItemInfo::Category::PickaxeSmall:
            return itemPickaxeRespondentSmall;
        case SceneItemInfo::Category::PickaxeMiddle:
            return itemPickaxeRespondentMiddle;
        case SceneItemInfo::Category::PickaxeBig:
            return itemPickaxeRespondentBig;
        // Takes in All as well as a number from a save that matches no enumerator, so a template
        // name is returned for whatever value was read.
        default:
            return itemPrefab;
    }
}

void SceneItemsManager::InstantiateSceneItems(const std::vector<SceneItemInfo>& items) {
    // The result is ignored, so one bad record does not stop those after it. Unlike in
    // ISaveableRestoreScene, a record that fails here is not put into unrebuilt_.
    for (const SceneItemInfo& info : items) InstantiateSceneItem(info);
}

bool SceneItemsManager::InstantiateSceneItem(const SceneItemInfo& info) {
    const engine::InvItemDefinition* definition = engine::InvRegistry::GetItemDefinition(info.itemName);
    if (!definition) {
        engine::Log::Error("SceneItemsManager: a stored item \"" + info.itemName +
                           "\" is not in the item database; it is skipped");
        return false;
    }
    // A drop lets 0 pass in silence, since a yield may be empty, but a record stands for an item
    // that lay in the scene, so 0 is logged here too.
    if (info.amount <= 0) {
        engine::Log::Error("SceneItemsManager: a stored " + info.itemName + " holds the amount " +
                           std::to_string(info.amount) + "; it is skipped");
        return false;
    }
    // Goes straight to CreateItemObject, because the overloads for drops use itemPrefab whatever
    // the category. A record with category 4 (PickaxeBig) and amount 2 becomes one object made
    // from itemPickaxeRespondentBig, holding 2 of the item.
    return CreateItemObject(TemplateFor(info.category), *definition, info.amount, info.position.ToVector3()) != nullptr;
}

void SceneItemsManager::DestroySceneItems() {
    // The search goes by component and not by parent, so item objects that do not lie under
    // parentItem are removed as well.
    for (engine::InvItemObject* itemObject : engine::FindObjectsOfType<engine::InvItemObject>()) {
        engine::GameObject& object = itemObject->gameObject();
        object.SetActive(false);
        engine::Destroy(&object);
    }
}

// The order of the tests decides: an item that belongs to both categories counts as Reapable. A
// category the database does not know is passed over without an error, and an object without an
// item, or with one in neither category, ends as All.
SceneItemInfo::Category SceneItemsManager::GetCategory(const engine::InvItemObject& itemObject) const {
    const auto& item = itemObject.GetItem();
    if (!item) return SceneItemInfo::Category::All;
    if (const auto* reapable = CategoryReapable(); reapable && reapable->InherentlyContains(*item))
        return SceneItemInfo::Category::Reapable;
    if (const auto* pickaxe = CategoryPickaxe(); pickaxe && pickaxe->InherentlyContains(*item)) {
        // The lookup's result is not checked. Small is both the starting value and the last return
        // below, so whatever does not come out as Big or Middle is stored as PickaxeSmall.
        ItemSize size = ItemSize::Small;
        item->TryGetAttributeValue(BrindleMark::Attributes::ItemSize_ItemSize, size);
        if (size == ItemSize::Big) return SceneItemInfo::Category::PickaxeBig;
        if (size == ItemSize::Middle) return SceneItemInfo::Category::PickaxeMiddle;
        return SceneItemInfo::Category::PickaxeSmall;
    }
    return SceneItemInfo::Category::All;
}

// The category is worked out while the item is at hand and saved with it, so a restore can pick
// the template from the record alone. The pointers are dereferenced unchecked, so the list must
// hold no null.
std::vector<SceneItemInfo> SceneItemsManager::FillSceneItemInfo(
    const std::vector<engine::InvItemObject*>& itemObjects) const {
    std::vector<SceneItemInfo> records;
    records.reserve(itemObjects.size());
    for (const engine::InvItemObject* itemObject : itemObjects)
        records.emplace_back(GetCategory(*itemObject), itemObject->transform().position(), itemObject->ItemInfo());
    return records;
}

std::vector<engine::InvItemObject*> SceneItemsManager::ItemObjectsToStore() {
    std::vector<engine::InvItemObject*> kept;
    // Objects destroyed this frame are no longer found, so a broken ore does not come back.
    for (engine::InvItemObject* itemObject : engine::FindObjectsOfType<engine::InvItemObject>()) {
        // Emptied by a pickup: nothing to bring back.
        if (itemObject->ItemInfo().IsNone()) continue;
        kept.push_back(itemObject);
    }
    return kept;
}

void SceneItemsManager::ISaveableStoreScene(const std::string& sceneName) {
    // Nothing is written in this case, so a record stored for the scene earlier is left as it is.
    if (InDungeon()) return;
    ItemsSaveData data;
    for (SceneItemInfo& record : FillSceneItemInfo(ItemObjectsToStore())) data.items.emplace_back(std::move(record));
    // This store replaces the scene's items as a whole, so records that could not be rebuilt have
    // to be added or they would be lost. If 5 records were restored and one named an unknown item,
    // 4 objects lie in the scene; with nothing picked up, 4 + 1 = 5 records are written again.
    unrebuilt_.AppendTo(sceneName, data.items);
    WriteSceneRecord(sceneName, SAVE_DATA_KEY, data);
}

bool SceneItemsManager::GetItemsForScene(const std::string& sceneName, std::optional<std::vector<SceneItemInfo>>& items,
                                         std::string_view key) const {
    // Cleared first, so that a false return never leaves the caller with items from an earlier
    // call.
    items.reset();
    ItemsSaveData data;
    // Unreadable is treated as no record, so the scene keeps what lies in it.
    if (!ReadSceneRecord(sceneName, key, data, [&](const std::string& error) {
            return "SceneItemsManager: the items stored for " + sceneName + " are not readable (" + error + ")";
        }))
        return false;
    std::vector<SceneItemInfo> found;
    found.reserve(data.items.size());
    // Absent elements are left out, so the result may be shorter than the saved list: 3 elements
    // with one absent give 2 items, in their saved order.
    for (auto& record : data.items)
        if (record) found.push_back(std::move(*record));
    // The list may be empty and the result still true. A scene stored with no items is thus told
    // apart from one without a record: a restore clears the first and leaves the second alone.
    items = std::move(found);
    return true;
}

void SceneItemsManager::ISaveableRestoreScene(const std::string& sceneName) {
    if (InDungeon()) return;
    // Comes before the early return below, so unrebuilt_ learns of the restore even when the scene
    // has no readable record.
    unrebuilt_.BeginRestore(sceneName);
    std::optional<std::vector<SceneItemInfo>> items;
    if (!GetItemsForScene(sceneName, items, SAVE_DATA_KEY)) return;
    // Runs only once the records are in hand, and before the rebuild: DestroySceneItems takes
    // every item object it finds, so the new ones would go too if the order were turned round.
    DestroySceneItems();
    // The callback's result tells which records became objects; those answered with false are the
    // ones to keep for the next store.
    unrebuilt_.Restore(sceneName, *items, [this](const SceneItemInfo& info) { return InstantiateSceneItem(info); });
}

HOLLOWMERE_REGISTER_COMPONENT(SceneItemsManager)
