#pragma once

#include "player/tools/ToolWeapon.h"

// A weapon swung with the spear's animation.
class ToolWeaponSpear : public ToolWeapon {
public:
    PartVariantType GetAnimationType() const override;
};
