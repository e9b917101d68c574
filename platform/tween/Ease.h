#pragma once

namespace engine {

enum class Ease {
    Linear,
    OutElastic,  // overshoots the end value and settles on it
};

// The eased progress for a linear progress t in [0, 1]; 0 and 1 map to themselves.
float EaseValue(Ease ease, float t);

}  // namespace engine
