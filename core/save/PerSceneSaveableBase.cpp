/*
 * Keeps the active scene's part of one record current: saving returns the shared record itself,
 * and loading without a usable record for iSaveableUniqueID changes nothing.
 */
#include "core/save/PerSceneSaveableBase.h"

#include "platform/engine/SceneManager.h"

std::shared_ptr<GameObjectSave> PerSceneSaveableBase::ISaveableSave() {
    ISaveableStoreScene(engine::SceneManager::GetActiveScene().name());
    return gameObjectSave;
}

void PerSceneSaveableBase::ISaveableLoad(const GameSave& gameSave) {
    const auto* found = gameSave.gameObjectData.Find(iSaveableUniqueID);
    if (!found || !*found) return;
    gameObjectSave = *found;
    OnRecordLoaded();
    ISaveableRestoreScene(engine::SceneManager::GetActiveScene().name());
}
