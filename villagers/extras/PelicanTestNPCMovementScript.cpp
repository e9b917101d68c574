/*
 * Splits input from movement: Update samples the axes and Shift every frame into fields, and
 * FixedUpdate turns the latest values into velocity, animator values and sorting order. A
 * component missing from the object is skipped there.
 */
#include "villagers/extras/PelicanTestNPCMovementScript.h"

#include "platform/animation/Animator.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/ConfigNode.h"
#include "platform/input/InputMapper.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/render/SpriteRenderer.h"

namespace BrindleMark::NPC {

HOLLOWMERE_REGISTER_COMPONENT(PelicanTestNPCMovementScript)

namespace {
// The keyboard's own axes and key, outside the game's control maps.
constexpr const char* kHorizontal = "Horizontal";
constexpr const char* kVertical = "Vertical";
constexpr const char* kLeftShift = "Left Shift";
constexpr int kOnTopSortingOrder = 1000;
}  // namespace

void PelicanTestNPCMovementScript::Configure(const engine::ConfigNode& fields) {
    // The current value is passed as the fallback, so content without the field keeps 10.
    runSpeed = fields.Float("runSpeed", runSpeed);
}

void PelicanTestNPCMovementScript::Start() {
    body = GetComponent<engine::Rigidbody2D>();
    animator = GetComponent<engine::Animator>();
    spriteRenderer = GetComponent<engine::SpriteRenderer>();
}

void PelicanTestNPCMovementScript::Update() {
    const engine::InputMapper& input = engine::InputMapper::Get();
    horizontal = input.GetAxis(kHorizontal);
    vertical = input.GetAxis(kVertical);
    shiftPressed = input.GetButton(kLeftShift);
}

void PelicanTestNPCMovementScript::FixedUpdate() {
    // With runSpeed 10, an axis pair of (1, 0) gives a velocity of (10, 0), or (20, 0) with Shift
    // held; "speed" then receives its length, 10 or 20.
    const engine::Vector2 velocity = engine::Vector2{horizontal, vertical} * (runSpeed * (shiftPressed ? 2.0f : 1.0f));
    if (auto* rigidbody = body.get()) rigidbody->SetVelocity(velocity);
    if (auto* bodyAnimator = animator.get()) {
        bodyAnimator->SetBool("isFast", shiftPressed);
        bodyAnimator->SetFloat("speed", velocity.magnitude());
    }
    // Rewritten on each physics step, so releasing Shift returns the order to 0.
    if (auto* sprite = spriteRenderer.get()) sprite->SetSortingOrder(shiftPressed ? kOnTopSortingOrder : 0);
}

}  // namespace BrindleMark::NPC
