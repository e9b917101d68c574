#include "platform/engine/Random.h"

#include <cmath>
#include <numbers>

#include "platform/engine/RunSeed.h"

namespace engine {
namespace {

struct State {
    uint32_t x = 123456789, y = 362436069, z = 521288629, w = 88675123;
    // The run seed's version this stream last started from; 0 before the first draw.
    uint64_t seedVersion = 0;
};

// Seeded as a linear congruential walk so nearby seeds give unrelated streams.
void Seed(State& s, uint32_t seed) {
    s.x = seed;
    s.y = s.x * 1812433253u + 1u;
    s.z = s.y * 1812433253u + 1u;
    s.w = s.z * 1812433253u + 1u;
    if ((s.x | s.y | s.z | s.w) == 0) s.w = 1;
}

// Unpinned, the stream keeps its fixed start; a pinned run seed starts it afresh from that seed.
State& S() {
    static State s;
    const uint64_t version = RunSeed::Version();
    if (s.seedVersion != version) {
        s.seedVersion = version;
        if (const auto seed = RunSeed::For("engine random")) Seed(s, static_cast<uint32_t>(*seed));
    }
    return s;
}

}  // namespace

void Random::InitState(uint32_t seed) {
    Seed(S(), seed);
}

uint32_t Random::Next() {
    State& s = S();
    const uint32_t t = s.x ^ (s.x << 11);
    s.x = s.y;
    s.y = s.z;
    s.z = s.w;
    s.w = s.w ^ (s.w >> 19) ^ t ^ (t >> 8);
    return s.w;
}

float Random::value() {
    // 23 bits over [0, 2^23 - 1], divided by 2^23 - 1, so both 0 and 1 can come up.
    return static_cast<float>(Next() & 0x7FFFFFu) / static_cast<float>(0x7FFFFFu);
}

float Random::Range(float min, float max) {
    return min + (max - min) * value();
}

int Random::Range(int min, int max) {
    if (max <= min) return min;
    const uint32_t span = static_cast<uint32_t>(max - min);
    return min + static_cast<int>(Next() % span);
}

Vector2 Random::insideUnitCircle() {
    const float radius = std::sqrt(value());
    const float angle = value() * 2.0f * std::numbers::pi_v<float>;
    return {radius * std::cos(angle), radius * std::sin(angle)};
}

}  // namespace engine
