#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "core/save/GameSave.h"
#include "core/save/SaveLoadManager.h"
#include "platform/engine/Log.h"
#include "platform/engine/Random.h"
#include "platform/inventory/InvSerializationRecord.h"
#include "platform/storage/PersistentData.h"
#include "world/spawners/SpawnerTestSupport.h"

using namespace engine;
using BrindleMark::ItemSpawner::SpawnerManager;

namespace {

class SpawnerManagerTest : public spawnertest::SpawnerTest {
protected:
    void PutRecord(const std::string& text) {
        SceneSave scene;
        scene.Strings().Set("sp", text);
        spawners->GetGameObjectSave()->sceneData.Set(treetest::kForest, std::move(scene));
    }
};

TEST_F(SpawnerManagerTest, TheRecordListsTheScenesSpawnersAndSurvivesSaveAndLoad) {
    SetMoment(Season::Summer, 1, 12);
    EnterScene(treetest::kForest);
    const size_t seeded = Trees().size();
    LeaveScene(treetest::kForest);
    EnterScene(treetest::kTown);

    std::vector<SpawnerManager::SpawnerInfo> saved;
    ASSERT_TRUE(spawners->GetSpawnerSaveData(treetest::kForest, saved, nullptr));
    ASSERT_EQ(saved.size(), 1u);
    EXPECT_EQ(saved[0].guid, spawnertest::kSpawnerId);
    EXPECT_EQ(saved[0].info, "");
    const std::string* text =
        spawners->GetGameObjectSave()->sceneData.Find(treetest::kForest)->stringDictionary->Find("sp");
    EXPECT_NE(text->find(R"("m_ObjectType":"BrindleMark.ItemSpawner.SpawnerManager+SaveDataContainer")"),
              std::string::npos);
    // Save (the town, without spawners, stores an empty list), then a fresh manager loads it.
    GameSave file;
    file.gameObjectData.Set(spawnertest::kSpawnerManagerId, spawners->ISaveableSave());
    EXPECT_TRUE(spawners->GetSpawnerSaveData(treetest::kTown, saved, nullptr));
    EXPECT_TRUE(saved.empty());
    DestroyImmediate(&spawners->gameObject());
    spawners = MakeSaveable<SpawnerManager>("SpawnerManager", spawnertest::kSpawnerManagerId);
    ASSERT_EQ(SpawnerManager::Instance(), spawners);
    EXPECT_FALSE(spawners->GetSpawnerSaveData(treetest::kForest, saved, nullptr));
    spawners->ISaveableLoad(file);
    ASSERT_TRUE(spawners->GetSpawnerSaveData(treetest::kForest, saved, nullptr));
    ASSERT_EQ(saved.size(), 1u);
    EXPECT_EQ(saved[0].guid, spawnertest::kSpawnerId);

    // With the record back, entering the same day neither seeds nor grows.
    LeaveScene(treetest::kTown);
    EnterScene(treetest::kForest);
    EXPECT_FALSE(Spawner()->playerFirstTimeVisitsScene);
    EXPECT_EQ(Trees().size(), seeded);
}

TEST_F(SpawnerManagerTest, ADamagedOrForeignRecordLeavesTheSpawnerToSeed) {
    struct Case {
        const char* name;
        std::string text;
        bool logged;
    };
    SpawnerManager::SaveDataContainer other;
    other.spawners.push_back({"11111111-0000-4000-8000-000000000000", ""});
    const Case cases[] = {
        {"not json", "{\"m_ObjectType\":", true},
        {"another record type", inv::WrapToJson(SceneTimeManager::SaveData{"x"}), true},
        {"another spawner only", inv::WrapToJson(other), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetMoment(Season::Summer, 1);
        PutRecord(c.text);
        LogCapture cap;
        Random::InitState(3);
        EnterScene(treetest::kForest);
        EXPECT_EQ(cap.Contains(LogLevel::Error, "SpawnerManager: the spawners of Scene5_NorthForest are not readable"),
                  c.logged);
        EXPECT_FALSE(Spawner()->playerFirstTimeVisitsScene);
        EXPECT_FALSE(Trees().empty());
        ASSERT_TRUE(TickUntilDone(SceneManager::UnloadSceneAsync(treetest::kForest)));
        FreshGrid();
    }
}

TEST_F(SpawnerManagerTest, AnEntryWhoseSpawnerTheSceneNoLongerHasIsStoredBack) {
    SpawnerManager::SaveDataContainer record;
    record.spawners.push_back({"11111111-0000-4000-8000-000000000000", "gone"});
    record.spawners.push_back({spawnertest::kSpawnerId, ""});
    PutRecord(inv::WrapToJson(record));
    SetMoment(Season::Summer, 1);
    EnterScene(treetest::kForest);
    LeaveScene(treetest::kForest);

    std::vector<SpawnerManager::SpawnerInfo> saved;
    ASSERT_TRUE(spawners->GetSpawnerSaveData(treetest::kForest, saved, nullptr));
    ASSERT_EQ(saved.size(), 2u) << "the live spawner, then the one not found";
    EXPECT_EQ(saved[0].guid, spawnertest::kSpawnerId);
    EXPECT_EQ(saved[1].guid, "11111111-0000-4000-8000-000000000000");
    EXPECT_EQ(saved[1].info, "gone");
}

TEST_F(SpawnerManagerTest, TheRecordSurvivesTheSaveFile) {
    namespace fs = std::filesystem;
    const fs::path folder = fs::temp_directory_path() / ("hollowmere-spawners-" + std::to_string(::getpid()));
    fs::remove_all(folder);
    fs::create_directories(folder);
    PersistentData::SetFolder(folder);
    GameObject::Create("SaveLoadManager")->AddComponent<SaveLoadManager>();
    // Made again now that there is a registry to join.
    DestroyImmediate(&spawners->gameObject());
    spawners = MakeSaveable<SpawnerManager>("SpawnerManager", spawnertest::kSpawnerManagerId);

    SetMoment(Season::Summer, 1);
    EnterScene(treetest::kForest);
    LeaveScene(treetest::kForest);
    EnterScene(treetest::kTown);
    SaveLoadManager::Instance()->SaveDataToFile(true, false);
    ASSERT_TRUE(SaveLoadManager::SaveFileExists());

    DestroyImmediate(&spawners->gameObject());
    spawners = MakeSaveable<SpawnerManager>("SpawnerManager", spawnertest::kSpawnerManagerId);
    std::vector<SpawnerManager::SpawnerInfo> saved;
    EXPECT_FALSE(spawners->GetSpawnerSaveData(treetest::kForest, saved, nullptr));
    LogCapture cap;
    SaveLoadManager::Instance()->LoadDataFromFile();
    EXPECT_EQ(cap.Count(LogLevel::Error), 0u);
    ASSERT_TRUE(spawners->GetSpawnerSaveData(treetest::kForest, saved, nullptr));
    ASSERT_EQ(saved.size(), 1u);
    EXPECT_EQ(saved[0].guid, spawnertest::kSpawnerId);

    PersistentData::SetFolder({});
    fs::remove_all(folder);
}

}  // namespace
