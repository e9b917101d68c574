#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"

namespace BrindleMark::PlayerScripts {

// Keeps its object at the character's pivot, moved by an offset.
class PlayerFollow : public engine::Component {
public:
    // "offset" (3-vector).
    void Configure(const engine::ConfigNode& fields) override;
    void Update() override;

    engine::Vector3 offset;
};

}  // namespace BrindleMark::PlayerScripts
