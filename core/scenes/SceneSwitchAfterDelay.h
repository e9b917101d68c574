#pragma once

#include "core/scenes/SceneName.h"
#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/engine/Routine.h"

// Switches to another scene a while after its own scene became playable: a stand-in for the
// doors of sample scenes and for scripted runs.
class SceneSwitchAfterDelay : public engine::Component {
public:
    // "sceneName" (a scene name), "spawnPosition" [x, y, z], "delaySeconds" (game time).
    void Configure(const engine::ConfigNode& fields) override;
    void Start() override;

private:
    engine::Routine SwitchLater();

    SceneName sceneName = SceneName::Scene1_Farm;
    engine::Vector3 spawnPosition{};
    float delaySeconds = 5;
    bool configured_ = false;
};
