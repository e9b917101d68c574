#pragma once

#include <memory>
#include <string>

#include "core/save/GameSave.h"
#include "core/save/ISaveable.h"

// What every saveable keeps the same way: its unique ID, its own record, and its entry in
// the save registry. Implementers call ISaveableRegister when enabled and ISaveableDeregister
// when disabled.
class SaveableBase : public ISaveable {
public:
    std::string ISaveableUniqueID() const override { return iSaveableUniqueID; }
    void SetISaveableUniqueID(const std::string& id) override { iSaveableUniqueID = id; }
    std::shared_ptr<GameObjectSave> GetGameObjectSave() const override { return gameObjectSave; }
    void SetGameObjectSave(std::shared_ptr<GameObjectSave> save) override { gameObjectSave = std::move(save); }
    void ISaveableRegister() override;
    void ISaveableDeregister() override;

protected:
    std::string iSaveableUniqueID;
    std::shared_ptr<GameObjectSave> gameObjectSave = std::make_shared<GameObjectSave>();
};
