/*
 * Rocks an object's first child in small steps when the player enters or leaves its trigger. Both
 * trigger handlers pick a direction and pass it to StartSway, which starts the Sway routine. While
 * isAnimating_ is set they ignore further contacts, until the routine ends or OnDisable cuts it
 * short.
 */
#include "world/items/ItemNudge.h"

#include <string>

#include "core/constants/Tags.h"
#include "platform/engine/Content.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/physics/Collider2D.h"

namespace {

bool IsPlayer(const engine::Collider2D& other) {
    return other.gameObject().CompareTag(std::string(BrindleMark::Tags::Player));
}

}  // namespace

void ItemNudge::OnTriggerEnter2D(engine::Collider2D& other) {
    if (isAnimating_ || !IsPlayer(other)) return;
    StartSway(other.transform().position().x > transform().position().x);
}

void ItemNudge::OnTriggerExit2D(engine::Collider2D& other) {
    if (isAnimating_ || !IsPlayer(other)) return;
    // The comparison is the reverse of the one on entry: with the plant at x 4, a player at x 5
    // starts it counterclockwise when entering and clockwise when leaving.
    StartSway(transform().position().x > other.transform().position().x);
}

void ItemNudge::StartSway(bool counterClockwise) {
    if (gameObject().childCount() == 0) {
        engine::Log::Warning("ItemNudge on " + gameObject().name() + " has no child to sway");
        return;
    }
    if (!gameObject().activeInHierarchy()) return;
    StartRoutine(Sway(counterClockwise ? 1.0f : -1.0f));
}

void ItemNudge::Step(float degrees) {
    // Checked again on every step, because the child may have been removed during a pause.
    if (gameObject().childCount() == 0) return;
    engine::Transform& child = gameObject().GetChild(0)->transform();
    engine::Vector3 angles = child.localEulerAngles();
    angles.z += degrees;
    child.SetLocalEulerAngles(angles);
}

engine::Routine ItemNudge::Sway(float direction) {
    isAnimating_ = true;
    // Kept so that OnDisable can restore the angles if the routine never reaches its last step.
    startAngles_ = gameObject().GetChild(0)->transform().localEulerAngles();
    // With direction 1 and 2 degrees a step, the child climbs to +8, swings down to -2 and ends at
    // 0, relative to its starting angle.
    for (int i = 0; i < 4; ++i) {
        Step(direction * kStepDegrees);
        co_await pause;
    }
    for (int i = 0; i < 5; ++i) {
        Step(-direction * kStepDegrees);
        co_await pause;
    }
    Step(direction * kStepDegrees);
    co_await pause;
    isAnimating_ = false;
}

void ItemNudge::OnDisable() {
    // Deactivation ends the routine halfway: put the plant upright again, or it would stay
    // tilted and never sway again.
    if (!isAnimating_) return;
    isAnimating_ = false;
    if (gameObject().childCount() > 0) gameObject().GetChild(0)->transform().SetLocalEulerAngles(startAngles_);
}

HOLLOWMERE_REGISTER_COMPONENT(ItemNudge)
