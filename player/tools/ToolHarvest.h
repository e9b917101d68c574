#pragma once

#include <cstdint>

#include "platform/engine/Object.h"
#include "player/tools/Tool.h"

class Plant;

// Pulls a ripe crop under the cursor into the inventory, doubled or tripled by chance with the
// player's Agronomy. The player tries it on every click release before the item in hand.
// Asset setting: "harvestDistance" (world units from the character's pivot; a crop at that
// distance or further is out of reach).
class ToolHarvest : public Tool {
public:
    float harvestDistance = 1.5f;

    // The crop under the input cursor, looked up at most once a frame.
    Plant* GetPlant();
    // How many items a harvest yields at an Agronomy level, drawing one or two random values.
    static int32_t YieldAmount(int32_t agronomyLevel);

    Validity Validate(const engine::Vector3& cursorPosition, const Cell& cell,
                      const engine::InvItemInfo& item) override;
    PartVariantType GetAnimationType() const override { return PartVariantType::None; }
    void DoBeforeUseToolAnimation(const Cell& cell, const engine::InvItemInfo& item,
                                  const engine::Vector3Int& direction, MovementInfo& movementInfo) override;
    void DoAfterUseToolAnimation(const Cell& cell, const engine::InvItemInfo& item,
                                 const engine::Vector3Int& direction) override;

    void ReadSettings(const nlohmann::json& asset, const std::string& where) override;

private:
    int32_t lastCachedFrame = -1;
    // The crop targeted when the animation started; harvested at its end wherever the cursor is.
    engine::Ref<Plant> cachedPlant;
    engine::Ref<Plant> plant;
};
