#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"

namespace engine {
class Animator;
class Rigidbody2D;
class SpriteRenderer;
}  // namespace engine

namespace BrindleMark::NPC {

// A development aid: drives the pelican's body and animator from the raw arrow keys, faster and
// drawn on top while left Shift is held. Outside the villager machinery.
// Content: {"type": "PelicanTestNPCMovementScript", "runSpeed": 10}
class PelicanTestNPCMovementScript : public engine::Component {
public:
    engine::Ref<engine::Rigidbody2D> body;
    engine::Ref<engine::Animator> animator;
    engine::Ref<engine::SpriteRenderer> spriteRenderer;
    float horizontal = 0;
    float vertical = 0;
    bool shiftPressed = false;
    float runSpeed = 10;

    void Configure(const engine::ConfigNode& fields) override;
    void Start() override;
    void Update() override;
    void FixedUpdate() override;
};

}  // namespace BrindleMark::NPC
