#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/animation/AnimationClip.h"

namespace engine {

class AnimatorController;

// What an animator plays: a graph of states, with the clips that are in effect for them.
class RuntimeAnimatorController {
public:
    virtual ~RuntimeAnimatorController() = default;

    virtual const std::string& name() const = 0;
    // The graph that plays; an override controller plays its graph's states with other clips.
    virtual std::shared_ptr<const AnimatorController> graph() const = 0;
    // The clip that plays for a clip of the graph's states.
    virtual ClipRef ClipInEffect(const ClipRef& graphClip) const = 0;

    // The clips in effect, each once, in the order of the graph's states.
    std::vector<ClipRef> animationClips() const;
};

}  // namespace engine
