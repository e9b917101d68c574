#pragma once

#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/engine/Routine.h"
#include "platform/ui/Image.h"

namespace engine {
class GameObject;
}

// The loading screen: unloads one scene and loads another, showing the progress on its bar,
// the unload as the first fifth of it.
class LoadingPanel : public engine::Component {
public:
    static constexpr float kUnloadShare = 0.2f;

    // "loadingMainCamera": the loading screen's own camera object; "loadingBar": the bar image
    // (else the first image among the children).
    void Configure(const engine::ConfigNode& fields) override;
    void Awake() override;

    void LoadScene(const std::string& fromScene, const std::string& toScene);

    engine::ui::Image* loadingBar() const { return loadingBar_.get(); }
    engine::GameObject* loadingMainCamera() const { return loadingMainCamera_.get(); }

private:
    engine::Routine LoadSceneRoutine(std::string fromScene, std::string toScene);
    void SetBar(float fill);
    void ShowCamera(bool shown);

    engine::Ref<engine::GameObject> loadingMainCamera_;
    engine::Ref<engine::ui::Image> loadingBar_;
};
