#pragma once

#include <array>
#include <cstdint>

namespace engine {

// The seeded generator of .NET's runtime library (System.Random with a seed): Knuth's
// subtractive method with the seed constant 161803398. The same seed gives the same draws as
// .NET's and Mono's, value for value, so that data derived from a stored seed stays the same.
class SeededRandom {
public:
    explicit SeededRandom(int32_t seed);

    // [0, int32 max).
    int32_t Next();
    // [0, maxValue); 0 for a maxValue below 1 (a negative one, which .NET refuses, draws nothing).
    int32_t Next(int32_t maxValue);
    // [minValue, maxValue); minValue when the range is empty or reversed (reversed, which .NET
    // refuses, draws nothing).
    int32_t Next(int32_t minValue, int32_t maxValue);
    // [0, 1).
    double NextDouble();

private:
    static constexpr int32_t MBIG = 2147483647;
    static constexpr int32_t MSEED = 161803398;

    int32_t InternalSample();
    double Sample() { return InternalSample() * (1.0 / MBIG); }
    double GetSampleForLargeRange();

    std::array<int32_t, 56> seedArray_{};
    int inext_ = 0;
    int inextp_ = 21;
};

}  // namespace engine
