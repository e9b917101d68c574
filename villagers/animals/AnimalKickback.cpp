/*
 * Pushes the animal's rigidbody away from whoever hit it, with a force that fades out over the
 * kick. Run works out the push vector and starts the routine, which makes the body dynamic, moves
 * it once per physics step and makes it kinematic again. If the animal was walking, its facing is
 * then corrected, because the push has changed where it stands relative to its next cell.
 */
#include "villagers/animals/AnimalKickback.h"

#include "core/types/IHitter.h"
#include "platform/animation/Animator.h"
#include "platform/engine/ConfigNode.h"
#include "platform/engine/Content.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/physics/Rigidbody2D.h"
#include "player/cursor/CursorManager.h"
#include "villagers/animals/Animal.h"
#include "villagers/animals/AnimalWalkState.h"

void AnimalKickback::Configure(const engine::ConfigNode& fields) {
    fields.Reference("rb", rb);
    fields.Reference("animal", animal);
}

void AnimalKickback::Awake() {
    if (!rb) rb = GetComponent<engine::Rigidbody2D>();
    if (!animal) animal = GetComponent<Animal>();
}

void AnimalKickback::Run(IHitter* hitter) {
    // Two kicks must not move the body at once. A stopped routine does not reach its switch back
    // to kinematic; the new one does that at its end.
    if (kickbackCr.IsRunning()) StopRoutine(kickbackCr);
    engine::Vector3 kick{};
    if (hitter) {
        const engine::Vector3 from = hitter->HitterPosition();
        const engine::Vector3 to = transform().position();
        const engine::Vector3 away{to.x - from.x, to.y - from.y, 0};
        const float length = away.magnitude();
        // A missing hitter, or one on the same spot, leaves a zero kick: the routine still runs
        // but pushes nowhere.
        if (length > 1e-5f) kick = away * (hitter->GetKickbackPower() / length);
    }
    kickbackCr = StartRoutine(KickingBackCr(kick));
}

engine::Routine AnimalKickback::KickingBackCr(engine::Vector3 kick) {
    float elapsed = 0;
    if (engine::Rigidbody2D* body = rb.get()) body->SetBodyType(engine::RigidbodyType2D::Dynamic);
    // An animal whose health falls below 1 during the kick stops at once.
    while (animal && animal->health >= 1 && elapsed < kDuration) {
        const float step = engine::Time::fixedDeltaTime();
        elapsed += step;
        // The share shrinks as time passes: with steps of 0.02 seconds the first is 0.02 * (1 -
        // 0.02 / 0.3), about 0.0187, and at half the duration it is 0.01.
        const float share = step * (1 - elapsed / kDuration);
        if (engine::Rigidbody2D* body = rb.get())
            body->MovePosition(body->position() + engine::Vector2{kick.x, kick.y} * share);
        co_await wffu;
    }
    if (engine::Rigidbody2D* body = rb.get()) body->SetBodyType(engine::RigidbodyType2D::Kinematic);
    Animal* body = animal.get();
    const AnimalWalkState* walk = body ? body->walkState.get() : nullptr;
    if (body && walk && body->state() == walk && body->animator) {
        const engine::Vector3 at = transform().position();
        const engine::Vector3 next = Animal::GetWorldPosition(walk->npcNextGridPosition);
        body->animator->SetInteger("direction", static_cast<int>(BrindleMark::UI::CursorManager::GetDirection(
                                                    engine::Vector3{next.x - at.x, next.y - at.y, 0})));
    }
}

HOLLOWMERE_REGISTER_COMPONENT(AnimalKickback)
