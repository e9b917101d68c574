#pragma once

#include "core/steering/ISteeringBody2D.h"
#include "platform/engine/Object.h"
#include "platform/physics/Rigidbody2D.h"

namespace BrindleMark {

// A character's rigidbody as the movement steps see it. Once the body is gone it stands at the
// origin and ignores moves.
class RigidbodySteeringBody : public ISteeringBody2D {
public:
    explicit RigidbodySteeringBody(engine::Rigidbody2D* body) : body_(body) {}

    engine::Vector2 GetPosition() const override { return body_ ? body_->position() : engine::Vector2{}; }
    void MovePosition(const engine::Vector2& position) override {
        if (body_) body_->MovePosition(position);
    }

private:
    engine::Ref<engine::Rigidbody2D> body_;
};

}  // namespace BrindleMark
