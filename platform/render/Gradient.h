#pragma once

#include <cstddef>
#include <vector>

#include "platform/engine/Math.h"

namespace engine {

class ConfigNode;

struct GradientColorKey {
    Color color;
    float time = 0;
};
struct GradientAlphaKey {
    float alpha = 1;
    float time = 0;
};

enum class GradientMode { Blend, Fixed };

// Colour over a fraction in [0, 1]: colour and alpha keys are interpolated separately. Before
// the first key and after the last one the end keys hold; Fixed mode holds each key's colour
// from the key before it up to its own time. Without keys it is opaque white.
class Gradient {
public:
    static constexpr size_t kMaxKeys = 8;

    Gradient() = default;
    Gradient(std::vector<GradientColorKey> colorKeys, std::vector<GradientAlphaKey> alphaKeys,
             GradientMode mode = GradientMode::Blend);

    // {"mode": "Blend" | "Fixed", "colorKeys": [{"time", "color": [r, g, b]}], "alphaKeys": [{"time", "alpha"}]}.
    // Keys past the eighth are dropped with a logged error.
    static Gradient FromConfig(const ConfigNode& node);

    // Keys are sorted by time; times are kept within [0, 1].
    void SetKeys(std::vector<GradientColorKey> colorKeys, std::vector<GradientAlphaKey> alphaKeys);
    const std::vector<GradientColorKey>& colorKeys() const { return colorKeys_; }
    const std::vector<GradientAlphaKey>& alphaKeys() const { return alphaKeys_; }
    GradientMode mode() const { return mode_; }
    void SetMode(GradientMode mode) { mode_ = mode; }

    Color Evaluate(float time) const;

private:
    std::vector<GradientColorKey> colorKeys_;
    std::vector<GradientAlphaKey> alphaKeys_;
    GradientMode mode_ = GradientMode::Blend;
};

}  // namespace engine
