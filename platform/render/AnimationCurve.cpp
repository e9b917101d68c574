#include "platform/render/AnimationCurve.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>

#include "platform/engine/Content.h"
#include "platform/engine/Log.h"

namespace engine {

namespace {

float Finite(float v) {
    return std::isfinite(v) ? v : 0.0f;
}

Keyframe ReadKey(const ConfigNode& k) {
    const auto& raw = k.Raw();
    if (raw.is_array()) {
        Keyframe key;
        if (raw.size() > 0 && raw[0].is_number()) key.time = raw[0].get<float>();
        if (raw.size() > 1 && raw[1].is_number()) key.value = raw[1].get<float>();
        return key;
    }
    Keyframe key{k.Float("time"), k.Float("value"), k.Float("inTangent"), k.Float("outTangent")};
    // "stepped" tangents hold the key's value up to the next key.
    if (k.String("inTangent") == "stepped") key.inTangent = std::numeric_limits<float>::infinity();
    if (k.String("outTangent") == "stepped") key.outTangent = std::numeric_limits<float>::infinity();
    return key;
}

}  // namespace

AnimationCurve::AnimationCurve(std::vector<Keyframe> keys) {
    SetKeys(std::move(keys));
}

AnimationCurve AnimationCurve::Constant(float timeStart, float timeEnd, float value) {
    return AnimationCurve({{timeStart, value, 0, 0}, {timeEnd, value, 0, 0}});
}

AnimationCurve AnimationCurve::Linear(float timeStart, float valueStart, float timeEnd, float valueEnd) {
    const float span = timeEnd - timeStart;
    const float slope = span != 0 ? (valueEnd - valueStart) / span : 0;
    return AnimationCurve({{timeStart, valueStart, 0, slope}, {timeEnd, valueEnd, slope, 0}});
}

AnimationCurve AnimationCurve::EaseInOut(float timeStart, float valueStart, float timeEnd, float valueEnd) {
    return AnimationCurve({{timeStart, valueStart, 0, 0}, {timeEnd, valueEnd, 0, 0}});
}

AnimationCurve AnimationCurve::FromConfig(const ConfigNode& node) {
    std::vector<Keyframe> keys;
    for (const ConfigNode& k : node.List("keys")) {
        if (keys.size() == kMaxKeys) {
            Log::Error("A curve holds at most " + std::to_string(kMaxKeys) + " keys; the rest are dropped");
            break;
        }
        keys.push_back(ReadKey(k));
    }
    AnimationCurve curve(std::move(keys));
    if (node.String("tangents") == "linear") curve.MakeLinear();
    return curve;
}

void AnimationCurve::SetKeys(std::vector<Keyframe> keys) {
    for (Keyframe& k : keys) {
        k.time = Finite(k.time);
        k.value = Finite(k.value);
        if (std::isnan(k.inTangent)) k.inTangent = 0;
        if (std::isnan(k.outTangent)) k.outTangent = 0;
    }
    std::stable_sort(keys.begin(), keys.end(), [](const Keyframe& a, const Keyframe& b) { return a.time < b.time; });
    keys_.clear();
    for (const Keyframe& k : keys) {
        if (!keys_.empty() && keys_.back().time == k.time)
            keys_.back() = k;
        else
            keys_.push_back(k);
    }
}

void AnimationCurve::MakeLinear() {
    for (size_t i = 0; i < keys_.size(); ++i) {
        if (i > 0) {
            const float span = keys_[i].time - keys_[i - 1].time;
            keys_[i].inTangent = (keys_[i].value - keys_[i - 1].value) / span;
        }
        if (i + 1 < keys_.size()) {
            const float span = keys_[i + 1].time - keys_[i].time;
            keys_[i].outTangent = (keys_[i + 1].value - keys_[i].value) / span;
        }
    }
}

float AnimationCurve::Evaluate(float time) const {
    if (keys_.empty()) return 0;
    if (!std::isfinite(time)) time = 0;
    if (time <= keys_.front().time) return keys_.front().value;
    if (time >= keys_.back().time) return keys_.back().value;
    const auto next =
        std::upper_bound(keys_.begin(), keys_.end(), time, [](float t, const Keyframe& k) { return t < k.time; });
    const Keyframe& a = *(next - 1);
    const Keyframe& b = *next;
    if (std::isinf(a.outTangent) || std::isinf(b.inTangent)) return a.value;
    const float dt = b.time - a.time;
    const float t = (time - a.time) / dt;
    const float t2 = t * t;
    const float t3 = t2 * t;
    const float m0 = a.outTangent * dt;
    const float m1 = b.inTangent * dt;
    return (2 * t3 - 3 * t2 + 1) * a.value + (t3 - 2 * t2 + t) * m0 + (t3 - t2) * m1 + (-2 * t3 + 3 * t2) * b.value;
}

}  // namespace engine
