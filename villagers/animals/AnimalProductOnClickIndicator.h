#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"

namespace engine {
class GameObject;
}
class Animal;
class AnimalEntry;

// Shows a mark over an animal whose bucket product is ready.
// Content fields: "animal" (path of the body's Animal), "hasProductIndicator" (path of the mark).
class AnimalProductOnClickIndicator : public engine::Component {
public:
    engine::Ref<Animal> animal;
    engine::Ref<engine::GameObject> hasProductIndicator;

    void CheckIndicator();

    void Configure(const engine::ConfigNode& fields) override;
    void Start() override;
    void OnDestroy() override;

private:
    void Subscribe();
    engine::Ref<AnimalEntry> subscribedEntry_;
    bool subscribed_ = false;
};
