#pragma once

#include "platform/engine/Component.h"

namespace engine::ui {

// Fades and gates a whole subtree of interface elements at once.
class CanvasGroup : public Component {
public:
    void Configure(const ConfigNode& fields) override;

    float alpha() const { return alpha_; }
    // Kept within [0, 1].
    void SetAlpha(float alpha);
    bool interactable() const { return interactable_; }
    void SetInteractable(bool interactable) { interactable_ = interactable; }
    bool blocksRaycasts() const { return blocksRaycasts_; }
    void SetBlocksRaycasts(bool blocks) { blocksRaycasts_ = blocks; }
    bool ignoreParentGroups() const { return ignoreParentGroups_; }
    void SetIgnoreParentGroups(bool ignore) { ignoreParentGroups_ = ignore; }

    // Whether the groups on the object and its parents let its controls take input.
    static bool AllowsInteraction(const GameObject& object);
    // The product of the alphas of the groups on the object and its parents.
    static float EffectiveAlpha(const GameObject& object);

private:
    float alpha_ = 1;
    bool interactable_ = true;
    bool blocksRaycasts_ = true;
    bool ignoreParentGroups_ = false;
};

}  // namespace engine::ui
