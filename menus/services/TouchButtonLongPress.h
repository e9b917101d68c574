#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/engine/Routine.h"

namespace engine {
class TouchButton;
}  // namespace engine

namespace BrindleMark::UI {

// Reports short and long presses of a touch button in the log; nothing depends on it.
class TouchButtonLongPress : public engine::Component {
public:
    // "touchButton" (a path; its own object's button when absent), "longPressDuration".
    void Configure(const engine::ConfigNode& fields) override;
    void Start() override;
    void OnDestroy() override;

    engine::Ref<engine::TouchButton> touchButton;
    float longPressDuration = 1.0f;
    bool isPressing = false;

private:
    void OnButtonDown();
    void OnButtonUp();
    engine::Routine LongPressStep();

    engine::RoutineHandle scheduled_;
    int downId_ = 0, upId_ = 0;
};

}  // namespace BrindleMark::UI
