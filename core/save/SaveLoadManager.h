#pragma once

#include <algorithm>
#include <memory>
#include <string>
#include <string_view>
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
    // Where an unreadable save file is set aside, so that no later save overwrites it.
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
    void Register(ISaveable* saveable) { iSaveableObjectList.push_back(saveable); }
    void Deregister(ISaveable* saveable) {
        auto it = std::find(iSaveableObjectList.begin(), iSaveableObjectList.end(), saveable);
        if (it != iSaveableObjectList.end()) iSaveableObjectList.erase(it);
    }

    bool IsLoading() const { return isLoading_; }
    bool DataJustLoaded() const { return dataJustLoaded_; }

    void SaveDataToFile(bool supressErrorMessages, bool backupSave);
    void LoadDataFromFile();
    void StartLoading() { LoadDataFromFile(); }
    engine::Routine InitiateLoading();
    void StoreCurrentSceneData();
    void RestoreCurrentSceneData();
    static void ClearSaveData(const std::string& path);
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
    bool ReadSaveFile();
    void SetAsideUnreadableFile(const std::string& why);

    bool isLoading_ = false;
    bool dataJustLoaded_ = false;
    bool subscribed_ = false;
};
