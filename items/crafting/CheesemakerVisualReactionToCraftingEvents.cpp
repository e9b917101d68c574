/*
 * Shows a crafting station's progress through a light, an animator, the product's sprite and a
 * time circle. OnEnable puts the visuals in their idle look and then subscribes to the crafting
 * component; OnDisable unsubscribes. State changes decide what is visible, while progress events
 * only move the circle's fill. Each visual part is optional and skipped when not set.
 */
#include "items/crafting/CheesemakerVisualReactionToCraftingEvents.h"

#include <algorithm>

#include "core/constants/Constants.h"
#include "items/crafting/CraftedItemIcon.h"
#include "platform/animation/Animator.h"
#include "platform/engine/Content.h"
#include "platform/engine/GameObject.h"
#include "platform/inventory/InvItemDefinition.h"
#include "platform/render/SpriteRenderer.h"

using Visual = CheesemakerVisualReactionToCraftingEvents;
using State = CraftingTransformerBuildableInteractable::CraftingState;
using BrindleMark::Constants;

void Visual::Configure(const engine::ConfigNode& fields) {
    fields.Reference("crafting", crafting);
    fields.Reference("light2DgameObject", light2DgameObject);
    fields.Reference("craftedItemGO", craftedItemGO);
    fields.Reference("iconInteractable", iconInteractable);
    fields.Reference("spriteWithCraftedItem", spriteWithCraftedItem);
    fields.Reference("animator", animator);
    fields.Reference("timeCircleSpriteRenderer", timeCircleSpriteRenderer);
}

void Visual::SetLight(bool on) {
    if (light2DgameObject) light2DgameObject->SetActive(on);
}

void Visual::SetCircleShown(bool shown) {
    if (timeCircleSpriteRenderer) timeCircleSpriteRenderer->SetEnabled(shown);
}

void Visual::OnEnable() {
    if (!crafting) crafting = GetComponent<CraftingTransformerBuildableInteractable>();
    if (!animator) animator = GetComponent<engine::Animator>();
    SetLight(false);
    if (craftedItemGO) craftedItemGO->SetActive(false);
    if (spriteWithCraftedItem) spriteWithCraftedItem->SetSprite(nullptr);
    SetCircleShown(false);
    // Keeps the object actually subscribed to, so OnDisable detaches from that one even if
    // crafting has been pointed elsewhere since.
    listened_ = crafting;
    if (!listened_) return;
    listened_->StateChanged.Subscribe(this, &Visual::OnStateChanged);
    listened_->ItemPercentReady.Subscribe(this, &Visual::OnItemPercentReady);
}

void Visual::OnDisable() {
    if (!listened_) return;
    listened_->StateChanged.Unsubscribe(this, &Visual::OnStateChanged);
    listened_->ItemPercentReady.Unsubscribe(this, &Visual::OnItemPercentReady);
    listened_ = nullptr;
}

// Converts the share left into the share done: 0.25 remaining fills 0.75. The cap holds the fill
// at 1 when remaining drops below zero, as -0.1 would give 1.1.
void Visual::OnItemPercentReady(float remaining) {
    if (timeCircleSpriteRenderer)
        timeCircleSpriteRenderer->material().SetFloat(FillAmount, std::min(1 - remaining, 1.0f));
}

void Visual::OnStateChanged(State state) {
    // These defaults serve the states other than InCrafting and PreparingToCraft: the product in
    // its own colours, with no circle.
    engine::Color color = engine::Color::white();
    bool circleShown = false;
    if (state == State::InCrafting) {
        if (animator) animator->SetTrigger(Constants::working);
        SetLight(true);
        // Emptied before the circle is shown, so the fill left by the previous run does not
        // appear.
        if (timeCircleSpriteRenderer) timeCircleSpriteRenderer->material().SetFloat(FillAmount, 0);
        // Opaque black tints the product while it is still being made; a later state's white
        // replaces it.
        color = engine::Color(0, 0, 0, 1);
        circleShown = true;
    } else {
        if (animator) animator->SetTrigger(Constants::stopedWorking);
        SetLight(false);
        // Nothing to display yet, so the product is cleared and the method returns before the
        // shared code below would show it; iconInteractable is left as it was.
        if (state == State::PreparingToCraft) {
            if (craftedItemGO) craftedItemGO->SetActive(false);
            if (spriteWithCraftedItem) spriteWithCraftedItem->SetSprite(nullptr);
            SetCircleShown(false);
            return;
        }
    }
    if (craftedItemGO) craftedItemGO->SetActive(true);
    SetCircleShown(circleShown);
    if (iconInteractable) iconInteractable->SetActive(false);
    // The product is looked up at each state change; without one the sprite keeps its previous
    // image and colour.
    const engine::InvItemDefinition* product = crafting ? crafting->ItemAmountToCraft().Definition() : nullptr;
    if (spriteWithCraftedItem && product) SetSpriteForItemDefinition(*spriteWithCraftedItem, *product, color);
}

HOLLOWMERE_REGISTER_COMPONENT(CheesemakerVisualReactionToCraftingEvents)
