/*
 * Checks how the story manager saves and loads: which scene its record keeps, which scene a load
 * sets, and where a game starts when the record is unusable or absent. The first tests call
 * GetSaveData and LoadData directly on a manager placed beside a scene controller, and the
 * controller's current scene is the state they read and write. The last two start the whole game,
 * write a real save file, reset the engine and start again.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "core/save/GenerateGUID.h"
#include "core/scenes/SceneTestSupport.h"
#include "platform/engine/Log.h"
#include "story/stories/StoryManager.h"

using namespace engine;
using BrindleMark::Story::StoryManager;

namespace {

// A well-formed record with a different type name, to show that LoadData does not take another
// type's data for its own.
struct OtherRecord {
    static constexpr std::string_view TypeName = "BrindleMark.Story.Other";
    int32_t value = 3;
    template <class V>
    void Visit(V& v) {
        v("value", value);
    }
};

// A story manager beside a scene controller, without the rest of the game.
class StoryManagerTest : public testsupport::EngineTest {
protected:
    SceneControllerManager* scenes = nullptr;
    StoryManager* story = nullptr;

    void SetUp() override {
        EngineTest::SetUp();
        scenes = GameObject::Create("SceneControllerManager")->AddComponent<SceneControllerManager>();
        GameObject* holder = GameObject::Create("StoryManager");
        holder->SetActive(false);
        holder->AddComponent<GenerateGUID>()->SetGUID("7d0c54a1-3f7e-4b8a-a2c9-6e1f0b3d5c72");
        story = holder->AddComponent<StoryManager>();
        holder->SetActive(true);
    }

    // Builds a record by hand instead of through GetSaveData, so a load can be given scenes and
    // story ids that the manager itself would not have saved.
    static InvSerializationRecord Record(SceneName scene, std::vector<std::string> finished = {}) {
        StoryManager::SaveData data;
        data.sceneName = scene;
        data.storyFinishedIDs = std::move(finished);
        return inv::Wrap(data);
    }
};

}  // namespace

TEST_F(StoryManagerTest, TheRecordKeepsAPrologueSceneAndOtherwiseTheFarm) {
    struct Case {
        SceneName current, saved;
    };
    const Case cases[] = {
        {SceneName::PrologueFlat, SceneName::PrologueFlat},
        {SceneName::PrologueOffice, SceneName::PrologueOffice},
        {SceneName::PrologueBossOffice, SceneName::PrologueBossOffice},
        {SceneName::Scene1_Farm, SceneName::Scene1_Farm},
        {SceneName::Scene2_Town, SceneName::Scene1_Farm},
        {SceneName::BuildingRuntimeScene, SceneName::Scene1_Farm},
        {SceneName::Scene4_Dungeon, SceneName::Scene1_Farm},
    };
    for (const Case& c : cases) {
        scenes->SetSceneToLoad(c.current);
        const auto payload = story->GetSaveData();
        ASSERT_TRUE(payload.has_value());
        EXPECT_EQ(payload->m_ObjectType, "BrindleMark.Story.StoryManager+SaveData");
        StoryManager::SaveData data;
        // Starts from a scene that no case expects, so a field the unwrap failed to fill cannot
        // pass by luck.
        data.sceneName = SceneName::DungeonRuntimeScene;
        ASSERT_TRUE(inv::Unwrap(*payload, data));
        EXPECT_EQ(data.sceneName, c.saved) << SceneNameToString(c.current);
        EXPECT_TRUE(data.storyFinishedIDs.empty());
    }
}

TEST_F(StoryManagerTest, TheSaveKeyIsTheNameAndTheUniqueID) {
    EXPECT_EQ(story->GetSaveKey(), "StoryManager7d0c54a1-3f7e-4b8a-a2c9-6e1f0b3d5c72");
}

TEST_F(StoryManagerTest, LoadingSetsTheSceneToStartIn) {
    for (SceneName scene : {SceneName::PrologueOffice, SceneName::Scene1_Farm, SceneName::PrologueFlat}) {
        // Town is in none of the records loaded here, so a load that leaves the scene alone fails.
        // The id without a story behind it must not stop the load.
        scenes->SetSceneToLoad(SceneName::Scene2_Town);
        story->LoadData(Record(scene, {"no-such-story"}));
        EXPECT_EQ(scenes->CurrentScene(), scene);
    }
}

TEST_F(StoryManagerTest, ARecordWithoutAUsableValueStartsThePrologue) {
    InvSerializationRecord malformed = Record(SceneName::Scene1_Farm);
    // Points the last value far outside the record's data, so reading it has to fail. A broken or
    // meaningless value is logged as an error, while a record of another type is passed over
    // without one.
    malformed.m_ValuePositions.back() = 100000;
    struct Case {
        const char* what;
        InvSerializationRecord payload;
        bool logged;
    };
    const Case cases[] = {
        {"another record", inv::Wrap(OtherRecord{}), false},
        {"a broken record", malformed, true},
        {"no scene", Record(static_cast<SceneName>(7)), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        scenes->SetSceneToLoad(SceneName::Scene2_Town);
        LogCapture log;
        story->LoadData(c.payload);
        EXPECT_EQ(scenes->CurrentScene(), SceneName::PrologueFlat);
        EXPECT_EQ(log.Count(LogLevel::Error) > 0, c.logged);
    }
}

TEST_F(StoryManagerTest, ASecondManagerGoesAndIsNeverSaved) {
    auto* saves = GameObject::Create("SaveLoadManager")->AddComponent<SaveLoadManager>();
    // A Ref turns false once its object is destroyed, which the raw pointer cannot tell; other is
    // therefore used only before the Tick that removes the second manager.
    const Ref<GameObject> second = GameObject::Create("StoryManager2");
    auto* other = second->AddComponent<StoryManager>();
    EXPECT_EQ(StoryManager::Instance(), story);
    const auto& list = saves->iSaveableObjectList;
    EXPECT_EQ(std::count(list.begin(), list.end(), static_cast<ISaveable*>(other)), 0);
    Tick();
    EXPECT_FALSE(second);
    EXPECT_EQ(StoryManager::Instance(), story);
}

namespace {

class StoryRecordStartTest : public scenetest::SceneFixture {};

}  // namespace

TEST_F(StoryRecordStartTest, ALoadedGameStartsWhereTheStoryRecordSays) {
    struct Case {
        SceneName savedIn, startsIn;
    };
    const Case cases[] = {
        {SceneName::PrologueOffice, SceneName::PrologueOffice},
        {SceneName::Scene2_Town, SceneName::Scene1_Farm},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(SceneNameToString(c.savedIn));
        Engine::Reset();
        StartGame();
        Scenes().SetSceneToLoad(c.savedIn);
        SaveLoadManager::Instance()->SaveDataToFile(true, false);
        ASSERT_TRUE(SaveLoadManager::SaveFileExists());

        // The second reset drops the scene held in memory, so the start scene can come only from
        // the file. Saved in Town, the record holds the farm, and the game starts there.
        Engine::Reset();
        StartGame();
        EXPECT_EQ(Scenes().CurrentScene(), c.startsIn);
        EXPECT_EQ(scenetest::ActiveScene(), SceneNameToString(c.startsIn));
    }
}

TEST_F(StoryRecordStartTest, ASaveWithoutAStoryRecordStartsThePrologue) {
    std::string withoutStory = scenetest::kPersistentScene;
    const std::string storyEntry = R"({"name": "StoryManager")";
    const size_t at = withoutStory.find(storyEntry);
    ASSERT_NE(at, std::string::npos);
    withoutStory.replace(at, storyEntry.size(), R"({"name": "NoStory", "active": false)");
    Content::RegisterScene("PersistentScene", withoutStory);
    StartGame();
    Scenes().SetSceneToLoad(SceneName::Scene2_Town);
    SaveLoadManager::Instance()->SaveDataToFile(true, false);
    ASSERT_TRUE(SaveLoadManager::SaveFileExists());

    Engine::Reset();
    // The full scene is back for the second start, so a working story manager meets a save that
    // has no record for it.
    Content::RegisterScene("PersistentScene", scenetest::kPersistentScene);
    StartGame();
    EXPECT_EQ(scenetest::ActiveScene(), "PrologueFlat");
}
