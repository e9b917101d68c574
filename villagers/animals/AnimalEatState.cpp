/*
 * Runs an animal's meal at a trough. The trough must be in animalTrough before the state is
 * entered, because OnEnter checks it, takes the food and stamps the meal on the animal's record
 * straight away. The rest of the state is waiting: UpdateState leaves on death, at bedtime or when
 * the random time is up, and a hit leaves early through StopEating. The subscription to the hit
 * event lasts from OnEnter to OnExit or OnDestroy.
 */
#include "villagers/animals/AnimalEatState.h"

#include <algorithm>

#include "platform/animation/Animator.h"
#include "platform/engine/Content.h"
#include "platform/engine/Log.h"
#include "platform/engine/Random.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Time.h"
#include "platform/inventory/InvInventory.h"
#include "platform/inventory/InvItemDefinition.h"
#include "platform/inventory/InvRegistry.h"
#include "villagers/animals/Animal.h"
#include "villagers/animals/AnimalDeathState.h"
#include "villagers/animals/AnimalEntry.h"
#include "villagers/animals/AnimalSleepState.h"
#include "villagers/animals/AnimalWalkState.h"
#include "world/buildables/BuildableItemManager.h"
#include "world/buildables/BuildableItemType.h"
#include "world/buildables/kinds/AnimalTroughBuildableItem.h"
#include "world/time/TimeManager.h"

std::vector<AnimalTroughBuildableItem*> AnimalEatState::PlacedTroughs() {
    std::vector<AnimalTroughBuildableItem*> troughs;
    if (const BuildableItemManager* manager = BuildableItemManager::Instance())
        if (const auto placed = manager->FindBuildings(BuildableItemType::AnimalTrough))
            for (BuildableItemBase* buildable : *placed)
                if (auto* trough = dynamic_cast<AnimalTroughBuildableItem*>(buildable)) troughs.push_back(trough);
    // A scene search finds placed troughs as well, so the flag and the duplicate check keep each
    // trough in the list once.
    for (AnimalTroughBuildableItem* trough : engine::FindObjectsOfType<AnimalTroughBuildableItem>())
        if (trough->buildedAtCompilationTime && std::find(troughs.begin(), troughs.end(), trough) == troughs.end())
            troughs.push_back(trough);
    return troughs;
}

// A destroyed or null trough is not placed. A trough picked earlier may be gone by the time the
// animal arrives, so OnEnter asks again.
bool AnimalEatState::IsPlaced(const AnimalTroughBuildableItem* trough) {
    if (!engine::IsAlive(trough)) return false;
    const BuildableItemManager* manager = BuildableItemManager::Instance();
    return trough->buildedAtCompilationTime || (manager && manager->ContainsBuilding(trough));
}

void AnimalEatState::Init(Animal& body) {
    animal = &body;
}

void AnimalEatState::OnEnter(Animal& body) {
    // Clears a subscription left from an earlier entry, so one hit does not call StopEating twice.
    Unsubscribe();
    body.AnimalGotHitButNotDead.Subscribe(this, &AnimalEatState::StopEating);
    subscribedTo_ = &body;
    AnimalTroughBuildableItem* trough = animalTrough.get();
    AnimalEntry* entry = body.animalEntry.get();
    if (IsPlaced(trough) && entry && entry->animalInfo) {
        if (engine::Animator* animator = body.animator.get()) animator->SetBool("isEating", true);
        changeStateAfter = engine::Random::Range(MIN_CHANGE_STATE_AFTER, MAX_CHANGE_STATE_AFTER);
        lastTime = engine::Time::time();
        const engine::InvItemDefinition* food =
            engine::InvRegistry::GetItemDefinition(entry->animalInfo->foodDefinition);
        engine::InvInventory* inventory = trough->troughInventory.get();
        // Eating needs a known food, an inventory and a unit actually removed. If any is missing,
        // control falls through to walking and the record keeps its old meal time.
        if (food && inventory && inventory->RemoveItem(*food, 1) > 0) {
            const TimeManager* time = TimeManager::Instance();
            // StarvationPenalty counts days from this moment, so a successful meal is what stops
            // the loss of mood.
            entry->record.timeLastMeal = time ? time->TimeInfo().Clone() : TimeInfo{};
            entry->record.haveEaten = true;
            engine::Log::Info("Animal " + entry->record.name + " eats " + food->name());
            return;
        }
    }
    if (entry) engine::Log::Info("Animal " + entry->record.name + " finds no food to eat");
    body.ChangeStateTo(body.walkState.get());
}

void AnimalEatState::UpdateState(Animal& body) {
    // Death is tested before sleep and sleep before the timer, so a dead animal neither goes to
    // bed nor walks off.
    if (body.CurrentHealth() <= 0) {
        body.ChangeStateTo(body.deathState.get());
        return;
    }
    if (Animal::IsTimeToSleep()) {
        body.ChangeStateTo(body.sleepState.get());
        return;
    }
    if (engine::Time::time() - lastTime > changeStateAfter) body.ChangeStateTo(body.walkState.get());
}

void AnimalEatState::StopEating() {
    // A hit may arrive when another state is already active; the check keeps this state from
    // pulling the animal out of it.
    if (Animal* body = animal.get(); body && body->state() == this) body->ChangeStateTo(body->walkState.get());
}

void AnimalEatState::OnExit(Animal& body) {
    Unsubscribe();
    if (engine::Animator* animator = body.animator.get()) animator->SetBool("isEating", false);
}

void AnimalEatState::OnDestroy() {
    Unsubscribe();
}

// Uses the remembered body and not a parameter, so OnDestroy can call it too. Clearing the
// reference makes a second call do nothing.
void AnimalEatState::Unsubscribe() {
    if (Animal* body = subscribedTo_.get()) body->AnimalGotHitButNotDead.Unsubscribe(this, &AnimalEatState::StopEating);
    subscribedTo_ = nullptr;
}

HOLLOWMERE_REGISTER_COMPONENT(AnimalEatState)
