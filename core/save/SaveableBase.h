#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "core/save/GameSave.h"
#include "core/save/ISaveable.h"
#include "platform/engine/Log.h"
#include "platform/inventory/InvSerializationRecord.h"

namespace engine {
class Component;
}

// What every saveable keeps the same way: its unique ID, its own record, its one entry in the
// save registry while enabled, and the reading and writing of one scene's entry of its record.
class SaveableBase : public ISaveable {
public:
    // The line logged when a scene's record does not read, given the reader's error.
    using UnreadableLine = std::function<std::string(const std::string& error)>;

    std::string ISaveableUniqueID() const override { return iSaveableUniqueID; }
    void SetISaveableUniqueID(const std::string& id) override { iSaveableUniqueID = id; }
    std::shared_ptr<GameObjectSave> GetGameObjectSave() const override { return gameObjectSave; }
    void SetGameObjectSave(std::shared_ptr<GameObjectSave> save) override { gameObjectSave = std::move(save); }
    // Each call adds an entry to the registry; owners enabled and disabled by the engine go
    // through RegisterWhileEnabled and DeregisterWhenDisabled instead.
    void ISaveableRegister() override;
    void ISaveableDeregister() override;

protected:
    // Takes the ID of the owner's GenerateGUID (without one the ID stays as it is) and starts an
    // empty record. False when the saveable is left without an ID.
    bool BeginRecord(const engine::Component& owner);

    // One registry entry however often the owner is enabled, none once it is disabled.
    void RegisterWhileEnabled();
    void DeregisterWhenDisabled();
    bool InRegistry() const { return inRegistry_; }

    // The text under key in the scene's entry; null when the entry or the key is absent.
    const std::string* FindSceneString(const std::string& sceneKey, std::string_view key) const;

    // The record under key in the scene's entry. False when there is none, and when it does not
    // read (then logged as an error with the saveable's own line); the record is then untouched.
    template <class R>
    bool ReadSceneRecord(const std::string& sceneKey, std::string_view key, R& record,
                         const UnreadableLine& unreadable) const {
        const std::string* text = FindSceneString(sceneKey, key);
        if (!text) return false;
        const auto read = engine::inv::UnwrapFromJson(*text, record);
        if (!read) {
            engine::Log::Error(unreadable(read.error));
            return false;
        }
        return true;
    }

    // The scene's entry becomes one that holds just the record under key.
    template <class R>
    void WriteSceneRecord(const std::string& sceneKey, std::string_view key, const R& record) {
        SceneSave scene;
        scene.Strings().Set(std::string(key), engine::inv::WrapToJson(record));
        ReplaceSceneRecord(sceneKey, std::move(scene));
    }

    // The scene's entry is replaced whole: removed, then set, so it takes the slot the record's
    // dictionary frees (the file's order of scenes depends on it).
    void ReplaceSceneRecord(const std::string& sceneKey, SceneSave scene);

    std::string iSaveableUniqueID;
    std::shared_ptr<GameObjectSave> gameObjectSave = std::make_shared<GameObjectSave>();

private:
    bool inRegistry_ = false;
};
