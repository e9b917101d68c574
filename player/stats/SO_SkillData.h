#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/types/SkillName.h"
#include "platform/engine/Math.h"

// The definition of one skill, shared by every record of it, authored as a JSON resource under
// "Data/Skills/":
//   {"skillName": "Fishing", "icon": "Icons/fishing", "localizationKeyName": "Skill_Fishing",
//    "localizationKeyDescription": "Skill_Fishing_Description", "skillColor": [r, g, b, a],
//    "requiredXpForLevel": [10, 20, 30]}
struct SO_SkillData {
    static constexpr const char* RESOURCE_FOLDER = "Data/Skills/";

    SO_SkillData() = default;
    explicit SO_SkillData(SkillName name, std::string icon_ = {}, std::string localizationKeyName_ = {})
        : skillName(name), icon(std::move(icon_)), localizationKeyName(std::move(localizationKeyName_)) {}

    SkillName skillName = SkillName::Fishing;
    // A sprite name.
    std::string icon;
    // The names of WordIDs keys.
    std::string localizationKeyName;
    std::string localizationKeyDescription;
    engine::Color skillColor = engine::Color::white();
    // Entry L is the experience that takes level L to L + 1; the last entry is no threshold.
    std::vector<int32_t> requiredXpForLevel;

    const std::string& Icon() const { return icon; }
    const std::string& LocalizationKeyName() const { return localizationKeyName; }
    const std::string& LocalizationKeyDescription() const { return localizationKeyDescription; }
    const engine::Color& SkillColor() const { return skillColor; }
    // The highest level that can be reached; 0 for a table of one entry or none.
    int32_t LevelsCount() const;
    // The entry of that level; a level outside the table reads its nearest entry (0 without one).
    int32_t GetXpForLevel(int32_t level) const;

    // Null (logged) when the text is no JSON object or names no skill.
    static std::shared_ptr<SO_SkillData> FromJson(const std::string& text, const std::string& where);
    // The asset "Data/Skills/<name>", loaded once and shared; null (logged) when missing or broken.
    static std::shared_ptr<const SO_SkillData> Load(const std::string& name);
    static void ClearCache();
};
