#pragma once

#include "platform/engine/Math.h"

// Whoever deals a hit: where it comes from and how hard it pushes the target away.
class IHitter {
public:
    virtual ~IHitter() = default;
    virtual float GetKickbackPower() const = 0;
    virtual engine::Vector3 HitterPosition() const = 0;
};
