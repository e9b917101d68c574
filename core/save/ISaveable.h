#pragma once

#include <memory>
#include <string>

class GameSave;
class GameObjectSave;

class IUniqueID {
public:
    virtual ~IUniqueID() = default;
    virtual std::string ISaveableUniqueID() const = 0;
    virtual void SetISaveableUniqueID(const std::string& id) = 0;
};

// The only way state reaches the save file. Implementers register when enabled and
// deregister when disabled.
class ISaveable : public IUniqueID {
public:
    virtual int SavePriority() const = 0;
    virtual int LoadPriority() const = 0;
    virtual std::string ISaveableName() const = 0;
    virtual std::shared_ptr<GameObjectSave> GetGameObjectSave() const = 0;
    virtual void SetGameObjectSave(std::shared_ptr<GameObjectSave> save) = 0;
    virtual void ISaveableRegister() = 0;
    virtual void ISaveableDeregister() = 0;
    // The record brought up to date; null when there is nothing to save.
    virtual std::shared_ptr<GameObjectSave> ISaveableSave() = 0;
    virtual void ISaveableLoad(const GameSave& gameSave) = 0;
    virtual void ISaveableStoreScene(const std::string& sceneName) = 0;
    virtual void ISaveableRestoreScene(const std::string& sceneName) = 0;
};
