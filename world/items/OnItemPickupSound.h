#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"

namespace engine {
class InvItemPickup;
}

// Plays the pickup sound whenever the item object's pickup takes something.
class OnItemPickupSound : public engine::Component {
public:
    void Awake() override;
    void OnDestroy() override;

private:
    engine::Ref<engine::InvItemPickup> itemPickup_;
    int subscription_ = 0;
};
