#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/engine/Object.h"
#include "platform/engine/Routine.h"

namespace engine {
class GameObject;
namespace ui {
class Image;
}
}  // namespace engine

class SaveLoadManager;

// The save indicator: shown fully for a moment after a save, then faded out in real time.
class SaveLoadUI : public engine::Component {
public:
    static constexpr float kFadeTime = 1.0f;
    static constexpr float kFreezeTime = 0.5f;

    void Configure(const engine::ConfigNode& fields) override;
    void Awake() override;
    void OnDestroy() override;

    engine::Routine FadeOutSmoothly(float time, float freezeTime);

private:
    void OnSavingEnded(bool isBackup);

    engine::Ref<engine::GameObject> saveLoadIconGO;
    engine::Ref<engine::ui::Image> saveLoadImage;
    engine::Color initialColor;
    engine::RoutineHandle fadeOutSmoothlyCr;
    engine::Ref<SaveLoadManager> saveLoadManager;
};

// Placed on the persistent objects of desktop builds; it has no behaviour of its own.
class QuickSaveOnDesktop : public engine::Component {};
