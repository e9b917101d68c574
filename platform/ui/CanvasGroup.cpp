#include "platform/ui/CanvasGroup.h"

#include "platform/engine/Content.h"
#include "platform/engine/GameObject.h"

namespace engine::ui {

void CanvasGroup::Configure(const ConfigNode& fields) {
    SetAlpha(fields.Float("alpha", 1));
    interactable_ = fields.Bool("interactable", true);
    blocksRaycasts_ = fields.Bool("blocksRaycasts", true);
    ignoreParentGroups_ = fields.Bool("ignoreParentGroups", false);
}

void CanvasGroup::SetAlpha(float alpha) {
    alpha_ = Mathf::Clamp01(alpha);
}

bool CanvasGroup::AllowsInteraction(const GameObject& object) {
    for (const GameObject* o = &object; o; o = o->parent()) {
        for (const CanvasGroup* g : o->GetComponents<CanvasGroup>()) {
            if (!g->IsAlive() || !g->isActiveAndEnabled()) continue;
            if (!g->interactable_) return false;
            if (g->ignoreParentGroups_) return true;
        }
    }
    return true;
}

float CanvasGroup::EffectiveAlpha(const GameObject& object) {
    float a = 1;
    for (const GameObject* o = &object; o; o = o->parent()) {
        for (const CanvasGroup* g : o->GetComponents<CanvasGroup>()) {
            if (!g->IsAlive() || !g->isActiveAndEnabled()) continue;
            a *= g->alpha_;
            if (g->ignoreParentGroups_) return a;
        }
    }
    return a;
}

HOLLOWMERE_REGISTER_COMPONENT(CanvasGroup)

}  // namespace engine::ui
