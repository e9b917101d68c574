#pragma once

#include "platform/engine/Math.h"
#include "platform/engine/Object.h"
#include "platform/inventory/InvEventBus.h"
#include "platform/render/Sprite.h"
#include "world/buildables/kinds/StorageBuildableItem.h"

namespace engine {
class InvItemInfo;
class InvItemStack;
class SpriteRenderer;
}  // namespace engine

// The feeding trough of farm animals: a storage whose inventory takes only animal food (an item
// restriction on that inventory) and which shows what kind of food it holds.
// Content fields: those of StorageBuildableItem, and "troughInventory" (path; else the
// storage's inventory), "foodSpriteRenderer" (path), "birdFood", "pigFood", "cowFood"
// (sprites "Sheet/Sprite").
class AnimalTroughBuildableItem : public StorageBuildableItem {
public:
    // The food the trough holds; farm animals eat from it.
    engine::Ref<engine::InvInventory> troughInventory;
    engine::Ref<engine::SpriteRenderer> foodSpriteRenderer;
    engine::SpriteRef birdFood, pigFood, cowFood;

    void UpdateFoodSpriteOnAdd(const engine::InvItemInfo& itemInfo, engine::InvItemStack* stack);
    // Clears the food when the trough is empty; otherwise leaves it.
    void UpdateFoodSpriteOnUpdate();
    void RejectItemMessage(const engine::InvItemInfo& itemInfo);
    // (x, 0, 0) with x one of -2, -1, 0, 1: the columns of the trough's four-cell footprint.
    static engine::Vector3Int GetRandomOffsetPostionOnTroughForAnimal();

    void Configure(const engine::ConfigNode& fields) override;
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::InvEventBus::Handle onAdd_ = 0, onUpdate_ = 0, onRejected_ = 0;
};
