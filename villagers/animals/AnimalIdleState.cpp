/*
 * Keeps the animal idle for a random wait, then hands it to the walk state. OnEnter draws the wait
 * and stamps the time, and UpdateState compares the two on each call, also changing to death or
 * sleep when those apply.
 */
#include "villagers/animals/AnimalIdleState.h"

#include "platform/animation/Animator.h"
#include "platform/engine/Content.h"
#include "platform/engine/Random.h"
#include "platform/engine/Time.h"
#include "villagers/animals/Animal.h"
#include "villagers/animals/AnimalDeathState.h"
#include "villagers/animals/AnimalSleepState.h"
#include "villagers/animals/AnimalWalkState.h"

void AnimalIdleState::Init(Animal& /*animal*/) {}

void AnimalIdleState::OnEnter(Animal& animal) {
    if (engine::Animator* animator = animal.animator.get()) {
        animator->SetTrigger("idle");
        animator->SetInteger("direction", engine::Random::Range(-2, 3));
        animator->SetInteger("random", engine::Random::Range(0, 2));
    }
    changeStateAfter = engine::Random::Range(MIN_CHANGE_STATE_AFTER, MAX_CHANGE_STATE_AFTER);
    lastTime = engine::Time::time();
}

// Each test runs even after an earlier one changed the state, as the body's states are
// written; the later change wins.
void AnimalIdleState::UpdateState(Animal& animal) {
    if (animal.CurrentHealth() <= 0) animal.ChangeStateTo(animal.deathState.get());
    if (Animal::IsTimeToSleep()) animal.ChangeStateTo(animal.sleepState.get());
    // A wait of 4.2 drawn at time 100 ends at the first update after 104.2.
    if (engine::Time::time() - lastTime > changeStateAfter) {
        animal.ChangeStateTo(animal.walkState.get());
        lastTime = engine::Time::time();
    }
}

void AnimalIdleState::OnExit(Animal& /*animal*/) {}

HOLLOWMERE_REGISTER_COMPONENT(AnimalIdleState)
