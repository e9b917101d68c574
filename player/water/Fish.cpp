/*
 * Moves a fish by steering an unseen Kinematic towards a target point and letting the visible
 * transform trail after it. Init() must run first, since FixedUpdate() does nothing until the
 * Kinematic and its steering exist. Two sensors report bobs: sight redirects the target, while
 * contact offers the fish to the bob. OnHook() halts the swimming until StopBitting() resumes it.
 * Leaving is one-way: the fish shrinks, then has its water empty the slot.
 */
#include "player/water/Fish.h"

#include <algorithm>
#include <cmath>

#include "core/audio/AudioManager.h"
#include "core/constants/Tags.h"
#include "core/steering/ArriveBehavior.h"
#include "core/steering/Kinematic.h"
#include "core/utils/TriggerSensor.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/ConfigNode.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/physics/Collider2D.h"
#include "platform/tween/Tweener.h"
#include "player/fishing/FishingBob.h"
#include "player/water/FishInfo.h"
#include "player/water/Water.h"

namespace BrindleMark::Water {

namespace {

constexpr float kDegrees = 57.29578f;

FishingBob* BobOf(engine::Collider2D& collider) {
    return collider.gameObject().GetComponent<FishingBob>();
}

}  // namespace

void Fish::TurnTowards(engine::Transform& transform, float targetDegrees, float fraction) {
    transform.SetRotation(
        engine::Quaternion::Slerp(transform.rotation(), engine::Quaternion::AboutZ(targetDegrees), fraction));
}

void Fish::Configure(const engine::ConfigNode& fields) {
    maxAcceleration = fields.Float("maxAcceleration", maxAcceleration);
    maxSpeed = fields.Float("maxSpeed", maxSpeed);
    fields.Reference("fishVisionSensor", fishVisionSensor);
    fields.Reference("fishBiteArea", fishBiteArea);
}

void Fish::Init(Water* area, int32_t slot, std::shared_ptr<const FishInfo> species) {
    water = area;
    indexInWater = slot;
    fishInfo = std::move(species);
    character = std::make_shared<Kinematic>();
    target = std::make_shared<Kinematic>();
    arriveBehavior = std::make_shared<ArriveBehavior>();
    arriveBehavior->character = character;
    arriveBehavior->target = target;
    arriveBehavior->maxAcceleration = maxAcceleration;
    arriveBehavior->maxSpeed = maxSpeed;
    arriveBehavior->targetRadius = 0;
    arriveBehavior->slowRadius = 0;
    arriveBehavior->timeToTarget = 0.1f;
    // Brings the angle into the range 0 to 360 degrees before converting to radians: -90 becomes
    // 270, then about 4.71.
    float angle = std::fmod(transform().eulerAngles().z, 360.0f);
    if (angle < 0) angle += 360;
    character->position = transform().position();
    character->orientation = angle / kDegrees;
    character->maxSpeed = maxSpeed;
    ChangeTargetPoint();
    const std::string bobTag(Tags::Bob);
    if (fishVisionSensor) fishVisionSensor->Init(this, bobTag);
    if (fishBiteArea) fishBiteArea->Init(this, bobTag);
    fishGoesAway = false;
    bite = false;
    transform().SetLocalScale({0.05f, 0.05f, 0.05f});
    engine::Tweener::Scale(transform(), {1, 1, 1}, 1);
}

const engine::Vector3& Fish::TargetPoint() const {
    static const engine::Vector3 none;
    return target ? target->position : none;
}

void Fish::ChangeTargetPoint() {
    if (!target) return;
    // Starting from the present target keeps it when there is no water or no spawn outline to draw
    // from.
    engine::Vector3 point = target->position;
    if (water) water->PointInArea(point);
    target->position = {point.x, point.y, 0};
}

void Fish::ChangeTargetPoint(const engine::Vector3& position) {
    if (target) target->position = position;
}

void Fish::MoveTo(const engine::Vector3& position, float fraction) {
    transform().SetPosition(engine::Vector3::Lerp(transform().position(), position, std::clamp(fraction, 0.0f, 1.0f)));
}

void Fish::FixedUpdate() {
    if (bite || fishGoesAway || !character || !arriveBehavior) return;
    const float step = engine::Time::fixedDeltaTime();
    character->Update(arriveBehavior->GetSteering(), step);
    // The time step serves as a fraction here: at 0.02 s the transform closes 2% of the remaining
    // gap, so it lags behind the simulated position.
    MoveTo(character->position, step);
    const engine::Vector3 v = character->velocity;
    // Zero rotation means facing up: velocity (0, 1) gives 90 - 90 = 0, and (1, 0) gives -90. At
    // rest there is no direction to take, so the heading stays.
    if (v.x != 0 || v.y != 0) TurnTowards(transform(), std::atan2(v.y, v.x) * kDegrees - 90, step);
    // Measured on the simulated position, not the visible one. A chasing fish keeps its target on
    // arrival and so waits at the bob.
    const bool arrived = std::fabs(character->position.x - target->position.x) < 0.01f &&
                         std::fabs(character->position.y - target->position.y) < 0.01f;
    if (arrived && !chasingBob && !bite) ChangeTargetPoint();
}

void Fish::StopBitting() {
    chasingBob = false;
    bite = false;
    if (character) {
        // Restarts the simulation at rest from where the fish is seen; otherwise the fish would be
        // drawn towards the old simulated place.
        character->position = transform().position();
        float angle = std::fmod(transform().eulerAngles().z, 360.0f);
        if (angle < 0) angle += 360;
        character->orientation = angle / kDegrees;
        character->velocity = {};
    }
    ChangeTargetPoint();
    timeoutBiting = true;
    // Drops an earlier timer so that the pause counts from the last call: with calls at 0 s and 6
    // s it ends at 16 s, not 10 s.
    if (timeoutRoutine_) StopRoutine(timeoutRoutine_);
    timeoutRoutine_ = StartRoutine(TimeoutBitingCr());
    if (AudioManager* audio = AudioManager::Instance()) audio->PlaySound(SoundName::FishOffTheHook);
}

engine::Routine Fish::TimeoutBitingCr() {
    engine::WaitForSeconds pause(kTimeoutAfterBiting);
    co_await pause;
    timeoutBiting = false;
}

float Fish::HowLongWillBeBiting() const {
    return fishInfo ? fishInfo->HowLongWillBeBiting() : 0;
}

// Draws a new length on each call, so one catch needs one call whose result is kept.
std::pair<const engine::InvItemDefinition*, float> Fish::GetFishCaught() const {
    if (!fishInfo) return {nullptr, 0};
    return {fishInfo->itemDefinition, fishInfo->GetRandomLength()};
}

void Fish::Dispose() {
    if (water) water->Dispose(indexInWater);
}

void Fish::FishGoesAway() {
    // A fish busy with a bob ignores the request, and a repeated request starts no second shrink.
    if (bite || chasingBob || fishGoesAway) return;
    fishGoesAway = true;
    engine::Ref<Fish> self = this;
    engine::Tweener::Scale(transform(), {0, 0, 0}, 1, engine::TweenOptions().OnComplete([self] {
        if (self) self->Dispose();
    }));
}

void Fish::OnSensorTriggerEnter2D(Utils::TriggerSensor& sensor, engine::Collider2D& collider) {
    if (fishGoesAway) return;
    FishingBob* bob = BobOf(collider);
    if (!bob || !bob->InWater() || timeoutBiting) return;
    // Only entering counts: a bob met during the timeout is not chased once the timeout ends,
    // unless it enters again.
    if (&sensor == fishVisionSensor.get()) {
        chasingBob = true;
        ChangeTargetPoint(bob->transform().position());
    }
    if (&sensor == fishBiteArea.get() && !bob->Fish()) bob->FishStartedBiting(this);
}

void Fish::OnSensorTriggerExit2D(Utils::TriggerSensor& sensor, engine::Collider2D& collider) {
    if (fishGoesAway) return;
    FishingBob* bob = BobOf(collider);
    // The target stays at the bob's place until the fish arrives there and FixedUpdate() picks a
    // new one.
    if (bob && bob->InWater() && &sensor == fishVisionSensor.get()) chasingBob = false;
}

HOLLOWMERE_REGISTER_COMPONENT(Fish)

}  // namespace BrindleMark::Water
