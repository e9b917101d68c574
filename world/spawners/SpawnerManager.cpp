#include "world/spawners/SpawnerManager.h"

#include "core/save/GenerateGUID.h"
#include "platform/engine/Content.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/SceneManager.h"
#include "platform/inventory/InvSerializationRecord.h"
#include "world/spawners/SpawnerInfoSaver.h"

namespace BrindleMark::ItemSpawner {

std::string SpawnerManager::ISaveableName() const {
    return gameObject().name();
}

void SpawnerManager::Awake() {
    Singleton::Awake();
    if (!IsTheInstance()) return;
    if (const auto* guid = GetComponent<GenerateGUID>()) iSaveableUniqueID = guid->GUID();
    if (iSaveableUniqueID.empty())
        engine::Log::Error("SpawnerManager on " + gameObject().name() +
                           " has no unique ID; its records cannot be saved apart");
    gameObjectSave = std::make_shared<GameObjectSave>();
}

void SpawnerManager::OnEnable() {
    if (!IsTheInstance() || registered_) return;
    ISaveableRegister();
    registered_ = true;
}

void SpawnerManager::OnDisable() {
    if (!registered_) return;
    ISaveableDeregister();
    registered_ = false;
}

void SpawnerManager::ISaveableStoreScene(const std::string& sceneName) {
    if (!gameObjectSave) gameObjectSave = std::make_shared<GameObjectSave>();
    gameObjectSave->sceneData.Remove(sceneName);
    SaveDataContainer container;
    for (const SpawnerInfoSaver* saver : engine::FindObjectsOfType<SpawnerInfoSaver>())
        container.spawners.push_back({saver->ISaveableUniqueID(), saver->GetSaveString()});
    SceneSave scene;
    scene.Strings().Set(std::string(SAVE_DATA_KEY), engine::inv::WrapToJson(container));
    gameObjectSave->sceneData.Set(sceneName, std::move(scene));
}

bool SpawnerManager::GetSpawnerSaveData(const std::string& sceneName, std::vector<SpawnerInfo>& spawners,
                                        const SceneSave** sceneSave) const {
    const SceneSave* scene = gameObjectSave ? gameObjectSave->sceneData.Find(sceneName) : nullptr;
    if (sceneSave) *sceneSave = scene;
    const std::string* text =
        scene && scene->stringDictionary ? scene->stringDictionary->Find(std::string(SAVE_DATA_KEY)) : nullptr;
    if (!text) return false;
    SaveDataContainer container;
    const auto read = engine::inv::UnwrapFromJson(*text, container);
    if (!read) {
        engine::Log::Error("SpawnerManager: the spawners of " + sceneName + " are not readable (" + read.error +
                           "); its forest seeds as on a first visit");
        return false;
    }
    spawners = std::move(container.spawners);
    return true;
}

void SpawnerManager::ISaveableRestoreScene(const std::string& sceneName) {
    std::vector<SpawnerInfo> saved;
    if (!GetSpawnerSaveData(sceneName, saved, nullptr)) return;
    for (SpawnerInfoSaver* saver : engine::FindObjectsOfType<SpawnerInfoSaver>()) {
        const std::string id = saver->ISaveableUniqueID();
        if (id.empty()) continue;
        for (const SpawnerInfo& entry : saved)
            if (entry.guid == id) saver->LoadFromString(entry.info);
    }
}

HOLLOWMERE_REGISTER_COMPONENT(SpawnerManager)

}  // namespace BrindleMark::ItemSpawner
