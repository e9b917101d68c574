/*
 * Turns the machine's events into what the player sees of a fire: animation and light follow the
 * fuel, the pot follows the load, and the product's sprite and progress circle follow the crafting
 * state. The game hour event adds the later change from a fire just gone out to one long dead.
 * diedDownLongAgo links the two paths, so that change is triggered once for each time the fire
 * goes out.
 */
#include "items/crafting/FireVisualReactionToCraftingEvents.h"

#include <algorithm>

#include "core/constants/Constants.h"
#include "core/events/EventHandler.h"
#include "items/crafting/CraftedItemIcon.h"
#include "platform/animation/Animator.h"
#include "platform/engine/Content.h"
#include "platform/engine/GameObject.h"
#include "platform/inventory/InvItemDefinition.h"
#include "platform/physics/Collider2D.h"
#include "platform/render/SpriteRenderer.h"
#include "world/time/SceneTimeManager.h"
#include "world/time/TimeManager.h"

using Visual = FireVisualReactionToCraftingEvents;
using State = CraftingTransformerBuildableInteractable::CraftingState;
using BrindleMark::Constants;

void Visual::Configure(const engine::ConfigNode& fields) {
    fields.Reference("crafting", crafting);
    fields.Reference("light2DgameObject", light2DgameObject);
    fields.Reference("craftedItemGO", craftedItemGO);
    fields.Reference("iconInteractable", iconInteractable);
    fields.Reference("spriteWithCraftedItem", spriteWithCraftedItem);
    fields.Reference("fireAnimator", fireAnimator);
    fields.Reference("timeCircleSpriteRenderer", timeCircleSpriteRenderer);
    fields.Reference("potSpriteRenderer", potSpriteRenderer);
    fields.Reference("potCollider2d", potCollider2d);
}

void Visual::SetLight(bool on) {
    if (light2DgameObject) light2DgameObject->SetActive(on);
}

void Visual::SetPotShown(bool shown) {
    if (potSpriteRenderer) potSpriteRenderer->SetEnabled(shown);
    if (potCollider2d) potCollider2d->SetEnabled(shown);
}

void Visual::Trigger(int id) {
    if (fireAnimator) fireAnimator->SetTrigger(id);
}

void Visual::OnEnable() {
    if (!crafting) crafting = GetComponent<CraftingTransformerBuildableInteractable>();
    if (!fireAnimator) fireAnimator = GetComponent<engine::Animator>();
    if (timeCircleSpriteRenderer) timeCircleSpriteRenderer->SetEnabled(false);
    // Remembers the machine actually subscribed to, so OnDisable unsubscribes from that one even
    // if the crafting field has been pointed elsewhere since.
    listened_ = crafting;
    if (listened_) {
        listened_->NeedFuelStateChanged.Subscribe(this, &Visual::OnNeedFuelChanged);
        listened_->HasItemForProductionStateChanged.Subscribe(this, &Visual::OnHasItemForProductionChanged);
        listened_->StateChanged.Subscribe(this, &Visual::OnStateChanged);
        listened_->ItemPercentReady.Subscribe(this, &Visual::OnItemPercentReady);
    }
    // Subscribed even without a machine; StoppedLongAgo then returns false and the handler does
    // nothing.
    EventHandler::AdvanceGameHourEvent.Subscribe(this, &Visual::OnAdvanceGameHour);
}

void Visual::OnDisable() {
    if (listened_) {
        listened_->NeedFuelStateChanged.Unsubscribe(this, &Visual::OnNeedFuelChanged);
        listened_->HasItemForProductionStateChanged.Unsubscribe(this, &Visual::OnHasItemForProductionChanged);
        listened_->StateChanged.Unsubscribe(this, &Visual::OnStateChanged);
        listened_->ItemPercentReady.Unsubscribe(this, &Visual::OnItemPercentReady);
        listened_ = nullptr;
    }
    EventHandler::AdvanceGameHourEvent.Unsubscribe(this, &Visual::OnAdvanceGameHour);
}

void Visual::OnItemPercentReady(float remaining) {
    // Turns time left into time done: 0.25 left fills the circle to 0.75. The last tick reports
    // slightly less than zero left, which would give more than 1, hence the cap.
    if (timeCircleSpriteRenderer)
        timeCircleSpriteRenderer->material().SetFloat(FillAmount, std::min(1 - remaining, 1.0f));
}

void Visual::OnStateChanged(State state) {
    if (state == State::PreparingToCraft) {
        // The pot is not touched here; on collecting, the load flag's event follows and hides it.
        if (craftedItemGO) craftedItemGO->SetActive(false);
        if (spriteWithCraftedItem) spriteWithCraftedItem->SetSprite(nullptr);
        if (timeCircleSpriteRenderer) timeCircleSpriteRenderer->SetEnabled(false);
        return;
    }
    const bool isCrafting = state == State::InCrafting;
    // Clears the fill left by the previous product, which would otherwise show until the first
    // minute's progress arrives.
    if (isCrafting && timeCircleSpriteRenderer) timeCircleSpriteRenderer->material().SetFloat(FillAmount, 0);
    const engine::Color color = isCrafting ? engine::Color(0, 0, 0, 1) : engine::Color::white();
    if (craftedItemGO) craftedItemGO->SetActive(true);
    if (timeCircleSpriteRenderer) timeCircleSpriteRenderer->SetEnabled(isCrafting);
    if (iconInteractable) iconInteractable->SetActive(false);
    // Relies on the machine storing its product before it raises the state change.
    const engine::InvItemDefinition* product = crafting ? crafting->ItemAmountToCraft().Definition() : nullptr;
    if (spriteWithCraftedItem && product) SetSpriteForItemDefinition(*spriteWithCraftedItem, *product, color);
    SetPotShown(true);
}

void Visual::OnHasItemForProductionChanged(bool loaded) {
    if (!crafting) return;
    const State state = crafting->State();
    // A finished product keeps its pot whatever happens to the flag. Collecting still hides it,
    // because the machine is back in PreparingToCraft by the time it clears the flag.
    if (state == State::InCrafting || state == State::PreparingToCraft) SetPotShown(loaded);
}

void Visual::OnNeedFuelChanged(bool needFuel) {
    if (!needFuel) {
        // A new fire may die down again, so the long-dead change is armed afresh.
        diedDownLongAgo = false;
        Trigger(Constants::working);
        SetLight(true);
        return;
    }
    SetLight(false);
    // Without an expiry the fire was never lit, as on first enabling, so there is no going-out
    // animation to play.
    if (!crafting || !crafting->FuelExpireTime()) return;
    // A machine restored long after its fuel ended goes straight to the long-dead look, skipping
    // the one for a fire that has just gone out.
    if (StoppedLongAgo()) {
        Trigger(Constants::stopedWorkingLongAgo);
        diedDownLongAgo = true;
    } else {
        Trigger(Constants::stopedWorking);
    }
}

void Visual::OnAdvanceGameHour(const TimeInfo&) {
    if (!StoppedLongAgo()) return;
    Trigger(Constants::stopedWorkingLongAgo);
    diedDownLongAgo = true;
    SetLight(false);
}

// True only for a fire that is out, was once lit and has not yet been marked long dead. The time
// since the expiry must exceed the threshold; exactly reaching it is not enough.
bool Visual::StoppedLongAgo() const {
    if (!crafting || !crafting->NeedFuel() || diedDownLongAgo || !crafting->FuelExpireTime()) return false;
    const TimeManager* clock = TimeManager::Instance();
    if (!clock) return false;
    return SceneTimeManager::GetTimeDifferenceInMinutes(clock->TimeInfo(), *crafting->FuelExpireTime()) >
           STOPPED_LONG_AGO_MINUTES_THRESHOLD;
}

HOLLOWMERE_REGISTER_COMPONENT(FireVisualReactionToCraftingEvents)
