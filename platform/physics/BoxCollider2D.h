#pragma once

#include "platform/physics/Collider2D.h"

namespace engine {

class BoxCollider2D : public Collider2D {
public:
    Vector2 size() const { return size_; }
    void SetSize(Vector2 size);

    // Fields: those of Collider2D and "size".
    void Configure(const ConfigNode& fields) override;

protected:
    ColliderGeometry LocalGeometry() const override;

private:
    Vector2 size_{1, 1};
};

}  // namespace engine
