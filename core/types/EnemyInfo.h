#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/audio/SoundName.h"
#include "core/types/Crop.h"
#include "core/types/EnemyType.h"

namespace engine {
class ConfigNode;
class InvItemDefinition;
}  // namespace engine

namespace BrindleMark::NPC::Enemies {

class Enemy;

// The data of one kind of enemy, shared by every enemy of the kind.
//
// Stored as a JSON resource under "Data/Enemies/", every key optional:
//   {"type": "Slime", "exp": 2, "damage": 1, "maxHealth": 5, "maxAcceleration": 20, "maxSpeed": 1.5,
//    "loot": [{"itemDefenition": "Fiber", "minAmount": 1, "maxAmount": 3,
//              "probabilityToYieldEachItem": 0.5}],
//    "getHitSounds": ["SlimeAttack1"], "getDeathSounds": ["SquishDeath1"], "attackSounds": [], ...}
struct EnemyInfo {
    static constexpr const char* RESOURCE_FOLDER = "Data/Enemies/";

    using Loot = std::vector<std::pair<const engine::InvItemDefinition*, int32_t>>;

    EnemyType type = EnemyType::Slime;
    // The Combat experience of killing one.
    int32_t exp = 1;
    int32_t damage = 0;
    int32_t maxHealth = 0;
    float maxAcceleration = 0;
    float maxSpeed = 0;
    float separationFromOtherCharactersThreshold = 0.3f;
    float separationDecayCoefficient = 0;
    float wanderDistanceMultiplier = 3;
    float wanderWalkSpeed = 1;
    float wanderDistanceToChangeTarget = 0.01f;
    float distToPlayerToAttackActivation = 3.5f;
    float distToPlayerToAttackActivationHysteresisOffset = 1.5f;
    float distToAttack = 1.1f;
    float attackCooldown = 1;
    float attackWalkSpeed = 1.5f;
    float timeToIdle = 4;
    std::vector<Crop> loot;
    std::vector<SoundName> getHitSounds;
    std::vector<SoundName> getDeathSounds;
    std::vector<SoundName> attackSounds;
    // The asset's name.
    std::string name;

    // One entry of the list drawn uniformly; None for an empty list.
    SoundName GetHitSound() const;
    SoundName GetDeathSound() const;
    SoundName GetAttackSound() const;
    // One pair per loot row, in row order, drawn at skill level 0; amounts may be 0, and a row
    // whose item is not in the database has none.
    Loot GetLoot() const;

    // Unknown types and sounds are logged and left at their defaults or skipped.
    static EnemyInfo FromConfig(const engine::ConfigNode& node, const std::string& where);
    // The asset "Data/Enemies/<name>", loaded once and shared; null (logged) when missing or broken.
    static std::shared_ptr<const EnemyInfo> Load(const std::string& name);
};

}  // namespace BrindleMark::NPC::Enemies
