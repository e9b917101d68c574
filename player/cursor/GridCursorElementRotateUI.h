#pragma once

#include <utility>

#include "core/scheduler/BaseSchedulerBehaviour.h"
#include "platform/engine/Object.h"

namespace engine {
class GameObject;
}

namespace BrindleMark::UI {

// The rotate hint beside the grid cursor: the gamepad's button or the keyboard's key, by the
// controller last used; nothing on phones, which have their own rotate button. Content fields
// (paths): "joystickButton", "keyboardButton".
class GridCursorElementRotateUI : public Scheduler::BaseSchedulerBehaviour {
public:
    void Configure(const engine::ConfigNode& fields) override;
    void Start() override {}
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    std::pair<int, int> GetFrequencyAndPhase() override { return {20, 53}; }
    void Run(float time) override;

    void UpdateHint();

    engine::Ref<engine::GameObject> joystickButton;
    engine::Ref<engine::GameObject> keyboardButton;
};

}  // namespace BrindleMark::UI
