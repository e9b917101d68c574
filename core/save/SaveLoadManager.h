#pragma once

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "core/events/Event.h"
#include "core/save/GameSave.h"
#include "core/save/ISaveable.h"
#include "core/utils/Singleton.h"
#include "platform/engine/Routine.h"

class TimeInfo;

// Keeps the registry of everything saved, writes the save file and its backup, reads the file
// back at start-up, and lets every saveable store and restore a scene's state on a switch.
class SaveLoadManager : public BrindleMark::Utils::Singleton<SaveLoadManager> {
public:
    static constexpr std::string_view FILE_NAME = "/Hollowmere.save";
    static constexpr std::string_view FILE_NAME_BACKUP = "/backup_Hollowmere.save";
    // Where an unreadable save file is set aside, so that no later save overwrites it; a later
    // one goes beside it, numbered (".1", ".2", ...), never over it.
    static constexpr std::string_view FILE_NAME_UNREADABLE = "/Hollowmere.save.unreadable";

    static std::string PathToFolder();
    static std::string FullPath();
    static std::string FullPathToBackup();
    static bool SaveFileExists();
    std::string GetPathToSave(bool isBackupSave) const;

    std::shared_ptr<GameSave> gameSave = std::make_shared<GameSave>();
    std::vector<ISaveable*> iSaveableObjectList;
    bool autoLoad = false;
    Event<bool> SavingEnded;

    // Registration appends without a duplicate check; deregistration removes the first entry.
    // Savers of one priority save and load in the order they first registered.
    void Register(ISaveable* saveable) {
        iSaveableObjectList.push_back(saveable);
        registeredAt_.try_emplace(saveable, nextRegistration_++);
    }
    void Deregister(ISaveable* saveable) {
        auto it = std::find(iSaveableObjectList.begin(), iSaveableObjectList.end(), saveable);
        if (it == iSaveableObjectList.end()) return;
        iSaveableObjectList.erase(it);
        if (std::find(iSaveableObjectList.begin(), iSaveableObjectList.end(), saveable) == iSaveableObjectList.end())
            registeredAt_.erase(saveable);
    }

    bool IsLoading() const { return isLoading_; }
    bool DataJustLoaded() const { return dataJustLoaded_; }

    // True when the file was written. A refused or failed save writes the text of
    // Message_CantSaveRightNow to the player's message log and keeps the old file; a failure is
    // logged as an error. An unreadable save file that could not be set aside is never written
    // over: saving into it is refused until it can be set aside.
    bool SaveDataToFile(bool supressErrorMessages, bool backupSave);
    // With a new game requested, the next load reads nothing, even when the save file is still
    // there (it could not be deleted); any other start clears the request.
    static void SetNewGameRequested(bool requested);
    static bool NewGameRequested();
    void LoadDataFromFile();
    void StartLoading() { LoadDataFromFile(); }
    engine::Routine InitiateLoading();
    void StoreCurrentSceneData();
    void RestoreCurrentSceneData();
    // True when no file is left at path.
    static bool ClearSaveData(const std::string& path);
    void ClearAllData();

    void Configure(const engine::ConfigNode& fields) override;
    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void OnApplicationPause(bool paused) override;

private:
    void Autosave();
    void SubscribeToMakeAutosaveBackupOnStartOfTheNewDay();
    void AutosaveBackupOnStartOfTheNewDay(const TimeInfo& timeInfo);
    // The reason a save is refused now, or empty.
    bool SaveIsRefused(bool supressErrorMessages) const;
    void WriteCantSaveMessage() const;
    void SortBySavePriority();
    void SortByLoadPriority();
    std::uint64_t RegisteredAt(const ISaveable* saveable) const;
    bool ReadSaveFile();
    void SetAsideUnreadableFile(const std::string& why);
    // False while an unreadable save file that could not be set aside is still in place.
    bool MainFileMayBeWritten();

    bool isLoading_ = false;
    bool unreadableFileInPlace_ = false;
    bool dataJustLoaded_ = false;
    bool subscribed_ = false;
    std::unordered_map<const ISaveable*, std::uint64_t> registeredAt_;
    std::uint64_t nextRegistration_ = 0;
};
