#include "core/types/EnemyInfo.h"

#include <nlohmann/json.hpp>

#include "platform/engine/ConfigNode.h"
#include "platform/engine/Log.h"
#include "platform/engine/NamedAssets.h"
#include "platform/engine/Random.h"

namespace BrindleMark::NPC::Enemies {

namespace {

engine::NamedAssets<const EnemyInfo>& Cache() {
    static engine::NamedAssets<const EnemyInfo> cache(EnemyInfo::RESOURCE_FOLDER, "EnemyInfo: no enemy kind");
    return cache;
}

SoundName Pick(const std::vector<SoundName>& sounds) {
    if (sounds.empty()) return SoundName::None;
    return sounds[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(sounds.size())))];
}

std::vector<SoundName> ReadSounds(const engine::ConfigNode& node, const std::string& key, const std::string& where) {
    std::vector<SoundName> sounds;
    for (const engine::ConfigNode& entry : node.List(key)) {
        const nlohmann::json& raw = entry.Raw();
        const std::string text = raw.is_number_integer() ? std::to_string(raw.get<int64_t>()) : entry.AsString();
        if (const auto sound = TryParseSoundName(text))
            sounds.push_back(*sound);
        else
            engine::Log::Error(where + "." + key + ": \"" + text + "\" is no sound; it is left out");
    }
    return sounds;
}

}  // namespace

SoundName EnemyInfo::GetHitSound() const {
    return Pick(getHitSounds);
}

SoundName EnemyInfo::GetDeathSound() const {
    return Pick(getDeathSounds);
}

SoundName EnemyInfo::GetAttackSound() const {
    return Pick(attackSounds);
}

EnemyInfo::Loot EnemyInfo::GetLoot() const {
    Loot drops;
    drops.reserve(loot.size());
    for (const Crop& row : loot) drops.emplace_back(row.ItemDefenition(), row.GetRandomAmount(0));
    return drops;
}

EnemyInfo EnemyInfo::FromConfig(const engine::ConfigNode& node, const std::string& where) {
    EnemyInfo info;
    if (node.Has("type")) {
        const nlohmann::json& raw = node.Raw()["type"];
        const std::string text = raw.is_number_integer() ? std::to_string(raw.get<int64_t>()) : node.String("type");
        if (const auto type = TryParseEnemyType(text))
            info.type = *type;
        else
            engine::Log::Error(where + ": \"" + text + "\" is no enemy type; Slime is used");
    }
    info.exp = node.Int("exp", info.exp);
    info.damage = node.Int("damage", info.damage);
    info.maxHealth = node.Int("maxHealth", info.maxHealth);
    info.maxAcceleration = node.Float("maxAcceleration", info.maxAcceleration);
    info.maxSpeed = node.Float("maxSpeed", info.maxSpeed);
    info.separationFromOtherCharactersThreshold =
        node.Float("separationFromOtherCharactersThreshold", info.separationFromOtherCharactersThreshold);
    info.separationDecayCoefficient = node.Float("separationDecayCoefficient", info.separationDecayCoefficient);
    info.wanderDistanceMultiplier = node.Float("wanderDistanceMultiplier", info.wanderDistanceMultiplier);
    info.wanderWalkSpeed = node.Float("wanderWalkSpeed", info.wanderWalkSpeed);
    info.wanderDistanceToChangeTarget = node.Float("wanderDistanceToChangeTarget", info.wanderDistanceToChangeTarget);
    info.distToPlayerToAttackActivation =
        node.Float("distToPlayerToAttackActivation", info.distToPlayerToAttackActivation);
    info.distToPlayerToAttackActivationHysteresisOffset = node.Float(
        "distToPlayerToAttackActivationHysteresisOffset", info.distToPlayerToAttackActivationHysteresisOffset);
    info.distToAttack = node.Float("distToAttack", info.distToAttack);
    info.attackCooldown = node.Float("attackCooldown", info.attackCooldown);
    info.attackWalkSpeed = node.Float("attackWalkSpeed", info.attackWalkSpeed);
    info.timeToIdle = node.Float("timeToIdle", info.timeToIdle);
    for (const engine::ConfigNode& row : node.List("loot")) info.loot.push_back(Crop::FromConfig(row, where + ".loot"));
    info.getHitSounds = ReadSounds(node, "getHitSounds", where);
    info.getDeathSounds = ReadSounds(node, "getDeathSounds", where);
    info.attackSounds = ReadSounds(node, "attackSounds", where);
    return info;
}

std::shared_ptr<const EnemyInfo> EnemyInfo::Load(const std::string& name) {
    return Cache().Load(
        name, [&](const std::string& text, const std::string& path) -> std::shared_ptr<const EnemyInfo> {
            const nlohmann::json document = nlohmann::json::parse(text, nullptr, false);
            if (!document.is_object()) {
                engine::Log::Error(path + ": an enemy kind must be a JSON object");
                return nullptr;
            }
            auto info = std::make_shared<EnemyInfo>(FromConfig(engine::ConfigNode(&document, nullptr, path), path));
            info->name = name;
            return info;
        });
}

}  // namespace BrindleMark::NPC::Enemies
