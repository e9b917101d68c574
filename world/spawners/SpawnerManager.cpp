/*
 * Writes one record per scene with an entry for each forest spawner, and on restore hands each
 * entry to the spawner with the same ID. Entries that match no live spawner are kept in unmatched_
 * and written back at the next store, so they are not lost.
 */
#include "world/spawners/SpawnerManager.h"

#include <algorithm>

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

void SpawnerManager::OnNoUniqueID() {
    engine::Log::Error("SpawnerManager on " + gameObject().name() +
                       " has no unique ID; its records cannot be saved apart");
}

void SpawnerManager::ISaveableStoreScene(const std::string& sceneName) {
    SaveDataContainer container;
    for (const SpawnerInfoSaver* saver : engine::FindObjectsOfType<SpawnerInfoSaver>())
        container.spawners.push_back({saver->ISaveableUniqueID(), saver->GetSaveString()});
    // Added after the live spawners, so that the kept entries of this scene stay in its record.
    unmatched_.AppendTo(sceneName, container.spawners);
    WriteSceneRecord(sceneName, SAVE_DATA_KEY, container);
}

bool SpawnerManager::GetSpawnerSaveData(const std::string& sceneName, std::vector<SpawnerInfo>& spawners,
                                        const SceneSave** sceneSave) const {
    // Filled before the record is read, so the caller gets it even when the method returns false.
    if (sceneSave) *sceneSave = gameObjectSave ? gameObjectSave->sceneData.Find(sceneName) : nullptr;
    SaveDataContainer container;
    if (!ReadSceneRecord(sceneName, SAVE_DATA_KEY, container, [&](const std::string& error) {
            return "SpawnerManager: the spawners of " + sceneName + " are not readable (" + error +
                   "); its forest seeds as on a first visit";
        }))
        return false;
    spawners = std::move(container.spawners);
    return true;
}

void SpawnerManager::ISaveableRestoreScene(const std::string& sceneName) {
    // Comes before the early return, so that the kept entries are prepared for this scene even
    // without a readable record.
    unmatched_.BeginRestore(sceneName);
    std::vector<SpawnerInfo> saved;
    // No saver is called in this case, so the forests keep their first-visit flag.
    if (!GetSpawnerSaveData(sceneName, saved, nullptr)) return;
    const std::vector<SpawnerInfoSaver*> savers = engine::FindObjectsOfType<SpawnerInfoSaver>();
    for (SpawnerInfoSaver* saver : savers) {
        const std::string id = saver->ISaveableUniqueID();
        // An empty ID would otherwise match saved entries whose ID is empty too.
        if (id.empty()) continue;
        for (const SpawnerInfo& entry : saved)
            if (entry.guid == id) saver->LoadFromString(entry.info);
    }
    // An entry without an ID names no spawner; the live one that wrote it writes it again.
    for (const SpawnerInfo& entry : saved) {
        if (entry.guid.empty()) continue;
        const bool matched = std::any_of(savers.begin(), savers.end(), [&](const SpawnerInfoSaver* saver) {
            return saver->ISaveableUniqueID() == entry.guid;
        });
        if (!matched) unmatched_.Keep(entry);
    }
}

HOLLOWMERE_REGISTER_COMPONENT(SpawnerManager)

}  // namespace BrindleMark::ItemSpawner
