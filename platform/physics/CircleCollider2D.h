#pragma once

#include "platform/physics/Collider2D.h"

namespace engine {

// A circle whose radius grows with the larger of the transform's x and y scales.
class CircleCollider2D : public Collider2D {
public:
    float radius() const { return radius_; }
    void SetRadius(float radius);

    // Fields: those of Collider2D and "radius".
    void Configure(const ConfigNode& fields) override;

protected:
    ColliderGeometry LocalGeometry() const override;

private:
    float radius_ = 0.5f;
};

}  // namespace engine
