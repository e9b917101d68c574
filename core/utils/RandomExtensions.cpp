#include "core/utils/RandomExtensions.h"

#include <cmath>

#include "platform/engine/Random.h"

float RandomExtensions::RandomGaussian(float minValue, float maxValue) {
    float u = 0, v = 0, s = 0;
    do {
        u = 2.0f * engine::Random::value() - 1.0f;
        v = 2.0f * engine::Random::value() - 1.0f;
        s = u * u + v * v;
    } while (s >= 1.0f || s == 0.0f);
    const float mean = (minValue + maxValue) / 2.0f;
    const float deviation = (maxValue - mean) / 3.0f;
    const float value = mean + deviation * u * std::sqrt(-2.0f * std::log(s) / s);
    if (value < minValue) return minValue;
    if (value > maxValue) return maxValue;
    return value;
}
