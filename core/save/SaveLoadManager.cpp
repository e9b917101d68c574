#include "core/save/SaveLoadManager.h"

#include <algorithm>
#include <exception>
#include <filesystem>
#include <optional>

#include "core/events/EventHandler.h"
#include "core/messages/MessagesQueue.h"
#include "core/save/SaveFileFormat.h"
#include "core/text/TextCatalogManager.h"
#include "core/types/TimeInfo.h"
#include "platform/engine/Content.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/SceneManager.h"
#include "platform/storage/PersistentData.h"
#include "platform/storage/PreferencesStore.h"
#include "player/Player.h"
#include "player/sleeping/SleepingBehavior.h"
#include "story/dialogue/PlayerConversant.h"
#include "story/stories/StoryManager.h"

using engine::Log;

std::string SaveLoadManager::PathToFolder() {
    return engine::PersistentData::FolderPath().string();
}
std::string SaveLoadManager::FullPath() {
    return PathToFolder() + std::string(FILE_NAME);
}
std::string SaveLoadManager::FullPathToBackup() {
    return PathToFolder() + std::string(FILE_NAME_BACKUP);
}
bool SaveLoadManager::SaveFileExists() {
    return engine::PersistentData::Exists(FullPath());
}
std::string SaveLoadManager::GetPathToSave(bool isBackupSave) const {
    return isBackupSave ? FullPathToBackup() : FullPath();
}

void SaveLoadManager::Configure(const engine::ConfigNode& fields) {
    autoLoad = fields.Bool("autoLoad", autoLoad);
}

void SaveLoadManager::Awake() {
    Singleton::Awake();
    if (!IsTheInstance()) return;
    EventHandler::AfterSceneLoadAndDataRestoredEvent.Subscribe(this, &SaveLoadManager::Autosave);
    EventHandler::EndSleeping.Subscribe(this, &SaveLoadManager::SubscribeToMakeAutosaveBackupOnStartOfTheNewDay);
    subscribed_ = true;
}

void SaveLoadManager::Start() {
    if (autoLoad) StartRoutine(InitiateLoading());
}

void SaveLoadManager::OnDestroy() {
    if (subscribed_) {
        EventHandler::AfterSceneLoadAndDataRestoredEvent.Unsubscribe(this, &SaveLoadManager::Autosave);
        EventHandler::EndSleeping.Unsubscribe(this, &SaveLoadManager::SubscribeToMakeAutosaveBackupOnStartOfTheNewDay);
        EventHandler::AdvanceGameMinuteEvent.Unsubscribe(this, &SaveLoadManager::AutosaveBackupOnStartOfTheNewDay);
        subscribed_ = false;
    }
    Singleton::OnDestroy();
}

void SaveLoadManager::OnApplicationPause(bool paused) {
    if (paused) Autosave();
}

engine::Routine SaveLoadManager::InitiateLoading() {
    co_await engine::NextFrame{};
    LoadDataFromFile();
    dataJustLoaded_ = true;
}

void SaveLoadManager::Autosave() {
    if (dataJustLoaded_) {
        dataJustLoaded_ = false;
        return;
    }
    SaveDataToFile(true, false);
}

void SaveLoadManager::SubscribeToMakeAutosaveBackupOnStartOfTheNewDay() {
    EventHandler::AdvanceGameMinuteEvent.Subscribe(this, &SaveLoadManager::AutosaveBackupOnStartOfTheNewDay);
}

void SaveLoadManager::AutosaveBackupOnStartOfTheNewDay(const TimeInfo&) {
    // The fade back after waking can outlast the first minute (long frames), and the save refuses
    // while it runs: the backup waits for the first minute it is allowed.
    if (SaveIsRefused(true)) return;
    EventHandler::AdvanceGameMinuteEvent.Unsubscribe(this, &SaveLoadManager::AutosaveBackupOnStartOfTheNewDay);
    if (!dataJustLoaded_) SaveDataToFile(true, true);
}

bool SaveLoadManager::SaveIsRefused(bool supressErrorMessages) const {
    const auto* story = BrindleMark::Story::StoryManager::Instance();
    if (story && story->inStory && !supressErrorMessages) return true;
    const Player* player = Player::Instance();
    if (!player) return false;
    if (player->sleepingBehavior && player->sleepingBehavior->IsInSleeping()) return true;
    const auto* conversant = player->gameObject().GetComponent<BrindleMark::NPC::Dialogue::PlayerConversant>();
    return conversant && conversant->InDialogue();
}

void SaveLoadManager::WriteCantSaveMessage() const {
    const Player* player = Player::Instance();
    if (player && player->messageQueue)
        player->messageQueue->Write(
            BrindleMark::TextCatalog::Manager::GetText(BrindleMark::WordIDs::Message_CantSaveRightNow));
}

std::uint64_t SaveLoadManager::RegisteredAt(const ISaveable* saveable) const {
    const auto it = registeredAt_.find(saveable);
    return it == registeredAt_.end() ? 0 : it->second;
}

void SaveLoadManager::SortBySavePriority() {
    std::sort(iSaveableObjectList.begin(), iSaveableObjectList.end(), [this](const ISaveable* a, const ISaveable* b) {
        if (a->SavePriority() != b->SavePriority()) return a->SavePriority() < b->SavePriority();
        return RegisteredAt(a) < RegisteredAt(b);
    });
}

void SaveLoadManager::SortByLoadPriority() {
    std::sort(iSaveableObjectList.begin(), iSaveableObjectList.end(), [this](const ISaveable* a, const ISaveable* b) {
        if (a->LoadPriority() != b->LoadPriority()) return a->LoadPriority() < b->LoadPriority();
        return RegisteredAt(a) < RegisteredAt(b);
    });
}

bool SaveLoadManager::SaveDataToFile(bool supressErrorMessages, bool backupSave) {
    if (SaveIsRefused(supressErrorMessages)) {
        WriteCantSaveMessage();
        return false;
    }
    try {
        if (!backupSave && !MainFileMayBeWritten())
            throw std::runtime_error("the save file at " + FullPath() +
                                     " could not be read nor set aside, and is not written over");
        auto save = std::make_shared<GameSave>();
        gameSave = save;
        SortBySavePriority();
        for (ISaveable* saveable : iSaveableObjectList) {
            const std::string id = saveable->ISaveableUniqueID();
            if (!save->gameObjectData.Add(id, saveable->ISaveableSave()))
                throw std::runtime_error("two saveables share the unique ID " + id);
        }
        const auto bytes = SaveFileFormat::Write(*save);
        if (!bytes) throw std::runtime_error(bytes.Error());
        // The new file replaces the old one only once it is complete on disk.
        if (!engine::PersistentData::WriteAtomically(GetPathToSave(backupSave), std::span<const uint8_t>(bytes.Get())))
            throw std::runtime_error("the file could not be written");
        Log::Info(std::string("Game saved to ") + GetPathToSave(backupSave));
        SavingEnded.Raise(backupSave);
        return true;
    } catch (const std::exception& e) {
        Log::Error(std::string("Saving failed: ") + e.what() + "; the game was not saved");
        WriteCantSaveMessage();
        return false;
    }
}

namespace {

bool newGameRequested = false;

std::optional<std::filesystem::path> MoveUnreadableFileAside() {
    return engine::PersistentData::MoveToFreeName(
        SaveLoadManager::FullPath(),
        SaveLoadManager::PathToFolder() + std::string(SaveLoadManager::FILE_NAME_UNREADABLE));
}

}  // namespace

void SaveLoadManager::SetNewGameRequested(bool requested) {
    newGameRequested = requested;
}

bool SaveLoadManager::NewGameRequested() {
    return newGameRequested;
}

void SaveLoadManager::SetAsideUnreadableFile(const std::string& why) {
    const auto kept = MoveUnreadableFileAside();
    unreadableFileInPlace_ = !kept;
    if (kept)
        Log::Error("The save file could not be read (" + why + "); it was kept as " + kept->string() +
                   " and the game goes on from a new game");
    else
        Log::Error("The save file could not be read (" + why +
                   ") and could not be set aside; the game goes on from a new game and does not save over it");
}

bool SaveLoadManager::MainFileMayBeWritten() {
    if (!unreadableFileInPlace_) return true;
    if (SaveFileExists()) {
        const auto kept = MoveUnreadableFileAside();
        if (!kept) return false;
        Log::Info("The unreadable save file was kept as " + kept->string());
    }
    unreadableFileInPlace_ = false;
    return true;
}

bool SaveLoadManager::ReadSaveFile() {
    const auto bytes = engine::PersistentData::ReadAll(FullPath());
    if (!bytes) {
        SetAsideUnreadableFile("it could not be opened");
        return false;
    }
    auto read = SaveFileFormat::Read(std::span(reinterpret_cast<const uint8_t*>(bytes->data()), bytes->size()));
    if (!read) {
        SetAsideUnreadableFile(read.Error());
        return false;
    }
    gameSave = std::shared_ptr<GameSave>(std::move(read).Get());
    unreadableFileInPlace_ = false;
    return true;
}

void SaveLoadManager::LoadDataFromFile() {
    isLoading_ = true;
    // Whatever goes wrong, the load ends with the flag cleared and the event raised: start-up
    // waits for it.
    try {
        EventHandler::CallLoadingDataStarted();
        const bool newGame = newGameRequested;
        newGameRequested = false;
        if (newGame) unreadableFileInPlace_ = false;  // the player chose to replace it
        if (newGame && SaveFileExists())
            Log::Info("A new game starts; the saved game at " + FullPath() + " is not loaded");
        if (!newGame && SaveFileExists() && ReadSaveFile()) {
            SortByLoadPriority();
            const std::vector<ISaveable*> saveables = iSaveableObjectList;
            for (ISaveable* saveable : saveables) {
                const std::string id = saveable->ISaveableUniqueID();
                if (!gameSave->gameObjectData.ContainsKey(id)) {
                    const auto* component = dynamic_cast<const engine::Component*>(saveable);
                    Log::Error("When loading component " + (component ? component->gameObject().name() : id) +
                               " has been corrupted. Or there was no such a component in last save.");
                    continue;
                }
                try {
                    saveable->ISaveableLoad(*gameSave);
                } catch (const std::exception& e) {
                    Log::Error("Loading " + saveable->ISaveableName() + " failed: " + e.what());
                }
            }
        }
    } catch (const std::exception& e) {
        Log::Error(std::string("Loading failed: ") + e.what());
    }
    isLoading_ = false;
    EventHandler::CallLoadingDataFinished();
}

void SaveLoadManager::StoreCurrentSceneData() {
    SortBySavePriority();
    const std::string scene = engine::SceneManager::GetActiveScene().name();
    const std::vector<ISaveable*> saveables = iSaveableObjectList;
    for (ISaveable* saveable : saveables) {
        try {
            saveable->ISaveableStoreScene(scene);
        } catch (const std::exception& e) {
            Log::Error("Storing scene " + scene + " for " + saveable->ISaveableName() + " failed: " + e.what());
        }
    }
}

void SaveLoadManager::RestoreCurrentSceneData() {
    SortByLoadPriority();
    const std::string scene = engine::SceneManager::GetActiveScene().name();
    std::string line = "Restore: ";
    for (const ISaveable* saveable : iSaveableObjectList) line += saveable->ISaveableName() + " -> ";
    Log::Info(line);
    const std::vector<ISaveable*> saveables = iSaveableObjectList;
    for (ISaveable* saveable : saveables) {
        try {
            saveable->ISaveableRestoreScene(scene);
        } catch (const std::exception& e) {
            Log::Error("Restoring scene " + scene + " for " + saveable->ISaveableName() + " failed: " + e.what());
        }
    }
}

bool SaveLoadManager::ClearSaveData(const std::string& path) {
    return !engine::PersistentData::Exists(path) || engine::PersistentData::Delete(path);
}

void SaveLoadManager::ClearAllData() {
    for (const auto& file : engine::PersistentData::List("Hollowmere_*.save")) engine::PersistentData::Delete(file);
    engine::PreferencesStore::Instance().DeleteAll();
}

HOLLOWMERE_REGISTER_COMPONENT(SaveLoadManager)
