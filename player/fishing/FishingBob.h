#pragma once

#include "core/events/Event.h"
#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/engine/Object.h"
#include "platform/engine/Routine.h"

class FishingHandler;
namespace engine {
class Animator;
class Collider2D;
class LineRenderer;
class Rigidbody2D;
}  // namespace engine
namespace BrindleMark::Water {
class Fish;
}

// The float: thrown as a physics body, brought to rest where its flight ends, and bitten by
// a fish that reaches it while it rests.
class FishingBob : public engine::Component {
public:
    // "bobRB", "bobCollider", "animator", "line" (default: on this object), "exclamationMark".
    void Configure(const engine::ConfigNode& fields) override;
    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void Update() override;
    void FixedUpdate() override;

    void Init(FishingHandler* handler);
    void ApplyForce(engine::Vector2 force);
    void Stop();
    void FishStartedBiting(BrindleMark::Water::Fish* biter);
    void FishStoppedBiting(BrindleMark::Water::Fish* biter);
    void SetVibration(float level, float duration);
    void StopVibration();

    BrindleMark::Water::Fish* Fish() const { return fish.get(); }
    bool InWater() const { return inWater; }
    void SetInWater(bool value) { inWater = value; }
    bool FishOnHook() const { return onHook; }
    void SetFishOnHook(bool value) { onHook = value; }
    bool HasStartedBiting() const { return hasStartedBiting; }
    float TimeBiting() const { return timeBiting; }
    // Whether the bob touches the water layer or lies over it.
    bool TouchesWater() const;
    engine::Rigidbody2D* Body() const { return bobRB.get(); }

    engine::Ref<engine::Rigidbody2D> bobRB;
    engine::Ref<engine::Collider2D> bobCollider;
    engine::Ref<engine::Animator> animator;
    // The fishing line's renderer, carried by the bob.
    engine::Ref<engine::LineRenderer> line;
    engine::Ref<engine::GameObject> exclamationMark;

    Event<> OnFishOnHook;
    Event<float> OnFishStartBiting;

private:
    void CheckWhenBobInWater();
    bool IsReeling() const;
    void ExclamationMarkOnFishStartBiting(float duration);
    void ExclamationMarkOnFishOnHook();
    engine::Routine ExclamationMarkDisabling(float duration);
    void TowFish(float step);

    engine::Ref<FishingHandler> fishingHandler;
    engine::Ref<BrindleMark::Water::Fish> fish;
    bool inWater = false;
    bool hasStartedBiting = false;
    bool onHook = false;
    float timeBiting = 0;
    float currentTimeBiting = 0;
    engine::Vector3 lastPosition;
    engine::Vector3 lastDir;
    engine::RoutineHandle cr_exclamationMarkDisabling;
    bool watchingForWater_ = false;
    bool subscribed_ = false;
};
