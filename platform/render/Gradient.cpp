#include "platform/render/Gradient.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/Content.h"
#include "platform/engine/Log.h"

namespace engine {

namespace {

float Clamp01OrZero(float t) {
    return std::isfinite(t) ? Mathf::Clamp01(t) : 0.0f;
}

// The pair of keys around t, with the blend between them.
template <class Key>
struct Span {
    const Key* a;
    const Key* b;
    float f;
};

template <class Key>
Span<Key> Locate(const std::vector<Key>& keys, float t, GradientMode mode) {
    if (t <= keys.front().time) return {&keys.front(), &keys.front(), 0};
    if (t >= keys.back().time) return {&keys.back(), &keys.back(), 0};
    for (size_t i = 1; i < keys.size(); ++i) {
        if (t > keys[i].time) continue;
        const Key& a = keys[i - 1];
        const Key& b = keys[i];
        if (mode == GradientMode::Fixed) return {&b, &b, 0};
        const float span = b.time - a.time;
        return {&a, &b, span > 0 ? (t - a.time) / span : 1.0f};
    }
    return {&keys.back(), &keys.back(), 0};
}

}  // namespace

Gradient::Gradient(std::vector<GradientColorKey> colorKeys, std::vector<GradientAlphaKey> alphaKeys, GradientMode mode)
    : mode_(mode) {
    SetKeys(std::move(colorKeys), std::move(alphaKeys));
}

void Gradient::SetKeys(std::vector<GradientColorKey> colorKeys, std::vector<GradientAlphaKey> alphaKeys) {
    for (auto& k : colorKeys) k.time = Clamp01OrZero(k.time);
    for (auto& k : alphaKeys) k.time = Clamp01OrZero(k.time);
    std::stable_sort(colorKeys.begin(), colorKeys.end(), [](const auto& a, const auto& b) { return a.time < b.time; });
    std::stable_sort(alphaKeys.begin(), alphaKeys.end(), [](const auto& a, const auto& b) { return a.time < b.time; });
    colorKeys_ = std::move(colorKeys);
    alphaKeys_ = std::move(alphaKeys);
}

Gradient Gradient::FromConfig(const ConfigNode& node) {
    std::vector<GradientColorKey> colours;
    std::vector<GradientAlphaKey> alphas;
    for (const ConfigNode& k : node.List("colorKeys")) colours.push_back({k.Colour("color"), k.Float("time")});
    for (const ConfigNode& k : node.List("alphaKeys")) alphas.push_back({k.Float("alpha", 1), k.Float("time")});
    if (colours.size() > kMaxKeys || alphas.size() > kMaxKeys) {
        Log::Error("A gradient holds at most " + std::to_string(kMaxKeys) +
                   " colour and alpha keys; the rest are dropped");
        if (colours.size() > kMaxKeys) colours.resize(kMaxKeys);
        if (alphas.size() > kMaxKeys) alphas.resize(kMaxKeys);
    }
    const GradientMode mode = node.String("mode", "Blend") == "Fixed" ? GradientMode::Fixed : GradientMode::Blend;
    return Gradient(std::move(colours), std::move(alphas), mode);
}

Color Gradient::Evaluate(float time) const {
    const float t = Clamp01OrZero(time);
    Color out = Color::white();
    if (!colorKeys_.empty()) {
        const auto s = Locate(colorKeys_, t, mode_);
        const Color& a = s.a->color;
        const Color& b = s.b->color;
        out.r = a.r + (b.r - a.r) * s.f;
        out.g = a.g + (b.g - a.g) * s.f;
        out.b = a.b + (b.b - a.b) * s.f;
    }
    if (!alphaKeys_.empty()) {
        const auto s = Locate(alphaKeys_, t, mode_);
        out.a = s.a->alpha + (s.b->alpha - s.a->alpha) * s.f;
    }
    return out;
}

}  // namespace engine
