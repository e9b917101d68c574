#pragma once

namespace engine {
class GameObject;
}

namespace BrindleMark::NPC::Enemies::Weapons {

class RangedWeapon;

// A controller that fires pooled projectiles and takes them back.
class IAttackRangeSensorController {
public:
    virtual ~IAttackRangeSensorController() = default;
    // Hands the projectile back to the pool; one this controller no longer holds is ignored,
    // so a projectile handed back twice reaches the pool once.
    virtual void Release(RangedWeapon& bullet) = 0;
    virtual engine::GameObject& GetAttackRangeSensorGameobject() = 0;
};

}  // namespace BrindleMark::NPC::Enemies::Weapons
