#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/save/GameSave.h"
#include "core/save/KeptRecords.h"
#include "core/save/PerSceneSaveableBase.h"
#include "core/save/SavePriorities.h"
#include "core/save/SaveableManager.h"
#include "platform/engine/Math.h"
#include "platform/engine/Object.h"
#include "world/items/SceneItemInfo.h"

namespace engine {
class GameObject;
class InvItemCategory;
class InvItemDefinition;
class InvItemObject;
}  // namespace engine

// Drops items into the world for game logic, and remembers per scene which loose items lie in
// it, so that a scene entered again holds exactly what was left there. Inside the dungeon the
// dungeon's own records carry the items and this manager stores nothing.
class SceneItemsManager : public SaveableManager<SceneItemsManager, PerSceneSaveableBase> {
public:
    static constexpr std::string_view SAVE_DATA_KEY = "SceneItemsManager";

    struct ItemsSaveData {
        static constexpr std::string_view TypeName = "SceneItemsManager+ItemsSaveData";
        // Elements are references in the saved form, so a record may hold an absent one.
        std::vector<std::optional<SceneItemInfo>> items;
        template <class V>
        void Visit(V& v) {
            v("items", items);
        }
    };

    const std::string& ItemPrefab() const { return itemPrefab; }
    const std::string& ReapablePrefab() const { return reapablePrefab; }
    const std::string& ItemPickaxeRespondentSmall() const { return itemPickaxeRespondentSmall; }
    const std::string& ItemPickaxeRespondentMiddle() const { return itemPickaxeRespondentMiddle; }
    const std::string& ItemPickaxeRespondentBig() const { return itemPickaxeRespondentBig; }
    engine::GameObject* ParentItem() const { return parentItem.get(); }

    // A new item of the definition on the ground at the position (no grid cell consulted);
    // null, with a logged error, when it cannot be made. An amount of 0 drops nothing (null,
    // silently: yields may be 0); a negative one is logged.
    engine::GameObject* InstantiateSceneItem(const engine::InvItemDefinition& definition, int amount,
                                             const engine::Vector3& position);
    // The same, then one impulse with x and y each drawn from [-forceMultiplier, forceMultiplier].
    engine::GameObject* InstantiateSceneItem(const engine::InvItemDefinition& definition, int amount,
                                             const engine::Vector3& position, float forceMultiplier);
    // Recreates saved items in order. Records naming no known item, or holding no amount, are
    // logged and skipped.
    void InstantiateSceneItems(const std::vector<SceneItemInfo>& items);
    // One saved item; false (logged) when the record cannot be rebuilt.
    bool InstantiateSceneItem(const SceneItemInfo& info);
    // Deactivates every active item object in the loaded scenes, then destroys it, so that
    // searches later in the same frame no longer see it.
    void DestroySceneItems();
    // One record per object, in the same order.
    std::vector<SceneItemInfo> FillSceneItemInfo(const std::vector<engine::InvItemObject*>& itemObjects) const;
    SceneItemInfo::Category GetCategory(const engine::InvItemObject& itemObject) const;
    // The items stored for the scene under the key; none when the scene has no readable record.
    bool GetItemsForScene(const std::string& sceneName, std::optional<std::vector<SceneItemInfo>>& items,
                          std::string_view key) const;

    // ISaveable
    int SavePriority() const override { return SavePriorities::Save::LOOSE_ITEMS; }
    int LoadPriority() const override { return SavePriorities::Load::LOOSE_ITEMS; }
    std::string ISaveableName() const override;
    void ISaveableStoreScene(const std::string& sceneName) override;
    void ISaveableRestoreScene(const std::string& sceneName) override;

    // Template names: "itemPrefab", "reapablePrefab", "itemPickaxeRespondentSmall",
    // "itemPickaxeRespondentMiddle", "itemPickaxeRespondentBig".
    void Configure(const engine::ConfigNode& fields) override;

private:
    void OnNoUniqueID() override;
    void Subscribe(Subscriptions& to) override;
    static bool InDungeon();
    // Looked up by name on use, so that a reloaded item database is never read through stale pointers.
    static const engine::InvItemCategory* CategoryReapable();
    static const engine::InvItemCategory* CategoryPickaxe();
    const std::string& TemplateFor(SceneItemInfo::Category category) const;
    // Makes the object and hands it a new item; null (logged) on failure.
    engine::GameObject* CreateItemObject(const std::string& templateName, const engine::InvItemDefinition& definition,
                                         int amount, const engine::Vector3& position);
    // The item objects a store keeps: active and holding an item.
    static std::vector<engine::InvItemObject*> ItemObjectsToStore();
    void EventHandler_AfterSceneLoadEvent(const std::string& sceneName);

    engine::Ref<engine::GameObject> parentItem;
    std::string itemPrefab;
    std::string reapablePrefab;
    std::string itemPickaxeRespondentSmall;
    std::string itemPickaxeRespondentMiddle;
    std::string itemPickaxeRespondentBig;
    // Stored items of the restored scene that could not be made again (unknown item, no amount).
    KeptRecords<SceneItemInfo> unrebuilt_;
};
