/*
 * Switches the mark on or off according to whether the animal's record has a product to collect.
 * CheckIndicator runs at the start, when the body is initialised and whenever the record reports a
 * product change. It also moves the product subscription to the current record, and OnDestroy
 * drops both subscriptions.
 */
#include "villagers/animals/AnimalProductOnClickIndicator.h"

#include "platform/engine/ConfigNode.h"
#include "platform/engine/Content.h"
#include "platform/engine/GameObject.h"
#include "villagers/animals/Animal.h"
#include "villagers/animals/AnimalEntry.h"

void AnimalProductOnClickIndicator::Configure(const engine::ConfigNode& fields) {
    fields.Reference("animal", animal);
    fields.Reference("hasProductIndicator", hasProductIndicator);
}

void AnimalProductOnClickIndicator::Start() {
    Subscribe();
    CheckIndicator();
}

void AnimalProductOnClickIndicator::Subscribe() {
    // The flag prevents a second subscription and tells OnDestroy whether there is one to remove.
    if (subscribed_ || !animal) return;
    subscribed_ = true;
    animal->AnimalInitialized.Subscribe(this, &AnimalProductOnClickIndicator::CheckIndicator);
}

void AnimalProductOnClickIndicator::CheckIndicator() {
    AnimalEntry* entry = animal ? animal->animalEntry.get() : nullptr;
    // The record arrives with the body's initialisation, after this component may have started.
    if (entry && subscribedEntry_.get() != entry) {
        // The old record is released first; otherwise its product changes would go on calling this
        // component.
        if (AnimalEntry* old = subscribedEntry_.get())
            old->ProductStateUpdate.Unsubscribe(this, &AnimalProductOnClickIndicator::CheckIndicator);
        entry->ProductStateUpdate.Subscribe(this, &AnimalProductOnClickIndicator::CheckIndicator);
        subscribedEntry_ = entry;
    }
    // Without a record the mark is hidden.
    if (engine::GameObject* mark = hasProductIndicator.get()) mark->SetActive(entry && entry->HasProductOnClick());
}

// The events hold this component as a subscriber, so it must leave them before it goes away.
void AnimalProductOnClickIndicator::OnDestroy() {
    if (subscribed_ && animal)
        animal->AnimalInitialized.Unsubscribe(this, &AnimalProductOnClickIndicator::CheckIndicator);
    if (AnimalEntry* entry = subscribedEntry_.get())
        entry->ProductStateUpdate.Unsubscribe(this, &AnimalProductOnClickIndicator::CheckIndicator);
}

HOLLOWMERE_REGISTER_COMPONENT(AnimalProductOnClickIndicator)
