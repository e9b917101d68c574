#pragma once

#include <cstdint>

#include "player/tools/Tool.h"

// Places the buildable item in hand on the grid cursor's footprint: free, undug cells that
// allow furniture, or, for an item made to stand on others, cells whose standing objects all
// accept it; no blocking collider may lie in the way and the item's own restriction
// ("BuildableRestriction") must allow it. The item is taken from the inventory before the
// object is placed, so nothing is ever built for free.
// Asset settings: "checkCollisionsForToolLayerMask" (layers whose colliders block a placement)
// and "checkTriggersForToolLayerMask" (layers on which trigger colliders block as well).
class ToolBuildableConstruction : public Tool {
public:
    int32_t checkCollisionsForToolLayerMask = 0;
    int32_t checkTriggersForToolLayerMask = 0;
    // The footprint cells of the last validation; the placement uses exactly these.
    Cells allOccupiedGridTiles;

    // The side of the collider box over a footprint of n cells.
    static float BoxSide(int cells) { return cells < 2 ? 0.92f : static_cast<float>(cells) - 1 + 0.86f; }

    Validity Validate(const engine::Vector3& cursorPosition, const Cell& cell,
                      const engine::InvItemInfo& item) override;
    PartVariantType GetAnimationType() const override { return PartVariantType::None; }
    void DoAfterUseToolAnimation(const Cell& cell, const engine::InvItemInfo& item,
                                 const engine::Vector3Int& direction) override;

    void ReadSettings(const nlohmann::json& asset, const std::string& where) override;
};
