/*
 * Sweeps beams round a centre beside the enemy while the animator's "isAttacking" flag holds. The
 * first attack event shows the beams and gives each a random angle; FixedUpdate then advances them
 * until the flag drops, and hides them through HandleAttackAnimationStop. The flag
 * movementNotStarted keeps the two halves paired: later attack events of the same strike do not
 * restart the sweep, and hiding happens once per sweep. UpdateSensor does all the placing, for the
 * first frame as well as for each physics step.
 */
#include "dungeon/enemies/EnemyAttackMeleeContinuousCircleMovementSensorController.h"

#include <cmath>
#include <numbers>
#include <string>

#include "core/audio/AudioManager.h"
#include "core/constants/Tags.h"
#include "core/utils/TriggerSensor.h"
#include "platform/animation/Animator.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/ConfigNode.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Random.h"
#include "platform/engine/Time.h"
#include "platform/render/LineRenderer.h"

namespace BrindleMark::NPC::Enemies {

namespace {

constexpr const char* kIsAttacking = "isAttacking";
constexpr const char* kDirection = "direction";
constexpr float kHighestStartAngle = 359.9f;
constexpr float kFullTurn = 360.0f;
constexpr float kPastAFullTurn = 0.1f;

// Switches the component's whole game object, so whatever else sits on that object is shown or
// hidden with it. A null component is skipped, which lets a beam go without any of its three
// parts.
void SetShown(engine::Component* component, bool shown) {
    if (component) component->gameObject().SetActive(shown);
}

}  // namespace

void EnemyAttackMeleeContinuousCircleMovementSensorController::Configure(const engine::ConfigNode& fields) {
    EnemyAttackSensorController::Configure(fields);
    const std::vector<engine::ConfigNode> entries = fields.List("movingSensors");
    // Starts from default entries, so a second Configure replaces the beams instead of adding to
    // them, and a missing "radius" or "rotationSpeed" falls back to the struct's 1.
    movingSensors.assign(entries.size(), {});
    for (size_t i = 0; i < entries.size(); ++i) {
        MovingTriggerSensor& moving = movingSensors[i];
        entries[i].Reference("sensor", moving.sensor);
        entries[i].Reference("sensorLine", moving.sensorLine);
        entries[i].Reference("line", moving.line);
        moving.radius = entries[i].Float("radius", moving.radius);
        moving.rotationSpeed = entries[i].Float("rotationSpeed", moving.rotationSpeed);
    }
    dirDownCenterOfCircle = fields.Vec2("dirDownCenterOfCircle");
    dirUpCenterOfCircle = fields.Vec2("dirUpCenterOfCircle");
    dirRightCenterOfCircle = fields.Vec2("dirRightCenterOfCircle");
    dirLeftCenterOfCircle = fields.Vec2("dirLeftCenterOfCircle");
    fields.Reference("botAnimator", botAnimator);
    // A missing name falls back to "None". An unknown one is logged and leaves soundOnImpact as it
    // was, None unless something set it before.
    const std::string sound = fields.String("soundOnImpact", "None");
    if (const auto parsed = TryParseSoundName(sound))
        soundOnImpact = *parsed;
    else
        engine::Log::Error("EnemyAttackMeleeContinuousCircleMovementSensorController: unknown sound '" + sound + "'");
}

void EnemyAttackMeleeContinuousCircleMovementSensorController::Awake() {
    EnemyAttackSensorController::Awake();
    if (!botAnimator) botAnimator = GetComponentInParent<engine::Animator>();
}

void EnemyAttackMeleeContinuousCircleMovementSensorController::Start() {
    EnemyAttackSensorController::Start();
    for (MovingTriggerSensor& moving : movingSensors) {
        // The sensor at the beam's end and the one along its line both get this controller and the
        // Player tag, so a touch on either reaches the same handler.
        if (moving.sensor) moving.sensor->Init(this, std::string(Tags::Player));
        if (moving.sensorLine) moving.sensorLine->Init(this, std::string(Tags::Player));
    }
}

bool EnemyAttackMeleeContinuousCircleMovementSensorController::Attacking() const {
    return botAnimator && botAnimator->GetBool(kIsAttacking);
}

void EnemyAttackMeleeContinuousCircleMovementSensorController::HandleAttackAnimationStart(Direction /*dir*/,
                                                                                          int32_t /*frame*/) {
    // A strike raises several attack events, but only the first may pick angles; without this
    // check every event would make the beams jump to a new random place.
    if (!movementNotStarted) return;
    for (MovingTriggerSensor& moving : movingSensors) {
        SetShown(moving.sensor.get(), true);
        SetShown(moving.sensorLine.get(), true);
        SetShown(moving.line.get(), true);
        moving.currentAngle = engine::Random::Range(0.0f, kHighestStartAngle);
        // A step of 0 places the beam at its starting angle without turning it, so it is not left
        // where the previous sweep ended until the next physics step.
        UpdateSensor(moving, 0);
    }
    movementNotStarted = false;
}

void EnemyAttackMeleeContinuousCircleMovementSensorController::FixedUpdate() {
    // The end of the sweep is found here by polling the flag, not by the clip's stop event. The
    // call is cheap while idle, because HandleAttackAnimationStop returns at once when no sweep is
    // running.
    if (!Attacking()) {
        HandleAttackAnimationStop();
        return;
    }
    const float step = engine::Time::fixedDeltaTime();
    for (MovingTriggerSensor& moving : movingSensors) UpdateSensor(moving, step);
}

void EnemyAttackMeleeContinuousCircleMovementSensorController::UpdateSensor(MovingTriggerSensor& moving, float step) {
    engine::Vector2 offset = dirLeftCenterOfCircle;
    // The facing is read again at every step, so the centre changes sides if the enemy turns
    // during the sweep. The values 2, 1 and -1 select right, up and down; anything else, or no
    // animator, keeps the left offset.
    switch (botAnimator ? botAnimator->GetInteger(kDirection) : 0) {
        case 2:
            offset = dirRightCenterOfCircle;
            break;
        case 1:
            offset = dirUpCenterOfCircle;
            break;
        case -1:
            offset = dirDownCenterOfCircle;
            break;
        default:
            break;
    }
    moving.startPos = {offset.x, offset.y, 0};
    float angle = moving.currentAngle + moving.rotationSpeed * step;
    if (angle > kFullTurn)
        angle = kPastAFullTurn;
    else if (angle < 0)
        angle = kHighestStartAngle;
    moving.currentAngle = angle;
    // Taken from the current position at each step, so the beam stays with a moving enemy.
    const engine::Vector3 centre = transform().position() + moving.startPos;
    if (moving.sensorLine) {
        moving.sensorLine->transform().SetPosition(centre);
        // The beam's end uses sine for x and cosine for y, so angle 0 points up and growing angles
        // turn clockwise, while a positive z rotation turns the other way; hence the minus sign.
        // At pi/2 with radius 2 the end lies 2 to the right of the centre and the line sensor is
        // turned to -90 degrees.
        moving.sensorLine->transform().SetEulerAngles({0, 0, -angle * 180.0f / std::numbers::pi_v<float>});
    }
    const engine::Vector3 end =
        centre + engine::Vector3{moving.radius * std::sin(angle), moving.radius * std::cos(angle), 0};
    if (engine::LineRenderer* line = moving.line.get()) {
        // Both end points are written below, so the line needs at least two positions before index
        // 1 is set.
        if (line->positionCount() < 2) line->SetPositionCount(2);
        line->SetPosition(0, centre);
        line->SetPosition(1, end);
    }
    if (moving.sensor) moving.sensor->transform().SetPosition(end);
}

void EnemyAttackMeleeContinuousCircleMovementSensorController::HandleAttackAnimationStop() {
    // A stop event that comes while "isAttacking" still holds is ignored, which keeps the beams
    // sweeping past the strike's last clip event.
    if (movementNotStarted || Attacking()) return;
    for (MovingTriggerSensor& moving : movingSensors) {
        SetShown(moving.sensor.get(), false);
        SetShown(moving.sensorLine.get(), false);
        SetShown(moving.line.get(), false);
    }
    // Arms the next attack event to show the beams again and pick new angles.
    movementNotStarted = true;
}

void EnemyAttackMeleeContinuousCircleMovementSensorController::DamageDone() {
    if (soundOnImpact == SoundName::None) return;
    if (AudioManager* audio = AudioManager::Instance()) audio->PlaySound(soundOnImpact);
}

HOLLOWMERE_REGISTER_COMPONENT(EnemyAttackMeleeContinuousCircleMovementSensorController)

}  // namespace BrindleMark::NPC::Enemies
