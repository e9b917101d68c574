#pragma once

#include <cstddef>
#include <vector>

namespace engine {

class ConfigNode;

struct Keyframe {
    float time = 0;
    float value = 0;
    float inTangent = 0;
    float outTangent = 0;
};

// A value over time through keyframes: cubic Hermite between neighbouring keys with the keys'
// tangents (an infinite tangent holds the left key's value up to the next key); before the
// first key and after the last the end values hold. Without keys it is 0.
class AnimationCurve {
public:
    static constexpr size_t kMaxKeys = 1024;

    AnimationCurve() = default;
    explicit AnimationCurve(std::vector<Keyframe> keys);

    static AnimationCurve Constant(float timeStart, float timeEnd, float value);
    static AnimationCurve Linear(float timeStart, float valueStart, float timeEnd, float valueEnd);
    static AnimationCurve EaseInOut(float timeStart, float valueStart, float timeEnd, float valueEnd);

    // {"keys": [{"time", "value", "inTangent", "outTangent"}]} or "keys": [[time, value], ...];
    // with "tangents": "linear" the tangents point at the neighbouring keys.
    static AnimationCurve FromConfig(const ConfigNode& node);

    // Keys are kept sorted by time; a key at the time of another replaces it.
    void SetKeys(std::vector<Keyframe> keys);
    const std::vector<Keyframe>& keys() const { return keys_; }
    size_t length() const { return keys_.size(); }
    // Sets every tangent to the slope towards the neighbouring keys.
    void MakeLinear();

    float Evaluate(float time) const;

private:
    std::vector<Keyframe> keys_;
};

}  // namespace engine
