#pragma once

#include <vector>

#include "platform/engine/Object.h"

class ItemInteractable;

// The usable world objects whose trigger area the player is in, in the order they were
// entered; gamepad and touch use the first one still in reach. A plain object owned by Player.
class PlayerInteractablesRegister {
public:
    static constexpr float kReach = 20.0f;

    PlayerInteractablesRegister() { interactables_.reserve(3); }

    // No duplicate check: entering twice lists the object twice.
    void Add(ItemInteractable& interactable);
    // The first occurrence only.
    void Remove(ItemInteractable& interactable);
    // The first listed object that still exists and is in reach; null when none.
    ItemInteractable* Get() const;
    // Drops destroyed and far-away entries.
    void Run(float timeBudget);

    // Farther than kReach from the player's pivot (in three dimensions); true without a player.
    static bool CheckIfFarAwayDistance(const ItemInteractable& interactable);

    size_t size() const { return interactables_.size(); }
    bool Contains(const ItemInteractable& interactable) const;

private:
    std::vector<engine::Ref<ItemInteractable>> interactables_;
};
