#include "core/save/SaveableBase.h"

#include "core/save/GenerateGUID.h"
#include "core/save/SaveLoadManager.h"
#include "platform/engine/GameObject.h"

void SaveableBase::ISaveableRegister() {
    if (auto* manager = SaveLoadManager::Instance()) manager->Register(this);
}

void SaveableBase::ISaveableDeregister() {
    if (auto* manager = SaveLoadManager::Instance()) manager->Deregister(this);
}

bool SaveableBase::BeginRecord(const engine::Component& owner) {
    if (const auto* guid = owner.GetComponent<GenerateGUID>()) iSaveableUniqueID = guid->GUID();
    gameObjectSave = std::make_shared<GameObjectSave>();
    return !iSaveableUniqueID.empty();
}

void SaveableBase::RegisterWhileEnabled() {
    if (inRegistry_) return;
    ISaveableRegister();
    inRegistry_ = true;
}

void SaveableBase::DeregisterWhenDisabled() {
    if (!inRegistry_) return;
    ISaveableDeregister();
    inRegistry_ = false;
}

const std::string* SaveableBase::FindSceneString(const std::string& sceneKey, std::string_view key) const {
    const SceneSave* scene = gameObjectSave ? gameObjectSave->sceneData.Find(sceneKey) : nullptr;
    return scene && scene->stringDictionary ? scene->stringDictionary->Find(std::string(key)) : nullptr;
}

void SaveableBase::ReplaceSceneRecord(const std::string& sceneKey, SceneSave scene) {
    if (!gameObjectSave) gameObjectSave = std::make_shared<GameObjectSave>();
    gameObjectSave->sceneData.Remove(sceneKey);
    gameObjectSave->sceneData.Set(sceneKey, std::move(scene));
}
