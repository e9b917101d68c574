#include "player/stats/CharacterStats.h"

#include <array>
#include <string>

#include "platform/engine/Content.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "player/Player.h"

namespace {

constexpr std::array<std::string_view, 9> kSkillNames = {
    "Fishing", "Combat", "Mining", "Logging", "AnimalHusbandry", "Bartering", "Agronomy", "Cooking", "EnergyReserve"};

}  // namespace

std::string_view ToString(SkillName name) {
    const auto index = static_cast<size_t>(name);
    return index < kSkillNames.size() ? kSkillNames[index] : std::string_view{};
}

std::optional<SkillName> SkillNameFromString(std::string_view name) {
    for (size_t i = 0; i < kSkillNames.size(); ++i)
        if (kSkillNames[i] == name) return static_cast<SkillName>(i);
    return std::nullopt;
}

namespace BrindleMark::Stats {

void CharacterStats::Configure(const engine::ConfigNode& fields) {
    std::vector<Skill> configured;
    for (const auto& entry : fields.List("skills")) {
        const std::string name = entry.String("skillName");
        const auto skillName = SkillNameFromString(name);
        if (!skillName) {
            engine::Log::Error("CharacterStats: \"" + name + "\" is no skill name; the entry is left out");
            continue;
        }
        auto data = std::make_shared<SO_SkillData>();
        data->skillName = *skillName;
        data->icon = entry.String("icon");
        data->localizationKeyName = entry.String("localizationKeyName");
        Skill skill;
        skill.skillData = std::move(data);
        skill.level = entry.Int("level");
        skill.exp = entry.Int("exp");
        configured.push_back(std::move(skill));
    }
    skills = std::move(configured);
}

void CharacterStats::Awake() {
    BuildSkillMap();
}

void CharacterStats::SetSkills(std::vector<Skill> newSkills) {
    skills = std::move(newSkills);
    BuildSkillMap();
}

void CharacterStats::BuildSkillMap() {
    skillsByNameDict.clear();
    for (size_t i = 0; i < skills.size(); ++i) {
        if (!skills[i].skillData) {
            engine::Log::Error("CharacterStats: skill " + std::to_string(i) + " has no definition");
            continue;
        }
        const SkillName name = skills[i].skillData->skillName;
        if (!skillsByNameDict.emplace(name, i).second)
            engine::Log::Error("CharacterStats: the skill " + std::string(ToString(name)) +
                               " is authored twice; the first counts");
    }
}

Skill& CharacterStats::GetSkill(SkillName name) {
    const auto it = skillsByNameDict.find(name);
    if (it != skillsByNameDict.end()) return skills[it->second];
    engine::Log::Error("CharacterStats: no skill " + std::string(ToString(name)) + " on " + gameObject().name());
    missingSkill_ = Skill{};
    return missingSkill_;
}

std::shared_ptr<const SO_SkillData> CharacterStats::GetSkillData(SkillName name) {
    return GetSkill(name).skillData;
}

void CharacterStats::SetCurrentEnergy(int32_t value) {
    currentEnergy = value < 0 ? 0 : value;
}

float CharacterStats::GetAgronomySkillModifierChanceToGrowOneMoreDayDueToWatering() {
    return 0.1f + 0.04f * static_cast<float>(GetSkill(SkillName::Agronomy).level);
}

float CharacterStats::GetBarteringSkillBuyModifier() {
    return -0.05f * static_cast<float>(GetSkill(SkillName::Bartering).level);
}

float CharacterStats::GetBarteringSkillSellModifier() {
    return 0.05f * static_cast<float>(GetSkill(SkillName::Bartering).level);
}

CharacterStats* CharacterStats::OfPlayer() {
    Player* player = Player::Instance();
    return player ? player->GetComponent<CharacterStats>() : nullptr;
}

int32_t CharacterStats::PlayerSkillLevel(SkillName name) {
    CharacterStats* stats = OfPlayer();
    return stats ? stats->GetSkill(name).level : 0;
}

HOLLOWMERE_REGISTER_COMPONENT(CharacterStats)

}  // namespace BrindleMark::Stats
