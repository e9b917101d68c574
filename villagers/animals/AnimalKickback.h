#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/engine/Object.h"
#include "platform/engine/Routine.h"

namespace engine {
class Rigidbody2D;
}
class Animal;
class IHitter;

// Pushes a hit animal away from its hitter for 0.3 seconds of physics steps.
// Content fields: "rb" and "animal" (paths; else those of the same object).
class AnimalKickback : public engine::Component {
public:
    static constexpr float kDuration = 0.3f;

    engine::Ref<engine::Rigidbody2D> rb;
    engine::Ref<Animal> animal;
    engine::RoutineHandle kickbackCr;
    engine::WaitForFixedUpdate wffu;

    // Stops a running kick and starts a new one.
    void Run(IHitter* hitter);
    bool IsRunning() const { return kickbackCr.IsRunning(); }

    void Configure(const engine::ConfigNode& fields) override;
    void Awake() override;

private:
    engine::Routine KickingBackCr(engine::Vector3 kick);
};
