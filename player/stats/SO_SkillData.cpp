/*
 * Reads one skill definition from JSON, shares it through a cache, and answers questions about its
 * experience table. Load passes the text to FromJson, which refuses a skill it cannot identify but
 * accepts one without a table. LevelsCount and GetXpForLevel therefore both handle an empty table.
 */
#include "player/stats/SO_SkillData.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <unordered_map>

#include "platform/engine/ConfigNode.h"
#include "platform/engine/Content.h"
#include "platform/engine/Log.h"
#include "platform/engine/NamedAssets.h"
#include "player/stats/CharacterStats.h"

namespace {
engine::NamedAssets<const SO_SkillData>& Cache() {
    static engine::NamedAssets<const SO_SkillData> cache(SO_SkillData::RESOURCE_FOLDER, "SO_SkillData: no skill");
    return cache;
}
}  // namespace

int32_t SO_SkillData::LevelsCount() const {
    // A table of 10, 20, 30 has two levels to gain, so this gives 2. The empty case is separate
    // because the subtraction would give -1.
    return requiredXpForLevel.empty() ? 0 : static_cast<int32_t>(requiredXpForLevel.size()) - 1;
}

int32_t SO_SkillData::GetXpForLevel(int32_t level) const {
    if (requiredXpForLevel.empty()) return 0;
    const int32_t last = static_cast<int32_t>(requiredXpForLevel.size()) - 1;
    // With 10, 20, 30, level 5 reads 30 and level -1 reads 10. The early return above keeps last
    // from being -1, which would make the clamp bounds invalid.
    return requiredXpForLevel[static_cast<size_t>(std::clamp(level, 0, last))];
}

std::shared_ptr<SO_SkillData> SO_SkillData::FromJson(const std::string& text, const std::string& where) {
    const nlohmann::json document = nlohmann::json::parse(text, nullptr, false);
    if (!document.is_object()) {
        engine::Log::Error(where + ": a skill must be a JSON object");
        return nullptr;
    }
    const engine::ConfigNode node(&document, nullptr, where);
    const std::string name = node.String("skillName");
    const auto skillName = SkillNameFromString(name);
    if (!skillName) {
        engine::Log::Error(where + ": \"" + name + "\" is no skill name");
        return nullptr;
    }
    auto data = std::make_shared<SO_SkillData>();
    data->skillName = *skillName;
    data->icon = node.String("icon");
    data->localizationKeyName = node.String("localizationKeyName");
    data->localizationKeyDescription = node.String("localizationKeyDescription");
    data->skillColor = node.Colour("skillColor");
    for (int xp : node.IntList("requiredXpForLevel")) data->requiredXpForLevel.push_back(xp);
    // Logged but not refused: the skill is still returned, with 0 levels, and Skill::AddExp only
    // adds up its experience.
    if (data->requiredXpForLevel.empty()) engine::Log::Error(where + ": the skill has no experience table");
    return data;
}

std::shared_ptr<const SO_SkillData> SO_SkillData::Load(const std::string& name) {
    return Cache().Load(name, [](const std::string& text, const std::string& path) { return FromJson(text, path); });
}

void SO_SkillData::ClearCache() {
    Cache().Clear();
}
