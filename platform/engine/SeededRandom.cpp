#include "platform/engine/SeededRandom.h"

#include <cstdlib>
#include <limits>

namespace engine {

SeededRandom::SeededRandom(int32_t seed) {
    const int32_t subtraction =
        seed == std::numeric_limits<int32_t>::min() ? std::numeric_limits<int32_t>::max() : std::abs(seed);
    int32_t mj = MSEED - subtraction;
    seedArray_[55] = mj;
    int32_t mk = 1;
    for (int i = 1; i < 55; ++i) {
        const int ii = (21 * i) % 55;
        seedArray_[ii] = mk;
        mk = mj - mk;
        if (mk < 0) mk += MBIG;
        mj = seedArray_[ii];
    }
    for (int k = 1; k < 5; ++k) {
        for (int i = 1; i < 56; ++i) {
            // Wraps like the original's unchecked arithmetic before the correction.
            seedArray_[i] = static_cast<int32_t>(static_cast<uint32_t>(seedArray_[i]) -
                                                 static_cast<uint32_t>(seedArray_[1 + (i + 30) % 55]));
            if (seedArray_[i] < 0) seedArray_[i] += MBIG;
        }
    }
}

int32_t SeededRandom::InternalSample() {
    int locINext = inext_;
    int locINextp = inextp_;
    if (++locINext >= 56) locINext = 1;
    if (++locINextp >= 56) locINextp = 1;
    int32_t retVal = seedArray_[locINext] - seedArray_[locINextp];
    if (retVal == MBIG) --retVal;
    if (retVal < 0) retVal += MBIG;
    seedArray_[locINext] = retVal;
    inext_ = locINext;
    inextp_ = locINextp;
    return retVal;
}

double SeededRandom::GetSampleForLargeRange() {
    int32_t result = InternalSample();
    if (InternalSample() % 2 == 0) result = -result;
    double d = result;
    d += (std::numeric_limits<int32_t>::max() - 1);
    d /= 2.0 * std::numeric_limits<int32_t>::max() - 1;
    return d;
}

int32_t SeededRandom::Next() {
    return InternalSample();
}

int32_t SeededRandom::Next(int32_t maxValue) {
    // .NET refuses a negative bound; a bound of 0 still uses up a draw.
    if (maxValue < 0) return 0;
    return static_cast<int32_t>(Sample() * maxValue);
}

int32_t SeededRandom::Next(int32_t minValue, int32_t maxValue) {
    // .NET refuses a reversed range; an empty one still uses up a draw.
    if (minValue > maxValue) return minValue;
    const int64_t range = static_cast<int64_t>(maxValue) - minValue;
    if (range <= std::numeric_limits<int32_t>::max())
        return static_cast<int32_t>(Sample() * static_cast<double>(range)) + minValue;
    return static_cast<int32_t>(static_cast<int64_t>(GetSampleForLargeRange() * static_cast<double>(range)) + minValue);
}

double SeededRandom::NextDouble() {
    return Sample();
}

}  // namespace engine
