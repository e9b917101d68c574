/*
 * Passes hits, death checks and the hit object on to the animal, which Awake looks up through the
 * parents when the configured reference is empty.
 */
#include "villagers/animals/AnimalHitable.h"

#include "platform/engine/ConfigNode.h"
#include "platform/engine/Content.h"
#include "platform/engine/GameObject.h"
#include "villagers/animals/Animal.h"

void AnimalHitable::Configure(const engine::ConfigNode& fields) {
    fields.Reference("animal", animal);
}

void AnimalHitable::Awake() {
    if (!animal) animal = GetComponentInParent<Animal>();
}

int32_t AnimalHitable::GetHit(int32_t damage, IHitter* hitter) {
    return animal ? animal->GetHit(damage, hitter) : 0;
}

// Without an animal it counts as dead, in line with the 0 that GetHit returns.
bool AnimalHitable::IsDead() const {
    return !animal || animal->IsDead();
}

engine::GameObject& AnimalHitable::GetGameObject() {
    return animal ? animal->gameObject() : gameObject();
}

HOLLOWMERE_REGISTER_COMPONENT(AnimalHitable)
