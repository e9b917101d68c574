#pragma once

#include <memory>
#include <optional>
#include <string>

#include "core/save/GameSave.h"
#include "core/save/SavePriorities.h"
#include "core/save/SaveableBase.h"
#include "platform/engine/Component.h"
#include "platform/inventory/InvSerializationRecord.h"

// Base of the savers that keep exactly one serialization record under the key
// GetSaveKey() in their "PersistentScene" entry.
class PersistentSceneBasicSaver : public engine::Component, public SaveableBase {
public:
    static constexpr const char* PersistentSceneKey = "PersistentScene";

    int SavePriority() const override { return SavePriorities::Save::DEFAULT; }
    int LoadPriority() const override { return SavePriorities::Load::DEFAULT; }
    std::string ISaveableName() const override;
    std::shared_ptr<GameObjectSave> ISaveableSave() override;
    void ISaveableLoad(const GameSave& gameSave) override;
    void ISaveableStoreScene(const std::string&) override {}
    void ISaveableRestoreScene(const std::string&) override {}

    void Awake() override;
    void OnEnable() override { RegisterWhileEnabled(); }
    void OnDisable() override { DeregisterWhenDisabled(); }

protected:
    virtual std::string GetSaveKey() const = 0;
    // None means nothing to save.
    virtual std::optional<engine::InvSerializationRecord> GetSaveData() = 0;
    // The payload text found under the key; the subclass unwraps it into its own record.
    virtual void LoadData(const engine::InvSerializationRecord& payload) = 0;
};
