#pragma once

#include <cstdint>
#include <string>

#include "core/utils/ITriggerListener.h"
#include "dungeon/enemies/IHittable.h"
#include "platform/animation/AnimationEventReceiver.h"
#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/engine/Routine.h"

namespace BrindleMark::Utils {
class TriggerSensor;
}

namespace BrindleMark::NPC::Enemies {

class BossSlimeTentaclesInstantiation;

// One tentacle of the slime boss: it hurts the player who touches it while its animation holds
// it up, takes no damage and goes back to its pool after the controller's life time.
class BossSlimeTentacle : public engine::Component,
                          public Utils::ITriggerListener,
                          public Dungeon::IHittable,
                          public engine::AnimationEventReceiver {
public:
    static constexpr float kFirstSoundBelow = 0.33f;
    static constexpr float kSecondSoundBelow = 0.66f;

    // Reference "tentacleTriggerSensor"; unnamed, the first sensor on this object or its children.
    // "riseState": the animator state that raises it, played from its start every time it goes out.
    void Configure(const engine::ConfigNode& fields) override;
    void Awake() override;

    // Every time the pool sends the tentacle out: its hurting area stays off until it has risen.
    void Initialise(BossSlimeTentaclesInstantiation& owner);
    // The clip events.
    void TentacleAppeared();
    void TentacleDisappearing();
    bool OnAnimationEvent(const engine::AnimationEvent& animationEvent) override;

    void OnSensorTriggerEnter2D(Utils::TriggerSensor& sensor, engine::Collider2D& collider) override;
    void OnSensorTriggerExit2D(Utils::TriggerSensor& sensor, engine::Collider2D& collider) override;

    // Sounds and takes nothing.
    int32_t GetHit(int32_t damage, IHitter* hitter) override;
    bool IsDead() const override { return false; }
    engine::GameObject& GetGameObject() override { return gameObject(); }

    engine::Ref<Utils::TriggerSensor> tentacleTriggerSensor;
    std::string riseState;

private:
    engine::Routine Life();

    float wfs = 0;
    engine::Ref<BossSlimeTentaclesInstantiation> controller;
};

}  // namespace BrindleMark::NPC::Enemies
