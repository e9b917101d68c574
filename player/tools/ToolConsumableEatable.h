#pragma once

#include "player/tools/ToolConsumeItem.h"

// Food and drink: restore health by the item's "HealthPoints" and energy by its "EnergyPoints"
// (either may be negative or absent), with the eating animation and the eating or, for an item
// whose "IsDrink" is true, the drinking sound.
class ToolConsumableEatable : public ToolConsumeItem {
public:
    // The popups' heights over the player's pivot.
    static constexpr engine::Vector3 kHealthPopupOffset{0, 2, 0};
    static constexpr engine::Vector3 kEnergyPopupOffset{0, 1.5f, 0};

    PartVariantType GetAnimationType() const override;
    void DoBeforeUseToolAnimation(const Cell& cell, const engine::InvItemInfo& item,
                                  const engine::Vector3Int& direction, MovementInfo& movementInfo) override;
    // The popups show the item's values, not what the stats could take.
    void EffectOnUse(const engine::InvItemInfo& item) override;
};
