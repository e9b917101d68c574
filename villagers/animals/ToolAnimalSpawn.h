#pragma once

#include <cstdint>
#include <optional>

#include "player/tools/Tool.h"

// Places a bought animal from the hand into the kind of building its item names
// ("AllowInBuilding"), on free, undug furniture cells, at most ten to a building. The item is
// taken from the inventory first and the animal made only once it is gone; an item that can
// make no animal stays in the inventory.
// Asset settings: "checkCollisionsForToolLayerMask" (layers whose colliders block the place)
// and "checkTriggersForToolLayerMask" (layers on which trigger colliders block as well).
class ToolAnimalSpawn : public Tool {
public:
    static constexpr int MAX_ANIMALS_IN_BUILDING = 10;
    static constexpr float kSecondsBetweenFullMessages = 15.0f;

    int32_t checkCollisionsForToolLayerMask = 0;
    int32_t checkTriggersForToolLayerMask = 0;
    // The cells the animal would occupy, from the last validation.
    Cells allOccupiedGridTiles;
    // Scaled game time of the last building-full message; none before the first.
    std::optional<float> timeLastMessage;

    Validity Validate(const engine::Vector3& cursorPosition, const Cell& cell,
                      const engine::InvItemInfo& item) override;
    PartVariantType GetAnimationType() const override { return PartVariantType::None; }
    void DoBeforeUseToolAnimation(const Cell& cell, const engine::InvItemInfo& item,
                                  const engine::Vector3Int& direction, MovementInfo& movementInfo) override;
    void DoAfterUseToolAnimation(const Cell& cell, const engine::InvItemInfo& item,
                                 const engine::Vector3Int& direction) override;

    void ReadSettings(const nlohmann::json& asset, const std::string& where) override;
};
