#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"

namespace engine {
class GameObject;
}

namespace BrindleMark {

// Shows the sleep screen while the night passes.
//
// Content field: "sleepingScreen" (a path).
class SleepingUI : public engine::Component {
public:
    void Configure(const engine::ConfigNode& fields) override;
    void Start() override;
    void OnDestroy() override;

    void EnableSleepingScreen();
    void DisableSleepingScreen();

private:
    engine::Ref<engine::GameObject> sleepingScreen;
    bool subscribed_ = false;
};

}  // namespace BrindleMark
