#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "world/buildables/IHittable.h"

class Animal;

// A separate hit collider of an animal: hits reach the animal. Content field: "animal" (path;
// else the first Animal on this object or above it).
class AnimalHitable : public engine::Component, public BrindleMark::Dungeon::IHittable {
public:
    engine::Ref<Animal> animal;

    int32_t GetHit(int32_t damage, IHitter* hitter) override;
    bool IsDead() const override;
    engine::GameObject& GetGameObject() override;

    void Configure(const engine::ConfigNode& fields) override;
    void Awake() override;
};
