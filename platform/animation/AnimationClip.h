#pragma once

#include <memory>
#include <string>
#include <vector>

namespace engine {

// A call that a clip makes at a moment of its playback: the receiving components of the
// animator's object are asked for the function by name.
struct AnimationEvent {
    float time = 0;
    std::string functionName;
    int intParameter = 0;
    float floatParameter = 0;
    std::string stringParameter;
};

// One clip. Clips are identities: a clip is loaded once and shared, and two clips are the same
// clip only when they are the same object, whatever their names say.
class AnimationClip {
public:
    AnimationClip(std::string name, float length, bool loop, std::vector<AnimationEvent> events);

    // "Sheet/Clip".
    const std::string& name() const { return name_; }
    // Seconds; never negative.
    float length() const { return length_; }
    bool isLooping() const { return loop_; }
    // In time order.
    const std::vector<AnimationEvent>& events() const { return events_; }

private:
    std::string name_;
    float length_;
    bool loop_;
    std::vector<AnimationEvent> events_;
};

using ClipRef = std::shared_ptr<const AnimationClip>;

// The clip sheets under "resources/Animations/":
//   {"clips": [{"name": "WalkDown", "length": 0.6, "loop": true,
//               "events": [{"time": 0.3, "function": "Step", "int": 0, "float": 0, "string": ""}]}]}
// A sheet is read again only when its text changes, so its clips keep their identity.
class AnimationClips {
public:
    // "Sheet/Clip"; null (logged) when either is missing. The empty path is no clip, silently.
    static ClipRef Find(const std::string& path);
};

}  // namespace engine
