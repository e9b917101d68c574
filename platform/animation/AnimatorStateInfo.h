#pragma once

#include <string>
#include <string_view>

#include "platform/animation/AnimationClip.h"

namespace engine {

// Where a layer of an animator stands: its current state and how far it played.
struct AnimatorStateInfo {
    std::string name;
    int shortNameHash = 0;
    // Played time over the clip's length; beyond 1 for a looping clip that wrapped. 1 at once for
    // a state without a clip or with an empty one.
    float normalizedTime = 0;
    // Of the clip in effect; 0 without one.
    float length = 0;
    float speed = 1;
    bool loop = false;

    bool IsName(std::string_view stateName) const { return !name.empty() && name == stateName; }
};

// A clip that a layer plays now.
struct AnimatorClipInfo {
    ClipRef clip;
    float weight = 1;
};

}  // namespace engine
