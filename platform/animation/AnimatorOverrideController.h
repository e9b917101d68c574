#pragma once

#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "platform/animation/RuntimeAnimatorController.h"

namespace engine {

// Plays the states of another controller with some of its clips replaced. Made over an override
// controller, it starts from the clips that one has in effect and replaces those; it keeps only
// the graph and the clips in effect, not the controller it was made over, so stacking one over
// another any number of times costs no more than one.
class AnimatorOverrideController : public RuntimeAnimatorController {
public:
    using ClipPair = std::pair<ClipRef, ClipRef>;

    // A null controller gives an override controller that plays nothing.
    explicit AnimatorOverrideController(const std::shared_ptr<const RuntimeAnimatorController>& controller);

    const std::string& name() const override;
    std::shared_ptr<const AnimatorController> graph() const override { return graph_; }
    ClipRef ClipInEffect(const ClipRef& graphClip) const override;

    // One pair per clip the controller it was made over has in effect, in its order: that clip
    // and its replacement, or null when it is not replaced.
    std::vector<ClipPair> GetOverrides() const;
    // Replaces each pair's first clip by its second; a null second clip removes the replacement.
    // A first clip the underlying controller does not have in effect is ignored.
    void ApplyOverrides(const std::vector<ClipPair>& overrides);
    int overridesCount() const { return static_cast<int>(overrides_.size()); }

private:
    std::shared_ptr<const AnimatorController> graph_;
    // The clips in effect of the controller this was made over: per graph clip, and in order.
    std::map<const AnimationClip*, ClipRef> underlying_;
    std::vector<ClipRef> underlyingClips_;
    std::map<const AnimationClip*, ClipRef> overrides_;
};

}  // namespace engine
