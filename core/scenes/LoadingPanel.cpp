#include "core/scenes/LoadingPanel.h"

#include "platform/engine/AsyncOperation.h"
#include "platform/engine/Content.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/SceneManager.h"

void LoadingPanel::Configure(const engine::ConfigNode& fields) {
    fields.Reference("loadingMainCamera", loadingMainCamera_);
    fields.Reference("loadingBar", loadingBar_);
}

void LoadingPanel::Awake() {
    if (!loadingBar_) loadingBar_ = GetComponentInChildren<engine::ui::Image>(true);
}

void LoadingPanel::LoadScene(const std::string& fromScene, const std::string& toScene) {
    StartRoutine(LoadSceneRoutine(fromScene, toScene));
}

void LoadingPanel::SetBar(float fill) {
    if (loadingBar_) loadingBar_->SetFillAmount(fill);
}

void LoadingPanel::ShowCamera(bool shown) {
    if (loadingMainCamera_) loadingMainCamera_->SetActive(shown);
}

engine::Routine LoadingPanel::LoadSceneRoutine(std::string fromScene, std::string toScene) {
    ShowCamera(false);
    if (auto unload = engine::SceneManager::UnloadSceneAsync(fromScene)) {
        while (!unload->isDone()) {
            SetBar(kUnloadShare * unload->progress());
            co_await engine::NextFrame{};
        }
    }
    ShowCamera(true);
    auto load = engine::SceneManager::LoadSceneAsync(toScene);
    if (!load) {
        engine::Log::Error("The loading screen could not load " + toScene);
        co_return;
    }
    while (!load->isDone()) {
        SetBar(kUnloadShare + (1.0f - kUnloadShare) * load->progress());
        co_await engine::NextFrame{};
    }
    SetBar(1);
    ShowCamera(false);
}

HOLLOWMERE_REGISTER_COMPONENT(LoadingPanel)
