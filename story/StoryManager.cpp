#include "story/StoryManager.h"

#include "core/scenes/SceneControllerManager.h"
#include "core/utils/DontDestroyOnLoadManager.h"
#include "platform/engine/Content.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"

namespace BrindleMark::Story {

void StoryManager::Awake() {
    if (instance_ && instance_.get() != this) {
        engine::Destroy(&gameObject());
        return;
    }
    instance_ = this;
    Utils::DontDestroyOnLoadManager::DontDestroyOnLoad(&gameObject());
    PersistentSceneBasicSaver::Awake();
}

void StoryManager::OnEnable() {
    // A second manager goes at the end of the frame; it must not be saved meanwhile.
    if (instance_.get() == this) PersistentSceneBasicSaver::OnEnable();
}

void StoryManager::OnDestroy() {
    if (instance_.get() == this) instance_.reset();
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
    return engine::inv::Wrap(data);
}

void StoryManager::LoadData(const engine::InvSerializationRecord& payload) {
    SaveData data;
    const engine::inv::UnwrapResult read = engine::inv::Unwrap(payload, data);
    if (!read) {
        if (read.status == engine::inv::UnwrapResult::Status::Malformed)
            engine::Log::Error("Loading the story record failed: " + read.error);
        SetSceneToLoad(SceneName::PrologueFlat);
        return;
    }
    if (!IsSceneNameMember(data.sceneName)) {
        engine::Log::Error("The story record names no scene (" + std::to_string(static_cast<int32_t>(data.sceneName)) +
                           "); the game starts in PrologueFlat");
        data.sceneName = SceneName::PrologueFlat;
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
