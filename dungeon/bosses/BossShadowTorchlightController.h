#pragma once

#include <vector>

#include "core/utils/ITriggerListener.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/Routine.h"

namespace engine {
class Animator;
class CircleCollider2D;
}  // namespace engine

namespace BrindleMark::Utils {
class TriggerSensor;
}

namespace BrindleMark::NPC::Enemies {

// The torchlights of the shadow boss's room, one lit at a time: all dark for the first ten
// seconds, then a random one lit; the shadow walking into the light is scared, and the cycle
// starts again (the lit one burns three seconds more, then seven dark, then another).
class BossShadowTorchlightController : public engine::Component, public Utils::ITriggerListener {
public:
    static constexpr float keepLitAfterContact = 3.0f;
    static constexpr float darkBeforeNext = 7.0f;

    // Four lists of equal length, one entry per torchlight: "torchlightLight" (objects),
    // "torchlightTriggers" (circle colliders), "torchlightAnimators", "torchlightSensors".
    void Configure(const engine::ConfigNode& fields) override;
    void Start() override;
    void OnDestroy() override;

    void StopTorchlights();
    // One cycle: keepLitAfterContact, all dark, darkBeforeNext, then one torch of all lit.
    engine::Routine EnableRandomTorchlight();

    // The boss is the parent object of the collider that walked in; anything else is ignored.
    void OnSensorTriggerEnter2D(Utils::TriggerSensor& sensor, engine::Collider2D& collider) override;
    void OnSensorTriggerExit2D(Utils::TriggerSensor& sensor, engine::Collider2D& collider) override;

    // The indices of the torchlights lit now.
    std::vector<int> LitTorchlights() const;

    std::vector<engine::Ref<engine::GameObject>> torchlightLight;
    std::vector<engine::Ref<engine::CircleCollider2D>> torchlightTriggers;
    std::vector<engine::Ref<engine::Animator>> torchlightAnimators;
    std::vector<engine::Ref<Utils::TriggerSensor>> torchlightSensors;
};

}  // namespace BrindleMark::NPC::Enemies
