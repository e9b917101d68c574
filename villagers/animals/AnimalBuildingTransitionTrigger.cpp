/*
 * Passes an animal through a house door: when a collider tagged as an animal enters, the Animal
 * above it is told which side to go to.
 */
#include "villagers/animals/AnimalBuildingTransitionTrigger.h"

#include "core/constants/Tags.h"
#include "platform/engine/ConfigNode.h"
#include "platform/engine/Content.h"
#include "platform/engine/GameObject.h"
#include "platform/physics/Collider2D.h"
#include "villagers/animals/Animal.h"

void AnimalBuildingTransitionTrigger::Configure(const engine::ConfigNode& fields) {
    goOutOfBuilding = fields.Bool("goOutOfBuilding", goOutOfBuilding);
}

void AnimalBuildingTransitionTrigger::OnTriggerEnter2D(engine::Collider2D& other) {
    // The Animal is sought among the parents, so a child collider carrying the tag also counts.
    if (!other.CompareTag(std::string(BrindleMark::Tags::Animal))) return;
    if (Animal* animal = other.GetComponentInParent<Animal>()) animal->TransitionTo(goOutOfBuilding);
}

HOLLOWMERE_REGISTER_COMPONENT(AnimalBuildingTransitionTrigger)
