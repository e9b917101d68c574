/*
 * Shows a farm animal as asleep until the sleeping hours end or its health runs out. Entering
 * switches on the animator's isSleeping flag and the particle object, and leaving switches both
 * off again, whichever state comes next. The particles are optional: without them just the
 * animation changes.
 */
#include "villagers/animals/AnimalSleepState.h"

#include "platform/animation/Animator.h"
#include "platform/engine/ConfigNode.h"
#include "platform/engine/Content.h"
#include "platform/engine/GameObject.h"
#include "villagers/animals/Animal.h"
#include "villagers/animals/AnimalDeathState.h"
#include "villagers/animals/AnimalIdleState.h"

void AnimalSleepState::Configure(const engine::ConfigNode& fields) {
    fields.Reference("sleepParticles", sleepParticles);
}

void AnimalSleepState::Init(Animal& /*animal*/) {}

void AnimalSleepState::OnEnter(Animal& animal) {
    if (engine::Animator* animator = animal.animator.get()) animator->SetBool("isSleeping", true);
    if (engine::GameObject* particles = sleepParticles.get()) particles->SetActive(true);
}

void AnimalSleepState::UpdateState(Animal& animal) {
    // Health comes before the clock, so an animal that dies at night goes to the death state, not
    // to idle.
    if (animal.CurrentHealth() <= 0) {
        animal.ChangeStateTo(animal.deathState.get());
        return;
    }
    if (!Animal::IsTimeToSleep()) animal.ChangeStateTo(animal.idleState.get());
}

void AnimalSleepState::OnExit(Animal& animal) {
    if (engine::Animator* animator = animal.animator.get()) animator->SetBool("isSleeping", false);
    if (engine::GameObject* particles = sleepParticles.get()) particles->SetActive(false);
}

HOLLOWMERE_REGISTER_COMPONENT(AnimalSleepState)
