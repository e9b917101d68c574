/*
 * Picks the story that fits the current scene and day, runs it as an instantiated template, and
 * keeps the finished flags in the save record. Morning, scene load and dungeon generation events
 * all lead to CheckIfStoryEventHasMatch, which clears the running story, asks ChooseStory and
 * hands the result to StartStory. The runner's StoryStepsFinished signal comes back to
 * FinishStory, which may search again at once. currentStoryAndInstance ties these steps together
 * and is empty between stories, while the Story objects themselves stay owned by the stories list.
 */
#include "story/stories/StoryManager.h"

#include <algorithm>

#include "core/events/EventHandler.h"
#include "core/scenes/SceneControllerManager.h"
#include "core/utils/DontDestroyOnLoadManager.h"
#include "platform/engine/Content.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/ObjectBuilder.h"
#include "story/stories/StorySteps.h"

namespace BrindleMark::Story {

void StoryManager::Awake() {
    // A duplicate leaves before it subscribes to anything, so during the rest of its life it
    // cannot start a second copy of a story.
    if (instance_ && instance_.get() != this) {
        engine::Destroy(&gameObject());
        return;
    }
    instance_ = this;
    Utils::DontDestroyOnLoadManager::DontDestroyOnLoad(&gameObject());
    ResetStoriesState();
    EventHandler::MorningStarted.Subscribe(this, &StoryManager::CheckIfStoryEventHasMatch);
    EventHandler::AfterSceneLoadAndDataRestoredEvent.Subscribe(this, &StoryManager::CheckIfStoryEventHasMatch);
    EventHandler::OnDungeonGenerationFinished.Subscribe(this, &StoryManager::CheckIfStoryEventHasMatch);
    subscribed_ = true;
    PersistentSceneBasicSaver::Awake();
}

void StoryManager::Configure(const engine::ConfigNode& fields) {
    stories = LoadStories(fields.StringList("stories"));
}

void StoryManager::ResetStoriesState() {
    for (const auto& story : stories) story->ResetStory();
}

// Matches the signature of MorningStarted; the day is read from the clock again, not from the
// argument.
void StoryManager::CheckIfStoryEventHasMatch(const TimeInfo& /*morning*/) {
    CheckIfStoryEventHasMatch();
}

Story* StoryManager::ChooseStory(const std::vector<std::unique_ptr<Story>>& stories, SceneName scene,
                                 std::optional<int32_t> day) {
    auto candidate = [&](const Story& s) {
        if (s.startStoryRule.sceneName != scene) return false;
        // A fixed day cannot match while there is no clock, whereas -1 skips the day test
        // altogether.
        if (s.startStoryRule.day != -1 && (!day || s.startStoryRule.day != *day)) return false;
        if (s.customStoryRule && !s.customStoryRule->Match()) return false;
        return !s.finished && s.AllRequiredStoriesFinished();
    };
    // Two passes give exact days priority over list order. On day 5 a story fixed to day 5 wins
    // over an any-day story listed before it; within one pass the earlier entry wins. Without a
    // day this first pass finds nothing.
    for (const auto& s : stories)
        if (day && s->startStoryRule.day == *day && candidate(*s)) return s.get();
    for (const auto& s : stories)
        if (s->startStoryRule.day == -1 && candidate(*s)) return s.get();
    return nullptr;
}

void StoryManager::CheckIfStoryEventHasMatch() {
    // Runs even when nothing new matches, so each trigger ends an unfinished story. If that story
    // is chosen again, it gets a new instance and loses the progress of the old one.
    ClearCurrentStory();
    const SceneControllerManager* scenes = SceneControllerManager::Instance();
    if (!scenes) return;
    if (Story* story = ChooseStory(stories, scenes->CurrentScene(), RunningDayNumber())) StartStory(*story);
}

void StoryManager::StartStory(Story& story) {
    engine::GameObject* instance = engine::Instantiate(story.storyPrefab);
    if (!instance) {
        engine::Log::Error("Story " + story.name + ": no template " + story.storyPrefab);
        return;
    }
    StorySteps* runner = instance->GetComponentInChildren<StorySteps>(true);
    if (!runner) {
        // Without a runner nothing would ever end it; it is not started at all.
        engine::Log::Error("Story " + story.name + ": its template " + story.storyPrefab +
                           " has no StorySteps; the story is not started");
        engine::Destroy(instance);
        return;
    }
    // Recorded before subscribing, because FinishStory reads this pair to learn which story ended
    // and ignores the signal while it is empty.
    currentStoryAndInstance = {&story, instance};
    runner->StoryStepsFinished.Subscribe(this, &StoryManager::FinishStory);
    engine::Log::Info("Story started: " + story.name);
}

void StoryManager::FinishStory() {
    Story* story = currentStoryAndInstance.story;
    if (!story) return;
    // Must precede both calls below: ClearCurrentStory would otherwise log the story as stopped
    // unfinished, and the new search could choose the same story again.
    story->finished = true;
    const bool chain = story->allowOtherStoriesAfterThis;
    engine::Log::Info("Story finished: " + story->name);
    ClearCurrentStory();
    // When chaining is not allowed, the next story has to wait for another trigger.
    if (chain) CheckIfStoryEventHasMatch();
}

void StoryManager::ClearCurrentStory() {
    if (!currentStoryAndInstance.story && !currentStoryAndInstance.instance) return;
    // The instance may already have gone by itself; then only the pair is reset. Otherwise the
    // handler is removed before the destroy, so a runner that lives on for a moment cannot finish
    // whatever story is current by then.
    if (engine::GameObject* instance = currentStoryAndInstance.instance.get()) {
        if (StorySteps* runner = instance->GetComponentInChildren<StorySteps>(true))
            runner->StoryStepsFinished.Unsubscribe(this, &StoryManager::FinishStory);
        if (currentStoryAndInstance.story && !currentStoryAndInstance.story->finished)
            engine::Log::Info("Story stopped unfinished: " + currentStoryAndInstance.story->name);
        engine::Destroy(instance);
    }
    currentStoryAndInstance = {};
}

void StoryManager::OnEnable() {
    // A second manager goes at the end of the frame; it must not be saved meanwhile.
    if (instance_.get() == this) PersistentSceneBasicSaver::OnEnable();
}

void StoryManager::OnDestroy() {
    // A duplicate holds no subscriptions, and resetting instance_ from it would cut off the
    // manager that is in use.
    if (instance_.get() != this) return;
    ClearCurrentStory();
    if (subscribed_) {
        EventHandler::MorningStarted.Unsubscribe(this, &StoryManager::CheckIfStoryEventHasMatch);
        EventHandler::AfterSceneLoadAndDataRestoredEvent.Unsubscribe(this, &StoryManager::CheckIfStoryEventHasMatch);
        EventHandler::OnDungeonGenerationFinished.Unsubscribe(this, &StoryManager::CheckIfStoryEventHasMatch);
    }
    instance_.reset();
}

std::string StoryManager::GetSaveKey() const {
    return std::string(SaveKeyPrefix) + iSaveableUniqueID;
}

SceneName StoryManager::SceneToResumeIn(SceneName current) {
    return SceneNameToString(current).find("Prologue") != std::string_view::npos ? current : SceneName::Scene1_Farm;
}

std::optional<engine::InvSerializationRecord> StoryManager::GetSaveData() {
    const SceneControllerManager* scenes = SceneControllerManager::Instance();
    SaveData data;
    data.sceneName = SceneToResumeIn(scenes ? scenes->CurrentScene() : SceneName::PrologueFlat);
    // Only finished stories are recorded, not the step a running one has reached, so an unfinished
    // story begins anew after loading.
    for (const auto& story : stories)
        if (story->finished) data.storyFinishedIDs.push_back(story->id);
    return engine::inv::Wrap(data);
}

void StoryManager::LoadData(const engine::InvSerializationRecord& payload) {
    // Done before the record is read, so flags from the game played before do not carry over even
    // when the record turns out unreadable.
    ResetStoriesState();
    SaveData data;
    const engine::inv::UnwrapResult read = engine::inv::Unwrap(payload, data);
    if (!read) {
        // Only a malformed record is logged. Any other failed read passes silently, and in both
        // cases the game starts in PrologueFlat with no story finished.
        if (read.status == engine::inv::UnwrapResult::Status::Malformed)
            engine::Log::Error("Loading the story record failed: " + read.error);
        SetSceneToLoad(SceneName::PrologueFlat);
        return;
    }
    // The scene arrives as a stored number, which may lie outside the enum; it is replaced before
    // it can reach the scene controller. The finished ids are still applied.
    if (!IsSceneNameMember(data.sceneName)) {
        engine::Log::Error("The story record names no scene (" + std::to_string(static_cast<int32_t>(data.sceneName)) +
                           "); the game starts in PrologueFlat");
        data.sceneName = SceneName::PrologueFlat;
    }
    for (const std::string& id : data.storyFinishedIDs) {
        // Ids that match no listed story are skipped without a message, and the next save leaves
        // them out because it is built from the list.
        const auto found =
            std::find_if(stories.begin(), stories.end(), [&](const std::unique_ptr<Story>& s) { return s->id == id; });
        if (found != stories.end()) (*found)->finished = true;
    }
    SetSceneToLoad(data.sceneName);
}

void StoryManager::SetSceneToLoad(SceneName scene) {
    if (SceneControllerManager* scenes = SceneControllerManager::Instance())
        scenes->SetSceneToLoad(scene);
    else
        engine::Log::Error("The story record was loaded before the SceneControllerManager exists; its scene is lost");
}

HOLLOWMERE_REGISTER_COMPONENT(StoryManager)

}  // namespace BrindleMark::Story
