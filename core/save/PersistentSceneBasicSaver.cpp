#include "core/save/PersistentSceneBasicSaver.h"

#include "core/save/GenerateGUID.h"
#include "core/save/SaveLoadManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"

std::string PersistentSceneBasicSaver::ISaveableName() const {
    return gameObject().name();
}

void PersistentSceneBasicSaver::Awake() {
    if (const auto* guid = GetComponent<GenerateGUID>()) iSaveableUniqueID = guid->GUID();
    gameObjectSave = std::make_shared<GameObjectSave>();
}

std::shared_ptr<GameObjectSave> PersistentSceneBasicSaver::ISaveableSave() {
    SceneSave sceneSave;
    gameObjectSave->sceneData.Remove(PersistentSceneKey);
    const std::optional<engine::InvSerializationRecord> data = GetSaveData();
    if (!data) return nullptr;
    sceneSave.Strings().Set(GetSaveKey(), data->ToJson());
    gameObjectSave->sceneData.Set(PersistentSceneKey, std::move(sceneSave));
    return gameObjectSave;
}

void PersistentSceneBasicSaver::ISaveableLoad(const GameSave& gameSave) {
    const auto* found = gameSave.gameObjectData.Find(iSaveableUniqueID);
    if (!found || !*found) return;
    gameObjectSave = *found;
    const SceneSave* scene = gameObjectSave->sceneData.Find(PersistentSceneKey);
    if (!scene || !scene->stringDictionary) return;
    const std::string* text = scene->stringDictionary->Find(GetSaveKey());
    if (!text) return;
    engine::InvSerializationRecord payload;
    const auto read = engine::json::FromJson(*text, payload);
    if (!read) {
        engine::Log::Error("Loading " + ISaveableName() + ": the record under " + GetSaveKey() +
                           " is not readable: " + read.error);
        return;
    }
    LoadData(payload);
}
