/*
 * Swings a weapon in two stages: animation trigger and sound first, damage after the animation.
 * Damage starts from the item, is raised by the combat level, may be doubled as a critical hit,
 * and is worked out once, so all targets of a swing are dealt the same amount. The swing finds its
 * targets in a square ahead of the player, which is why it may go ahead with an invalid cursor.
 */
#include "player/tools/ToolWeapon.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <vector>

#include "core/constants/HelperMethods.h"
#include "core/constants/Layers.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Random.h"
#include "player/Player.h"
#include "player/stats/CharacterStats.h"
#include "player/tools/ToolActions.h"
#include "player/tools/ToolLibrary.h"
#include "player/tools/ToolSupport.h"
#include "world/buildables/IHittable.h"

using BrindleMark::Dungeon::IHittable;

namespace {

[[maybe_unused]] const bool registered =
    ToolLibrary::RegisterKind("ToolWeapon", [] { return std::make_shared<ToolWeapon>(); });

// Without stats the level is 0, which leaves the item's damage as it is apart from a small
// critical chance.
int32_t CombatLevel(Player& player) {
    BrindleMark::Stats::CharacterStats* stats = player.GetCharacterStats();
    return stats ? stats->GetSkill(SkillName::Combat).level : 0;
}

}  // namespace

bool ToolWeapon::CanCursorBeUsedInInvalidState(const engine::Vector3& /*cursorPosition*/, const Cell& /*cell*/,
                                               const engine::InvItemInfo& /*item*/) {
    return true;
}

Tool::Validity ToolWeapon::Validate(const engine::Vector3& cursorPosition, const Cell& /*cell*/,
                                    const engine::InvItemInfo& /*item*/) {
    std::vector<IHittable*> found;
    return {BrindleMark::HelperMethods::GetComponentAtCursorLocation(found, cursorPosition),
            BrindleMark::UI::CursorValidityErrorEnum::None};
}

void ToolWeapon::DoBeforeUseToolAnimation(const Cell& /*cell*/, const engine::InvItemInfo& /*item*/,
                                          const engine::Vector3Int& direction, MovementInfo& movementInfo) {
    tooldirection::SetSwingingTool(movementInfo, direction);
    toolservices::PlaySound(GetWeaponUseSound());
}

void ToolWeapon::DoAfterUseToolAnimation(const Cell& /*cell*/, const engine::InvItemInfo& item,
                                         const engine::Vector3Int& direction) {
    Player* player = Player::Instance();
    if (!player) {
        engine::Log::Error("A weapon was swung without a player");
        return;
    }
    const float r = ItemUseRadius(item);
    const engine::Vector3 p = player->transform().position();
    const engine::Vector3 centre{p.x + r / 2 * direction.x, p.y + r / 2 * direction.y, p.z};
    std::vector<IHittable*> targets =
        BrindleMark::HelperMethods::GetComponentInAttachedRigidbodyAtBoxLocationNonAllocReturnList<IHittable>(
            maxCollidersToTestPerSwing, centre, {r, r}, 0, BrindleMark::Layers::HitableMask, false);
    // A body found through several of its colliders is one target, where it was first found.
    std::vector<IHittable*> unique;
    // Keeps the order in which targets were found, which matters because the limit below cuts off
    // the later ones.
    for (IHittable* target : targets)
        if (std::find(unique.begin(), unique.end(), target) == unique.end()) unique.push_back(target);

    const int32_t c = ItemDamage(item);
    const int32_t level = CombatLevel(*player);
    // Item damage 16 at level 2 has a modifier of 3, so 16 * (1 + 3) = 64, or 128 on a critical
    // hit.
    const int32_t damage = GetCritDamageChance(c * (1 + GetCombatSkillModifier(c, level)), level);
    int hit = 0;
    for (IHittable* target : unique) {
        // Dead targets are passed over without using up the target limit.
        if (!target || target->IsDead()) continue;
        // Read before the hit, so the popup needs nothing from the target afterwards. It shows
        // what GetHit returned, which need not equal the damage dealt.
        const engine::Vector3 at = target->GetGameObject().transform().position();
        const int32_t taken = target->GetHit(damage, player);
        ToolActions::ShowPopup(at, std::to_string(taken), ToolActions::kDamageColour);
        if (++hit >= maxTargetComponentsToHitPerSwing) break;
    }
    // A miss costs no energy, though its swing sound has already played.
    if (hit == 0) return;
    SetVibration(0.6f, 0.15f);
    ConsumeEnergyOnToolSuccessfulUse();
}

SoundName ToolWeapon::GetWeaponUseSound() {
    return SoundName::WeaponSwing;
}

// The larger of the level and a tenth of level times damage, with the fraction cut off. At level
// 2, damage 5 gives max(2, 1) = 2, and damage 16 gives max(2, 3.2), cut to 3. The second term
// takes over once damage exceeds 10.
int32_t ToolWeapon::GetCombatSkillModifier(int32_t damage, int32_t level) {
    const float byDamage = 0.1f * static_cast<float>(level) * static_cast<float>(damage);
    return static_cast<int32_t>(std::max(static_cast<float>(level), byDamage));
}

int32_t ToolWeapon::GetCritDamageChance(int32_t damage, int32_t level) {
    const float chance = 0.005f + 0.025f * static_cast<float>(level);
    return engine::Random::value() < chance ? damage * 2 : damage;
}

void ToolWeapon::ReadSettings(const nlohmann::json& asset, const std::string& where) {
    // The two limits count different things: colliders examined and targets hit. A body with
    // several colliders can use up the first while counting once for the second.
    maxCollidersToTestPerSwing = ToolActions::ReadInt(asset, "maxCollidersToTestPerSwing", 2, where);
    maxTargetComponentsToHitPerSwing = ToolActions::ReadInt(asset, "maxTargetComponentsToHitPerSwing", 2, where);
}
