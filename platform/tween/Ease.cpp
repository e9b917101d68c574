#include "platform/tween/Ease.h"

#include <cmath>

#include "platform/engine/Math.h"

namespace engine {

float EaseValue(Ease ease, float t) {
    if (t <= 0.0f) return 0.0f;
    if (t >= 1.0f) return 1.0f;
    switch (ease) {
        case Ease::OutElastic: {
            constexpr float period = 2.0f * Mathf::PI / 3.0f;
            return std::pow(2.0f, -10.0f * t) * std::sin((t * 10.0f - 0.75f) * period) + 1.0f;
        }
        case Ease::Linear:
            break;
    }
    return t;
}

}  // namespace engine
