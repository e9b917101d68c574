/*
 * Runs a SaveLoadManager against a temporary folder and checks what reaches the disk, which
 * saveables are called and what is logged. CounterSaveable notes its calls in one shared list, so
 * order and silence can both be compared as plain strings; tests that register savers and then
 * measure a later step clear the list first. The fixture builds folder and manager before a test
 * and puts the static settings back after it. Broken conditions come from bytes written over the
 * save file, a writer that stops part-way, taken file names, duplicate IDs, and saveables that
 * throw or hand over a record that cannot be read back.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "core/events/EventHandler.h"
#include "core/messages/MessagesQueue.h"
#include "core/save/GenerateGUID.h"
#include "core/save/SaveFileFormat.h"
#include "core/save/SaveLoadManager.h"
#include "core/text/TextCatalogManager.h"
#include "core/types/TimeInfo.h"
#include "platform/engine/Concat.h"
#include "platform/engine/Log.h"
#include "platform/inventory/InvSerializationRecord.h"
#include "platform/storage/FaultyFileWriter.h"
#include "platform/storage/PersistentData.h"
#include "platform/storage/PreferencesStore.h"
#include "player/Player.h"
#include "player/sleeping/SleepingBehavior.h"
#include "story/dialogue/PlayerConversant.h"
#include "story/stories/StoryManager.h"
#include "support/EngineFixture.h"
#include "support/TestPaths.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

// Shared by all CounterSaveable objects, in call order, with entries such as "save a" or "store a
// <scene>". SetUp empties it because it outlives a single test.
std::vector<std::string> calls;

// A global saveable that keeps one int under "PersistentScene".
class CounterSaveable : public Component, public ISaveable {
public:
    std::string id;
    int savePriority = 0, loadPriority = 0;
    int value = 0;
    // Makes ISaveableLoad throw, after the call has been noted in the list.
    bool failLoad = false;
    // Handed out by pointer when saving and replaced by the loaded object in ISaveableLoad, so it
    // must not be assumed to stay the same object across a load.
    std::shared_ptr<GameObjectSave> record = std::make_shared<GameObjectSave>();

    std::string ISaveableUniqueID() const override { return id; }
    void SetISaveableUniqueID(const std::string& v) override { id = v; }
    int SavePriority() const override { return savePriority; }
    int LoadPriority() const override { return loadPriority; }
    std::string ISaveableName() const override { return gameObject().name(); }
    std::shared_ptr<GameObjectSave> GetGameObjectSave() const override { return record; }
    void SetGameObjectSave(std::shared_ptr<GameObjectSave> s) override { record = std::move(s); }
    void ISaveableRegister() override { SaveLoadManager::Instance()->Register(this); }
    void ISaveableDeregister() override {
        // A saveable may be disabled when the manager is already gone, for example while the
        // engine is torn down; then there is no list left to leave.
        if (SaveLoadManager::Instance()) SaveLoadManager::Instance()->Deregister(this);
    }
    std::shared_ptr<GameObjectSave> ISaveableSave() override {
        calls.push_back("save " + id);
        SceneSave scene;
        scene.Ints().Set("value", value);
        record->sceneData.Set("PersistentScene", scene);
        return record;
    }
    void ISaveableLoad(const GameSave& save) override {
        calls.push_back("load " + id);
        if (failLoad) throw std::runtime_error("broken record");
        const auto* mine = save.gameObjectData.Find(id);
        // A missing entry and a null pointer under the ID are treated alike: record and value stay
        // as they were.
        if (!mine || !*mine) return;
        record = *mine;
        // Scene, dictionary and key may each be absent. The value changes only when all three are
        // found, so an incomplete record does not reset it to zero.
        if (const SceneSave* s = record->sceneData.Find("PersistentScene"))
            if (s->intDictionary)
                if (const int* v = s->intDictionary->Find("value")) value = *v;
    }
    void ISaveableStoreScene(const std::string& scene) override { calls.push_back("store " + id + " " + scene); }
    void ISaveableRestoreScene(const std::string& scene) override { calls.push_back("restore " + id + " " + scene); }
    // Registration follows the enabled state, so ID and priorities have to be set before the
    // object becomes active.
    void OnEnable() override { ISaveableRegister(); }
    void OnDisable() override { ISaveableDeregister(); }
};

// "Aa" and "BB" hash alike: packed, the two fields would share one entry hash.
struct ClashingRecord {
    static constexpr std::string_view TypeName = "Test.ClashingRecord";
    int32_t Aa = 1;
    int32_t BB = 2;
    template <class V>
    void Visit(V& v) {
        v("Aa", Aa);
        v("BB", BB);
    }
};

// Stores a record that its own reader would refuse.
class UnpackableSaveable : public CounterSaveable {
public:
    // Unlike the base version this adds nothing to the call list. The clashing record travels as
    // one JSON string in the scene's string dictionary, so the clash is hidden inside an ordinary
    // string value.
    std::shared_ptr<GameObjectSave> ISaveableSave() override {
        SceneSave scene;
        scene.Strings().Set("record", engine::inv::WrapToJson(ClashingRecord{}));
        record->sceneData.Set("PersistentScene", scene);
        return record;
    }
};

class TalkingConversant : public BrindleMark::NPC::Dialogue::PlayerConversant {
public:
    // Switches the dialogue state directly, so a test needs no dialogue content to be "in a
    // dialogue".
    void Talk(bool talking) { SetInDialogue(talking); }
};

class SaveLoadManagerTest : public testsupport::EngineTest {
protected:
    fs::path folder;
    SaveLoadManager* manager = nullptr;
    std::vector<std::string> messages;

    // The order matters: the engine comes up before any object is created, and the folder is set
    // before the manager exists, so the manager never works on the folder of a real game.
    void SetUp() override {
        EngineTest::SetUp();
        Content::SetRoot(testsupport::ContentDir());  // the real texts, for the refusal message
        calls.clear();
        // Process ID and test name keep parallel runs apart. A folder of the same name left by an
        // aborted run is removed first, since a stale save file would upset the checks that no
        // file exists.
        folder = fs::temp_directory_path() / ("hollowmere-save-" + std::to_string(::getpid()) + "-" +
                                              ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(folder);
        fs::create_directories(folder);
        PersistentData::SetFolder(folder);
        manager = GameObject::Create("SaveLoadManager")->AddComponent<SaveLoadManager>();
    }
    // The engine goes down while the folder is still set, so anything written during shutdown
    // lands in the folder deleted at the end. Folder, writer factory and new-game request are
    // static and would otherwise reach into the next test.
    void TearDown() override {
        EngineTest::TearDown();
        PersistentData::SetFolder({});
        PersistentData::SetWriterFactory(nullptr);
        SaveLoadManager::SetNewGameRequested(false);
        fs::remove_all(folder);
    }

    // Gives the player a message queue of its own, so a test can read the last line shown to the
    // player. Without the link in messageQueue the component would merely sit on the same object.
    BrindleMark::MessagesQueue* AddPlayerWithMessageLog() {
        GameObject* playerObject = GameObject::Create("Player");
        auto* player = playerObject->AddComponent<Player>();
        auto* log = playerObject->AddComponent<BrindleMark::MessagesQueue>();
        player->messageQueue = log;
        return log;
    }

    // The object is inactive while the component is added and filled in. On an active object
    // OnEnable could register the saveable with an empty ID and zero priorities before the fields
    // are set.
    CounterSaveable* AddSaveable(const std::string& id, int savePriority = 0, int loadPriority = 0) {
        GameObject* o = GameObject::Create(id);
        o->SetActive(false);
        auto* s = o->AddComponent<CounterSaveable>();
        s->id = id;
        s->savePriority = savePriority;
        s->loadPriority = loadPriority;
        o->SetActive(true);
        return s;
    }

    // Reads in binary mode so that files can be compared byte for byte. A file that cannot be
    // opened gives an empty string, not an error.
    static std::string ReadFile(const fs::path& p) {
        std::ifstream in(p, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }
    // Replaces the whole save file. The stream closes on return, so the bytes are on disk before
    // the next load.
    void WriteRaw(const std::string& bytes) {
        std::ofstream out(SaveLoadManager::FullPath(), std::ios::binary);
        out << bytes;
    }
};

}  // namespace

// Lower numbers go first, and saving and loading have separate priorities. Save priorities -1, 5,
// 10 give a, b, c; load priorities -5, 0, 7 give b, c, a. Storing a scene follows the save order
// and restoring follows the load order. Registration is b, a, c, which matches neither.
TEST_F(SaveLoadManagerTest, PrioritiesOrderSaveLoadStoreAndRestore) {
    AddSaveable("b", 5, -5);
    AddSaveable("a", -1, 7);
    AddSaveable("c", 10, 0);
    // The first argument suppresses messages, the second chooses the backup file instead of the
    // normal one.
    manager->SaveDataToFile(true, false);
    EXPECT_EQ(calls, (std::vector<std::string>{"save a", "save b", "save c"}));
    calls.clear();
    manager->LoadDataFromFile();
    EXPECT_EQ(calls, (std::vector<std::string>{"load b", "load c", "load a"}));
    calls.clear();
    SceneManager::SetActiveScene(SceneManager::GetSceneAt(0));
    const std::string scene = SceneManager::GetActiveScene().name();
    manager->StoreCurrentSceneData();
    LogCapture log;
    manager->RestoreCurrentSceneData();
    EXPECT_EQ(calls, (std::vector<std::string>{"store a " + scene, "store b " + scene, "store c " + scene,
                                               "restore b " + scene, "restore c " + scene, "restore a " + scene}));
    EXPECT_TRUE(log.Contains(LogLevel::Info, "Restore: b -> c -> a -> "));
}

// Enough savers that an unstable sort would shuffle the ties between the save and the load order.
TEST_F(SaveLoadManagerTest, SaversOfOnePriorityKeepTheirRegistrationOrder) {
    std::vector<std::string> expectedSaves, expectedLoads;
    for (int i = 0; i < 40; ++i) {
        const std::string id = engine::Concat("s", 100 + i);
        // Save priority alternates between 0 and 1 while the load priority is the same for all, so
        // loading is one long tie and saving is two.
        AddSaveable(id, i % 2, 0);
        expectedLoads.push_back("load " + id);
    }
    // All even numbers first, then all odd ones: s100, s102 ... s138, s101, s103 ... s139.
    for (int priority : {0, 1})
        for (int i = priority; i < 40; i += 2) expectedSaves.push_back(engine::Concat("save s", 100 + i));
    // One round could pass by luck of the starting order. The second begins after both orders have
    // been used once, so ties disturbed by the first round would show up here.
    for (int round = 0; round < 2; ++round) {
        calls.clear();
        manager->SaveDataToFile(true, false);
        EXPECT_EQ(calls, expectedSaves);
        calls.clear();
        manager->LoadDataFromFile();
        EXPECT_EQ(calls, expectedLoads);
    }
}

TEST_F(SaveLoadManagerTest, ASavedGameLoadsBackAndAnAbsentSaveableKeepsItsState) {
    auto* kept = AddSaveable("kept");
    kept->value = 41;
    manager->SaveDataToFile(true, false);
    ASSERT_TRUE(SaveLoadManager::SaveFileExists());
    // Zeroed after saving, so 41 can only come back from the file.
    kept->value = 0;
    // Registered after the save was written, so the file has no record for it. The manager logs
    // that and does not call its ISaveableLoad at all, which the last check confirms.
    auto* added = AddSaveable("added-later");
    added->value = 9;
    LogCapture log;
    calls.clear();
    manager->LoadDataFromFile();
    EXPECT_EQ(kept->value, 41);
    EXPECT_EQ(added->value, 9);
    EXPECT_TRUE(log.Contains(
        LogLevel::Error,
        "When loading component added-later has been corrupted. Or there was no such a component in last save."));
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "load added-later"), 0);
}

TEST_F(SaveLoadManagerTest, RefusalsWriteTheMessageAndNothingElse) {
    GameObject* playerObject = GameObject::Create("Player");
    auto* player = playerObject->AddComponent<Player>();
    auto* sleeping = playerObject->AddComponent<BrindleMark::SleepingBehavior>();
    auto* conversant = playerObject->AddComponent<TalkingConversant>();
    auto* log = playerObject->AddComponent<BrindleMark::MessagesQueue>();
    player->sleepingBehavior = sleeping;
    player->messageQueue = log;
    auto* story = GameObject::Create("StoryManager")->AddComponent<BrindleMark::Story::StoryManager>();
    // At least one saveable has to be registered, or an empty call list would prove nothing about
    // a refusal.
    AddSaveable("s");
    const std::string cantSave =
        BrindleMark::TextCatalog::Manager::GetText(BrindleMark::WordIDs::Message_CantSaveRightNow);
    ASSERT_FALSE(cantSave.empty());
    int attempt = 0;
    // Makes one save attempt and returns true if no file was written. It also checks that file,
    // message and saveable calls agree, and deletes any file so the next attempt starts without
    // one.
    auto refused = [&](bool suppress) {
        calls.clear();
        const size_t queuedBefore = log->queuedLines();
        log->Write("attempt " + std::to_string(++attempt));  // a refusal right after itself would be dropped
        manager->SaveDataToFile(suppress, false);
        const bool wrote = SaveLoadManager::SaveFileExists();
        fs::remove(SaveLoadManager::FullPath());
        // The marker line counts as one and the refusal as the second: a queue of 0 goes to 2 when
        // refused, but only to 1 when the save is made.
        const bool messaged = log->queuedLines() == queuedBefore + 2 && log->lastWrittenMessage() == cantSave;
        EXPECT_EQ(!wrote, messaged) << "a refusal writes the message and nothing else";
        EXPECT_EQ(calls.empty(), !wrote) << "a refused save asks no saveable";
        return !wrote;
    };

    // Suppressing messages lifts the refusal for a story only; sleep and dialogue below refuse in
    // both cases. Each state is switched off again before the next, so a refusal has a single
    // cause.
    story->inStory = true;
    EXPECT_TRUE(refused(false));
    EXPECT_FALSE(refused(true)) << "a story does not hold back a save with suppressed messages";
    story->inStory = false;

    sleeping->sleepingProcedureStarted = true;
    EXPECT_TRUE(refused(true)) << "no save while falling asleep";
    sleeping->sleepingProcedureStarted = false;

    conversant->Talk(true);
    EXPECT_TRUE(refused(true)) << "no save during a dialogue, even with suppressed messages";
    conversant->Talk(false);
    // With all three states off, even a save that may show messages goes through.
    EXPECT_FALSE(refused(false));
}

TEST_F(SaveLoadManagerTest, TheFirstAutosaveAfterALoadIsSkipped) {
    AddSaveable("s");
    manager->LoadDataFromFile();
    manager->autoLoad = true;
    // The loading routine is what sets the just-loaded flag. It runs as a coroutine, so it needs
    // ticks before the flag can be checked.
    manager->StartRoutine(manager->InitiateLoading());
    Tick(2);
    ASSERT_TRUE(manager->DataJustLoaded());
    // The first event after loading uses up the flag and writes nothing; the second finds it
    // cleared and saves.
    EventHandler::CallAfterSceneLoadAndDataRestored();
    EXPECT_FALSE(SaveLoadManager::SaveFileExists());
    EventHandler::CallAfterSceneLoadAndDataRestored();
    EXPECT_TRUE(SaveLoadManager::SaveFileExists());
}

TEST_F(SaveLoadManagerTest, PausingRightAfterALoadWritesNothingAndClearsTheFlag) {
    AddSaveable("s");
    manager->StartRoutine(manager->InitiateLoading());
    Tick(2);
    // Pausing obeys the same flag as the autosave: the first pause only clears it. The second
    // pause, with no load in between, writes the file.
    Engine::Get().SendApplicationPause(true);
    EXPECT_FALSE(SaveLoadManager::SaveFileExists());
    EXPECT_FALSE(manager->DataJustLoaded());
    Engine::Get().SendApplicationPause(false);
    EXPECT_FALSE(SaveLoadManager::SaveFileExists()) << "resuming does not save";
    Engine::Get().SendApplicationPause(true);
    EXPECT_TRUE(SaveLoadManager::SaveFileExists());
}

TEST_F(SaveLoadManagerTest, TheBackupIsWrittenOnceAtTheFirstMinuteAfterWaking) {
    AddSaveable("s");
    std::vector<bool> ended;
    // Records the argument of SavingEnded, which is true for a backup. It is a local object, so it
    // has to be unsubscribed before the test returns.
    struct Listener {
        std::vector<bool>* ended;
        void OnEnded(bool backup) { ended->push_back(backup); }
    } listener{&ended};
    manager->SavingEnded.Subscribe(&listener, &Listener::OnEnded);
    TimeInfo minute;
    // A game minute alone writes nothing. Waking arms the backup, the next minute writes it, and
    // later minutes do nothing until the next waking.
    EventHandler::CallAdvanceGameMinuteEvent(minute);
    EXPECT_FALSE(fs::exists(SaveLoadManager::FullPathToBackup())) << "only after waking";
    EventHandler::CallEndSleeping();
    EventHandler::CallAdvanceGameMinuteEvent(minute);
    EXPECT_TRUE(fs::exists(SaveLoadManager::FullPathToBackup()));
    EXPECT_FALSE(SaveLoadManager::SaveFileExists());
    EXPECT_FALSE(SaveLoadManager::SaveFileExists()) << "only the backup exists";
    // Deleted so that a second backup would be noticed; with the file still there, an overwrite
    // would look the same as no write.
    fs::remove(SaveLoadManager::FullPathToBackup());
    EventHandler::CallAdvanceGameMinuteEvent(minute);
    EXPECT_FALSE(fs::exists(SaveLoadManager::FullPathToBackup())) << "one backup per waking";
    EXPECT_EQ(ended, std::vector<bool>{true});
    manager->SavingEnded.Unsubscribe(&listener, &Listener::OnEnded);
}

TEST_F(SaveLoadManagerTest, UnreadableFilesAreLoggedSetAsideAndLoadingStillFinishes) {
    AddSaveable("s");
    manager->SaveDataToFile(true, false);
    const std::string valid = ReadFile(SaveLoadManager::FullPath());
    // The second entry needs its length of 12 because of the zero byte inside it, which would
    // otherwise end the string after nine characters. The third keeps the first 17 bytes and the
    // file size and replaces all the rest.
    const std::vector<std::string> damaged = {
        valid.substr(0, valid.size() / 2),               // truncated
        std::string("\x13\x37garbage\x00\xff\x10", 12),  // random bytes
        valid.substr(0, 17) + std::string(valid.size() - 17, '\x09'),
    };
    struct Finished {
        int count = 0;
        void On() { ++count; }
    } finished;
    // LoadingDataFinished has to be raised even when the file is unreadable, once per load, so the
    // count ends at 3.
    EventHandler::LoadingDataFinished.Subscribe(&finished, &Finished::On);
    const std::string aside = SaveLoadManager::PathToFolder() + std::string(SaveLoadManager::FILE_NAME_UNREADABLE);
    for (size_t i = 0; i < damaged.size(); ++i) {
        WriteRaw(damaged[i]);
        LogCapture log;
        manager->LoadDataFromFile();
        EXPECT_FALSE(manager->IsLoading());
        EXPECT_TRUE(log.Contains(LogLevel::Error, "could not be read"));
        // The first file set aside gets the plain name, the next ones get ".1" and ".2", because
        // the earlier names are already taken.
        const fs::path kept = i == 0 ? aside : aside + "." + std::to_string(i);
        EXPECT_EQ(ReadFile(kept), damaged[i]) << "the unreadable file is kept as it was";
        EXPECT_FALSE(SaveLoadManager::SaveFileExists()) << "and the next save does not overwrite it";
    }
    for (size_t i = 0; i < damaged.size(); ++i)
        EXPECT_EQ(ReadFile(i == 0 ? aside : aside + "." + std::to_string(i)), damaged[i])
            << "a later unreadable file never replaces one kept before";
    EXPECT_EQ(finished.count, static_cast<int>(damaged.size()));
    EventHandler::LoadingDataFinished.Unsubscribe(&finished, &Finished::On);
}

TEST_F(SaveLoadManagerTest, AFailingSaveableLoadIsLoggedAndTheOthersStillLoad) {
    // The failing saveable loads first, 1 before 2. In the other order "fine" would already be
    // loaded when the exception came, and the test would pass even if it ended the loading.
    auto* broken = AddSaveable("broken", 0, 1);
    auto* fine = AddSaveable("fine", 0, 2);
    fine->value = 5;
    manager->SaveDataToFile(true, false);
    fine->value = 0;
    broken->failLoad = true;
    LogCapture log;
    manager->LoadDataFromFile();
    EXPECT_TRUE(log.Contains(LogLevel::Error, "broken record"));
    EXPECT_EQ(fine->value, 5);
    EXPECT_FALSE(manager->IsLoading());
}

TEST_F(SaveLoadManagerTest, AFailedWriteOrDuplicateIdsKeepThePreviousSave) {
    auto* s = AddSaveable("s");
    s->value = 1;
    manager->SaveDataToFile(true, false);
    const std::string before = ReadFile(SaveLoadManager::FullPath());

    s->value = 2;
    auto* messages = AddPlayerWithMessageLog();
    const std::string cantSave =
        BrindleMark::TextCatalog::Manager::GetText(BrindleMark::WordIDs::Message_CantSaveRightNow);
    // Writers made from here on fail after 10 bytes, so the save breaks off part-way while the
    // earlier file must stay unchanged to the byte.
    PersistentData::SetWriterFactory(
        [] { return std::make_unique<FaultyFileWriter>(FaultyFileWriter::Fault::AfterBytes, 10); });
    LogCapture log;
    int ended = 0;
    struct Listener {
        int* ended;
        void OnEnded(bool) { ++*ended; }
    } listener{&ended};
    manager->SavingEnded.Subscribe(&listener, &Listener::OnEnded);
    EXPECT_FALSE(manager->SaveDataToFile(true, false)) << "the caller learns the save failed";
    // Normal writing is back, so the second failure below can only come from the duplicate ID.
    PersistentData::SetWriterFactory(nullptr);
    EXPECT_EQ(ReadFile(SaveLoadManager::FullPath()), before);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Saving failed"));
    EXPECT_EQ(messages->lastWrittenMessage(), cantSave) << "and so does the player";

    // Puts another line last in the queue, so the next check can only be met by a newly written
    // refusal.
    messages->Write("between");
    AddSaveable("s");
    EXPECT_FALSE(manager->SaveDataToFile(true, false));
    EXPECT_EQ(ReadFile(SaveLoadManager::FullPath()), before) << "two saveables with one ID write nothing";
    EXPECT_EQ(messages->lastWrittenMessage(), cantSave);
    // SavingEnded stands for a finished save and is raised for neither failure.
    EXPECT_EQ(ended, 0);
    manager->SavingEnded.Unsubscribe(&listener, &Listener::OnEnded);
}

TEST_F(SaveLoadManagerTest, AnUnreadableSaveThatCannotBeSetAsideIsNeverWrittenOver) {
    AddSaveable("s")->value = 3;
    auto* messages = AddPlayerWithMessageLog();
    // Every name beside the save is taken, so the unreadable file must stay where it is.
    const std::string aside = SaveLoadManager::PathToFolder() + std::string(SaveLoadManager::FILE_NAME_UNREADABLE);
    std::ofstream(aside) << "kept";
    // Together with the plain name this takes the suffixes up to kMaxFreeNames - 1.
    for (int i = 1; i < PersistentData::kMaxFreeNames; ++i) std::ofstream(aside + "." + std::to_string(i)) << "kept";
    const std::string damaged = "\x13\x37 the only copy of a damaged save";
    WriteRaw(damaged);
    LogCapture log;
    manager->LoadDataFromFile();
    EXPECT_TRUE(log.Contains(LogLevel::Error, "could not be set aside"));

    // Saving first tries again to move the damaged file away. As long as that fails, it returns
    // false, tells the player and leaves the file alone.
    EXPECT_FALSE(manager->SaveDataToFile(true, false)) << "the first autosave";
    EXPECT_EQ(ReadFile(SaveLoadManager::FullPath()), damaged);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "is not written over"));
    EXPECT_EQ(messages->lastWrittenMessage(),
              BrindleMark::TextCatalog::Manager::GetText(BrindleMark::WordIDs::Message_CantSaveRightNow));
    EXPECT_TRUE(manager->SaveDataToFile(true, true)) << "the backup is another file";

    // A single gap among the numbered names is enough: the damaged bytes move there, and a new
    // save takes their place.
    fs::remove(aside + ".500");
    EXPECT_TRUE(manager->SaveDataToFile(true, false)) << "once a name is free the file goes aside and the save is made";
    EXPECT_EQ(ReadFile(aside + ".500"), damaged);
    EXPECT_NE(ReadFile(SaveLoadManager::FullPath()), damaged);
}

TEST_F(SaveLoadManagerTest, ANewGameNeverLoadsTheSaveFileThatCouldNotBeDeleted) {
    auto* s = AddSaveable("s");
    s->value = 8;
    manager->SaveDataToFile(true, false);
    // Tells the two loads apart: 0 means the file was not read, 8 means it was.
    s->value = 0;
    SaveLoadManager::SetNewGameRequested(true);
    calls.clear();
    // The request makes this load pass over the existing file and is used up by it, so the
    // following load reads the file as usual.
    manager->LoadDataFromFile();
    EXPECT_EQ(s->value, 0);
    EXPECT_TRUE(calls.empty());
    EXPECT_FALSE(SaveLoadManager::NewGameRequested()) << "one load only";
    manager->LoadDataFromFile();
    EXPECT_EQ(s->value, 8);
}

TEST_F(SaveLoadManagerTest, ARecordThatWouldNotReadBackKeepsThePreviousSave) {
    AddSaveable("s")->value = 1;
    manager->SaveDataToFile(true, false);
    const std::string before = ReadFile(SaveLoadManager::FullPath());

    // Done by hand because AddSaveable creates only the base type; the object is inactive for the
    // same reason as there.
    GameObject* o = GameObject::Create("u");
    o->SetActive(false);
    o->AddComponent<UnpackableSaveable>()->id = "u";
    o->SetActive(true);
    LogCapture log;
    manager->SaveDataToFile(true, false);
    EXPECT_EQ(ReadFile(SaveLoadManager::FullPath()), before);
    EXPECT_TRUE(log.Contains("Saving failed"));
}

TEST_F(SaveLoadManagerTest, ClearingDeletesOnlyItsOwnFiles) {
    for (const char* name :
         {"Hollowmere_1.save", "Hollowmere_x.save", "Hollowmere.save", "backup_Hollowmere.save", "other.txt"})
        std::ofstream(folder / name) << "x";
    PreferencesStore::Instance().Unload();
    PreferencesStore::Instance().SetInt("Review", 3);
    // Removes the saves with an underscore after the name, and the preferences too. The main save,
    // its backup and foreign files stay.
    manager->ClearAllData();
    EXPECT_FALSE(fs::exists(folder / "Hollowmere_1.save"));
    EXPECT_FALSE(fs::exists(folder / "Hollowmere_x.save"));
    EXPECT_TRUE(fs::exists(folder / "Hollowmere.save"));
    EXPECT_TRUE(fs::exists(folder / "backup_Hollowmere.save"));
    EXPECT_TRUE(fs::exists(folder / "other.txt"));
    EXPECT_FALSE(PreferencesStore::Instance().HasKey("Review"));
    // Deletes just the file whose path is given, so the backup beside it survives.
    SaveLoadManager::ClearSaveData(SaveLoadManager::FullPath());
    EXPECT_FALSE(fs::exists(folder / "Hollowmere.save"));
    EXPECT_TRUE(fs::exists(folder / "backup_Hollowmere.save"));
}
