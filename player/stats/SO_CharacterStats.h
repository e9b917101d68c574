#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "player/stats/CharacterStatName.h"
#include "player/stats/SO_CharacterStat.h"

namespace BrindleMark::Stats {

// The player's base stats, authored as a JSON resource under "Data/Stats/":
//   {"stats": [{"statName": "Health", "value": 100, "icon": "Icons/health",
//               "statColor": [r, g, b, a], "statChangedColor": [r, g, b, a],
//               "localizationKeyName": "Stat_Health"}, ...]}
class SO_CharacterStats {
public:
    static constexpr const char* RESOURCE_FOLDER = "Data/Stats/";

    std::vector<SO_CharacterStat> stats;

    size_t StatsCount() const { return stats.size(); }
    // None (logged) for a stat the asset does not author: a content error.
    const SO_CharacterStat* GetStatByName(CharacterStatName name) const;
    // 0 (logged) for a stat the asset does not author.
    int32_t GetStatValueByName(CharacterStatName name) const;

    // Rebuilds the by-name map from stats; the first of two entries of one name counts.
    void BuildDictionary();

    // Null (logged) when the text is no JSON object.
    static std::shared_ptr<SO_CharacterStats> FromJson(const std::string& text, const std::string& where);
    // The asset "Data/Stats/<name>", loaded once and shared; null (logged) when missing or broken.
    static std::shared_ptr<const SO_CharacterStats> Load(const std::string& name);
    static void ClearCache();

    std::string name;

private:
    std::map<CharacterStatName, size_t> statDictionary;
};

}  // namespace BrindleMark::Stats
