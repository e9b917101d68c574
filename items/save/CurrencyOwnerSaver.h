#pragma once

#include <memory>
#include <string>

#include "core/save/GameSave.h"
#include "core/save/SavePriorities.h"
#include "core/save/SaveableBase.h"
#include "platform/engine/Component.h"
#include "platform/engine/Object.h"

namespace engine {
class InvCurrencyOwner;
}

// The player's money: one (currency ID, amount) record per coin of the owner, written into the
// scene record's money field. A currency the database no longer has is warned and skipped.
// Content fields: "m_CurrencyOwner" (path; default the owner on this object), "m_Additive"
// (default false: a load replaces the money).
class CurrencyOwnerSaver : public engine::Component, public SaveableBase {
public:
    static constexpr const char* PersistentSceneKey = "PersistentScene";

    engine::Ref<engine::InvCurrencyOwner> m_CurrencyOwner;
    bool m_Additive = false;

    int SavePriority() const override { return SavePriorities::Save::DEFAULT; }
    int LoadPriority() const override { return SavePriorities::Load::DEFAULT; }
    std::string ISaveableName() const override;
    std::shared_ptr<GameObjectSave> ISaveableSave() override;
    void ISaveableLoad(const GameSave& gameSave) override;
    void ISaveableStoreScene(const std::string&) override {}
    void ISaveableRestoreScene(const std::string&) override {}

    void Configure(const engine::ConfigNode& fields) override;
    void Awake() override;
    void OnEnable() override { RegisterWhileEnabled(); }
    void OnDisable() override { DeregisterWhenDisabled(); }
};
