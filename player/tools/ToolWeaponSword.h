#pragma once

#include <cstdint>

#include "player/tools/ToolWeapon.h"

// A weapon that alternates two swing motions and three swing sounds.
class ToolWeaponSword : public ToolWeapon {
public:
    // The motion used last, 1 or 2; shared by every sword of the asset and not saved.
    int32_t lastActionIndex = 2;

    PartVariantType GetAnimationType() const override;
    void DoBeforeUseToolAnimation(const Cell& cell, const engine::InvItemInfo& item,
                                  const engine::Vector3Int& direction, MovementInfo& movementInfo) override;
    SoundName GetWeaponUseSound() override;
};
