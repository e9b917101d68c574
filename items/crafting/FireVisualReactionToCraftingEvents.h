#pragma once

#include "core/types/TimeInfo.h"
#include "items/crafting/CraftingTransformerBuildableInteractable.h"
#include "platform/engine/Component.h"
#include "platform/engine/Object.h"

namespace engine {
class Animator;
class Collider2D;
class GameObject;
class SpriteRenderer;
}  // namespace engine

// Shows the camp fire and its pot: the flames follow the fuel and die down visibly once the
// fire has been out for more than three game hours; the pot shows while it holds something;
// the product shows as a black silhouette with a filling progress circle, then in its colours.
// Content fields, paths: "crafting" (else the machine on this object), "light2DgameObject",
// "craftedItemGO", "iconInteractable", "spriteWithCraftedItem", "fireAnimator" (else this object's),
// "timeCircleSpriteRenderer", "potSpriteRenderer", "potCollider2d".
class FireVisualReactionToCraftingEvents : public engine::Component {
public:
    static constexpr const char* FillAmount = "FillAmount";
    static constexpr int32_t STOPPED_LONG_AGO_MINUTES_THRESHOLD = 180;

    engine::Ref<CraftingTransformerBuildableInteractable> crafting;
    engine::Ref<engine::GameObject> light2DgameObject;
    engine::Ref<engine::GameObject> craftedItemGO;
    engine::Ref<engine::GameObject> iconInteractable;
    engine::Ref<engine::SpriteRenderer> spriteWithCraftedItem;
    engine::Ref<engine::Animator> fireAnimator;
    engine::Ref<engine::SpriteRenderer> timeCircleSpriteRenderer;
    engine::Ref<engine::SpriteRenderer> potSpriteRenderer;
    engine::Ref<engine::Collider2D> potCollider2d;
    bool diedDownLongAgo = false;

    void Configure(const engine::ConfigNode& fields) override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnStateChanged(CraftingTransformerBuildableInteractable::CraftingState state);
    void OnHasItemForProductionChanged(bool loaded);
    void OnNeedFuelChanged(bool needFuel);
    void OnItemPercentReady(float remaining);
    void OnAdvanceGameHour(const TimeInfo& now);
    bool StoppedLongAgo() const;
    void SetLight(bool on);
    void SetPotShown(bool shown);
    void Trigger(int id);

    engine::Ref<CraftingTransformerBuildableInteractable> listened_;
};
