#include "platform/animation/AnimatorOverrideController.h"

#include <algorithm>

#include "platform/animation/AnimatorController.h"

namespace engine {

AnimatorOverrideController::AnimatorOverrideController(
    const std::shared_ptr<const RuntimeAnimatorController>& controller) {
    if (!controller || !controller->graph()) return;
    graph_ = controller->graph();
    for (const ClipRef& clip : graph_->GraphClips()) underlying_[clip.get()] = controller->ClipInEffect(clip);
    underlyingClips_ = controller->animationClips();
}

const std::string& AnimatorOverrideController::name() const {
    static const std::string none;
    return graph_ ? graph_->name() : none;
}

ClipRef AnimatorOverrideController::ClipInEffect(const ClipRef& graphClip) const {
    if (!graphClip) return nullptr;
    const auto under = underlying_.find(graphClip.get());
    const ClipRef& played = under == underlying_.end() ? graphClip : under->second;
    if (!played) return nullptr;
    const auto replaced = overrides_.find(played.get());
    return replaced == overrides_.end() ? played : replaced->second;
}

std::vector<AnimatorOverrideController::ClipPair> AnimatorOverrideController::GetOverrides() const {
    std::vector<ClipPair> pairs;
    pairs.reserve(underlyingClips_.size());
    for (const ClipRef& clip : underlyingClips_) {
        const auto replaced = overrides_.find(clip.get());
        pairs.emplace_back(clip, replaced == overrides_.end() ? nullptr : replaced->second);
    }
    return pairs;
}

void AnimatorOverrideController::ApplyOverrides(const std::vector<ClipPair>& overrides) {
    for (const ClipPair& pair : overrides) {
        const ClipRef& from = pair.first;
        const ClipRef& to = pair.second;
        if (!from) continue;
        const bool inEffect = std::any_of(underlyingClips_.begin(), underlyingClips_.end(),
                                          [&from](const ClipRef& c) { return c == from; });
        if (!inEffect) continue;
        if (to)
            overrides_[from.get()] = to;
        else
            overrides_.erase(from.get());
    }
}

}  // namespace engine
