#pragma once

#include <memory>

#include "platform/engine/Component.h"
#include "world/buildables/IGridCursor.h"

// A grid cursor that stays where it is put: scripted runs and tests place objects through the
// manager's construction entry with it, as the player's cursor does. Content fields:
// "cell" ([x, y, z]), "rotation" (a Direction name).
class FixedGridCursor : public engine::Component, public IGridCursor {
public:
    engine::Vector3Int cell;
    Direction rotation = Direction::None;
    std::shared_ptr<const engine::InvItem> heldItem;

    engine::Vector3Int GetGridPositionForCursor() const override { return cell; }
    engine::Vector3 GetWorldPositionForGridCursor() const override {
        return {static_cast<float>(cell.x), static_cast<float>(cell.y), 0};
    }
    Direction GridRotationDirection() const override { return rotation; }
    const engine::InvItem* HeldItem() const override { return heldItem.get(); }

    void Configure(const engine::ConfigNode& fields) override;
};
