#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/save/PersistentSceneBasicSaver.h"
#include "core/scenes/SceneName.h"
#include "core/types/TimeInfo.h"
#include "platform/engine/GameObject.h"
#include "story/stories/Story.h"

namespace BrindleMark::Story {

// Runs the scripted stories and remembers the finished ones in the save file; the same record
// decides which scene a loaded game starts in. Reached through its own accessor, not as a
// Singleton.
class StoryManager : public PersistentSceneBasicSaver {
public:
    static constexpr std::string_view SaveKeyPrefix = "StoryManager";

    // The save record.
    struct SaveData {
        static constexpr std::string_view TypeName = "BrindleMark.Story.StoryManager+SaveData";
        std::vector<std::string> storyFinishedIDs;
        SceneName sceneName = SceneName::Scene1_Farm;

        template <class V>
        void Visit(V& v) {
            v("storyFinishedIDs", storyFinishedIDs);
            v("sceneName", sceneName);
        }
    };

    static StoryManager* Instance() { return instance_.get(); }

    // True while a story's steps run; saving without suppressed messages is refused then.
    bool inStory = false;

    // "stories": the story names, read from "Data/Stories/<name>"; their order breaks ties.
    void Configure(const engine::ConfigNode& fields) override;
    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;

    std::string GetSaveKey() const override;
    std::optional<engine::InvSerializationRecord> GetSaveData() override;
    void LoadData(const engine::InvSerializationRecord& payload) override;

    // The scene a save made now resumes in: a prologue scene resumes as itself, anything later on
    // the farm.
    static SceneName SceneToResumeIn(SceneName current);

    // The trigger: drops the running story, then starts the first one matching scene and day.
    void CheckIfStoryEventHasMatch();
    void CheckIfStoryEventHasMatch(const TimeInfo& morning);
    void StartStory(Story& story);
    void FinishStory();
    void ClearCurrentStory();
    void ResetStoriesState();

    // The story to start among the candidates: one for exactly this day first, then an any-day one.
    static Story* ChooseStory(const std::vector<std::unique_ptr<Story>>& stories, SceneName scene,
                              std::optional<int32_t> day);

    std::vector<std::unique_ptr<Story>> stories;
    struct Current {
        Story* story = nullptr;
        engine::Ref<engine::GameObject> instance;
    } currentStoryAndInstance;

private:
    static void SetSceneToLoad(SceneName scene);

    static inline engine::Ref<StoryManager> instance_;
    bool subscribed_ = false;
};

}  // namespace BrindleMark::Story
