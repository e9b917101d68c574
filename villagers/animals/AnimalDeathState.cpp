/*
 * Plays an animal's death: entering fires the animator trigger and notes the time, and updates
 * then wait for the delay to pass.
 */
#include "villagers/animals/AnimalDeathState.h"

#include "platform/animation/Animator.h"
#include "platform/engine/Content.h"
#include "platform/engine/Time.h"
#include "villagers/animals/Animal.h"

void AnimalDeathState::Init(Animal& /*animal*/) {}

void AnimalDeathState::OnEnter(Animal& animal) {
    if (engine::Animator* animator = animal.animator.get()) animator->SetTrigger("Death");
    lastTime = engine::Time::time();
}

void AnimalDeathState::UpdateState(Animal& animal) {
    // lastTime is set on entry, so the delay is measured afresh each time.
    if (engine::Time::time() - lastTime > CHANGE_STATE_AFTER) animal.SchedulerUnsubscribe();
}

void AnimalDeathState::OnExit(Animal& /*animal*/) {}

HOLLOWMERE_REGISTER_COMPONENT(AnimalDeathState)
