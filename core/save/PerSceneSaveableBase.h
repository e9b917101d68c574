#pragma once

#include <memory>

#include "core/save/SaveableBase.h"

// A saveable that keeps one entry per scene in its record: saving stores the active scene's
// state first, and loading takes the file's record and restores the active scene from it.
class PerSceneSaveableBase : public SaveableBase {
public:
    std::shared_ptr<GameObjectSave> ISaveableSave() override;
    void ISaveableLoad(const GameSave& gameSave) override;

protected:
    // Called after a load replaced the record, before the active scene is restored from it.
    virtual void OnRecordLoaded() {}
};
