#pragma once

#include <cstdint>

#include "platform/engine/Math.h"

namespace engine {

// The engine's uniform generator (xorshift128). Value and float ranges include both ends;
// integer ranges are [min, max).
class Random {
public:
    static void InitState(uint32_t seed);
    static float value();
    static float Range(float min, float max);
    static int Range(int min, int max);
    // A point spread evenly over the disc of radius 1 (its edge included), drawn from the same
    // stream: two draws, the square root of one for the radius, the other for the angle.
    static Vector2 insideUnitCircle();

private:
    static uint32_t Next();
};

}  // namespace engine
