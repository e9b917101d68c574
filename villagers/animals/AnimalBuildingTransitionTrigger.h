#pragma once

#include "platform/engine/Component.h"

// A trigger zone at an animal house's door: the zone inside the interior at the animal exit
// (goOutOfBuilding true) or the one outdoors in front of the animal door (false). An animal's
// collider entering it asks its body to pass the door. Content field: "goOutOfBuilding".
class AnimalBuildingTransitionTrigger : public engine::Component {
public:
    bool goOutOfBuilding = false;

    void Configure(const engine::ConfigNode& fields) override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;
};
