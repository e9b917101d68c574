/*
 * Stores one serialization record as JSON text in a scene entry's string map and parses it back on
 * load, leaving the record's meaning to the subclass.
 */
#include "core/save/PersistentSceneBasicSaver.h"

#include "core/save/SaveLoadManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"

std::string PersistentSceneBasicSaver::ISaveableName() const {
    return gameObject().name();
}

void PersistentSceneBasicSaver::Awake() {
    BeginRecord(*this);
}

std::shared_ptr<GameObjectSave> PersistentSceneBasicSaver::ISaveableSave() {
    // Removed before asking for data, so a None result cannot leave the previous save's entry
    // behind.
    gameObjectSave->sceneData.Remove(PersistentSceneKey);
    const std::optional<engine::InvSerializationRecord> data = GetSaveData();
    if (!data) return nullptr;
    SceneSave sceneSave;
    sceneSave.Strings().Set(GetSaveKey(), data->ToJson());
    ReplaceSceneRecord(PersistentSceneKey, std::move(sceneSave));
    return gameObjectSave;
}

void PersistentSceneBasicSaver::ISaveableLoad(const GameSave& gameSave) {
    const auto* found = gameSave.gameObjectData.Find(iSaveableUniqueID);
    if (!found || !*found) return;
    gameObjectSave = *found;
    const std::string* text = FindSceneString(PersistentSceneKey, GetSaveKey());
    // The record has been replaced by now, but without text LoadData is not called and the
    // subclass is told nothing.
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
