#pragma once

#include <cstdint>

namespace engine {

// The engine's uniform generator (xorshift128). Value and float ranges include both ends;
// integer ranges are [min, max).
class Random {
public:
    static void InitState(uint32_t seed);
    static float value();
    static float Range(float min, float max);
    static int Range(int min, int max);

private:
    static uint32_t Next();
};

}  // namespace engine
