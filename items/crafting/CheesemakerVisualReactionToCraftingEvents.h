#pragma once

#include "items/crafting/CraftingTransformerBuildableInteractable.h"
#include "platform/engine/Component.h"
#include "platform/engine/Object.h"

namespace engine {
class Animator;
class GameObject;
class SpriteRenderer;
}  // namespace engine

// Shows what the cheese maker does: a working animation and light while it crafts, the
// product as a black silhouette with a filling progress circle, then in its own colours.
// Content fields, paths: "crafting" (else the machine on this object), "light2DgameObject",
// "craftedItemGO", "iconInteractable", "spriteWithCraftedItem", "animator" (else this object's),
// "timeCircleSpriteRenderer" (its material's "FillAmount" shows the progress).
class CheesemakerVisualReactionToCraftingEvents : public engine::Component {
public:
    static constexpr const char* FillAmount = "FillAmount";

    engine::Ref<CraftingTransformerBuildableInteractable> crafting;
    engine::Ref<engine::GameObject> light2DgameObject;
    engine::Ref<engine::GameObject> craftedItemGO;
    engine::Ref<engine::GameObject> iconInteractable;
    engine::Ref<engine::SpriteRenderer> spriteWithCraftedItem;
    engine::Ref<engine::Animator> animator;
    engine::Ref<engine::SpriteRenderer> timeCircleSpriteRenderer;

    void Configure(const engine::ConfigNode& fields) override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnStateChanged(CraftingTransformerBuildableInteractable::CraftingState state);
    void OnItemPercentReady(float remaining);
    void SetLight(bool on);
    void SetCircleShown(bool shown);

    engine::Ref<CraftingTransformerBuildableInteractable> listened_;
};
