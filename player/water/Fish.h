#pragma once

#include <cstdint>
#include <memory>
#include <utility>

#include "core/utils/ITriggerListener.h"
#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/engine/Object.h"
#include "platform/engine/Routine.h"

namespace engine {
class InvItemDefinition;
class Transform;
}  // namespace engine
namespace BrindleMark {
class ArriveBehavior;
class Kinematic;
}  // namespace BrindleMark
namespace BrindleMark::Utils {
class TriggerSensor;
}

namespace BrindleMark::Water {

class FishInfo;
class Water;

// A fish swimming in its water area: it wanders, swims to a resting bob it sees, bites one in
// its bite area, and keeps away from bobs for a while after a bite ends.
class Fish : public engine::Component, public Utils::ITriggerListener {
public:
    static constexpr float kTimeoutAfterBiting = 10;

    // Turns about z towards the target angle by spherical interpolation (the shorter arc).
    static void TurnTowards(engine::Transform& transform, float targetDegrees, float fraction);

    // "maxAcceleration", "maxSpeed", "fishVisionSensor", "fishBiteArea".
    void Configure(const engine::ConfigNode& fields) override;
    void FixedUpdate() override;

    void Init(Water* area, int32_t slot, std::shared_ptr<const FishInfo> species);
    void MoveTo(const engine::Vector3& position, float fraction);
    void OnHook() { bite = true; }
    void StopBitting();
    float HowLongWillBeBiting() const;
    std::pair<const engine::InvItemDefinition*, float> GetFishCaught() const;
    void Dispose();
    void FishGoesAway();
    void ChangeTargetPoint();
    void ChangeTargetPoint(const engine::Vector3& position);

    void OnSensorTriggerEnter2D(Utils::TriggerSensor& sensor, engine::Collider2D& collider) override;
    void OnSensorTriggerExit2D(Utils::TriggerSensor& sensor, engine::Collider2D& collider) override;

    const FishInfo* Species() const { return fishInfo.get(); }
    int32_t IndexInWater() const { return indexInWater; }
    bool ChasingBob() const { return chasingBob; }
    bool Bite() const { return bite; }
    bool TimeoutBiting() const { return timeoutBiting; }
    bool GoesAway() const { return fishGoesAway; }
    const engine::Vector3& TargetPoint() const;

    float maxAcceleration = 2;
    float maxSpeed = 1;
    engine::Ref<Utils::TriggerSensor> fishVisionSensor;
    engine::Ref<Utils::TriggerSensor> fishBiteArea;

private:
    engine::Routine TimeoutBitingCr();

    std::shared_ptr<ArriveBehavior> arriveBehavior;
    std::shared_ptr<const FishInfo> fishInfo;
    engine::Ref<Water> water;
    int32_t indexInWater = -1;
    std::shared_ptr<Kinematic> character;
    std::shared_ptr<Kinematic> target;
    bool chasingBob = false;
    bool bite = false;
    bool timeoutBiting = false;
    bool fishGoesAway = false;
    engine::RoutineHandle timeoutRoutine_;
};

}  // namespace BrindleMark::Water
