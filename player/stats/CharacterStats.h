#pragma once

#include <map>
#include <optional>
#include <string_view>
#include <vector>

#include "core/types/SkillName.h"
#include "platform/engine/Component.h"
#include "player/stats/Skill.h"

std::string_view ToString(SkillName name);
std::optional<SkillName> SkillNameFromString(std::string_view name);

namespace BrindleMark::Stats {

// The player's stats component, so far the skill registry that other subsystems read levels
// from: the authored skills and their by-name map, built when the component is created.
class CharacterStats : public engine::Component {
public:
    // "skills": [{"skillName": "Logging", "level": 2, "exp": 0, "icon": "...",
    //             "localizationKeyName": "..."}], in the order the skills page shows them.
    void Configure(const engine::ConfigNode& fields) override;
    void Awake() override;

    // The skills to host; rebuilds the by-name map (for stats made at run time).
    void SetSkills(std::vector<Skill> skills);

    size_t SkillCount() const { return skills.size(); }
    // A name without an authored skill is a content error: logged, and a level-0 skill that
    // belongs to nobody stands in, so that the caller's operation still completes.
    Skill& GetSkill(SkillName name);
    std::shared_ptr<const SO_SkillData> GetSkillData(SkillName name);
    bool HasSkill(SkillName name) const { return skillsByNameDict.count(name) != 0; }

    int32_t CurrentEnergy() const { return currentEnergy; }
    // Never below 0.
    void SetCurrentEnergy(int32_t value);

    float GetAgronomySkillModifierChanceToGrowOneMoreDayDueToWatering();
    float GetBarteringSkillBuyModifier();
    float GetBarteringSkillSellModifier();

    // The stats on the player's object, or none when there is no player or it has no stats.
    static CharacterStats* OfPlayer();
    // The level of the player's skill; 0 without a player or its stats.
    static int32_t PlayerSkillLevel(SkillName name);

    std::vector<Skill> skills;

private:
    void BuildSkillMap();

    std::map<SkillName, size_t> skillsByNameDict;
    Skill missingSkill_;
    int32_t currentEnergy = 0;
};

}  // namespace BrindleMark::Stats
