#include "core/scenes/SceneSwitchAfterDelay.h"

#include "core/scenes/SceneControllerManager.h"
#include "platform/engine/Content.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"

void SceneSwitchAfterDelay::Configure(const engine::ConfigNode& fields) {
    const std::string name = fields.String("sceneName");
    if (const auto scene = TryParseSceneName(name)) {
        sceneName = *scene;
        configured_ = true;
    } else {
        engine::Log::Error("SceneSwitchAfterDelay on " + gameObject().name() + ": '" + name + "' is not a scene name");
    }
    spawnPosition = fields.Vec3("spawnPosition");
    delaySeconds = fields.Float("delaySeconds", delaySeconds);
}

void SceneSwitchAfterDelay::Start() {
    if (configured_) StartRoutine(SwitchLater());
}

engine::Routine SceneSwitchAfterDelay::SwitchLater() {
    auto idle = [] {
        const SceneControllerManager* scenes = SceneControllerManager::Instance();
        return scenes && !scenes->IsInTransition();
    };
    while (!idle()) co_await engine::NextFrame{};
    co_await engine::WaitForSeconds(delaySeconds);
    while (!idle()) co_await engine::NextFrame{};
    engine::Log::Info("Switching to " + std::string(SceneNameToString(sceneName)));
    SceneControllerManager::Instance()->FadeAndLoadScene(sceneName, spawnPosition);
}

HOLLOWMERE_REGISTER_COMPONENT(SceneSwitchAfterDelay)
