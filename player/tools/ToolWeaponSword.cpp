/*
 * Registers the sword kind and prepares a swing: it picks the motion, faces the player and plays a
 * randomly chosen sound.
 */
#include "player/tools/ToolWeaponSword.h"

#include "platform/engine/Random.h"
#include "player/movement/MovementInfo.h"
#include "player/tools/ToolLibrary.h"
#include "player/tools/ToolSupport.h"

namespace {

[[maybe_unused]] const bool registered =
    ToolLibrary::RegisterKind("ToolWeaponSword", [] { return std::make_shared<ToolWeaponSword>(); });

}  // namespace

PartVariantType ToolWeaponSword::GetAnimationType() const {
    return PartVariantType::Sword;
}

void ToolWeaponSword::DoBeforeUseToolAnimation(const Cell& /*cell*/, const engine::InvItemInfo& /*item*/,
                                               const engine::Vector3Int& direction, MovementInfo& movementInfo) {
    movementInfo.useSword = true;
    // Starting from 2, successive swings use motions 1, 2, 1, 2.
    lastActionIndex = lastActionIndex == 2 ? 1 : 2;
    movementInfo.actionIndex = lastActionIndex;
    // A direction without a facing keeps the one movementInfo already holds.
    if (const Direction facing = tooldirection::ToDirection(direction); facing != Direction::None)
        movementInfo.direction = facing;
    toolservices::PlaySound(GetWeaponUseSound());
}

SoundName ToolWeaponSword::GetWeaponUseSound() {
    // One draw is split into bands of 0.33, 0.33 and 0.34, so 0.5 gives SwordSwing2.
    const float x = engine::Random::value();
    if (x < 0.33f) return SoundName::SwordSwing1;
    if (x < 0.66f) return SoundName::SwordSwing2;
    return SoundName::SwordSwing3;
}
