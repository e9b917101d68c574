/*
 * Turns a JSON text of base stats into a shared asset and answers lookups by stat name. Load goes
 * through a cache and hands the text to FromJson, which keeps the entries whose names it
 * recognises and then has BuildDictionary index them. Lookups go through that index rather than
 * the list, so the index has to be rebuilt whenever the list changes.
 */
#include "player/stats/SO_CharacterStats.h"

#include <nlohmann/json.hpp>
#include <unordered_map>

#include "platform/engine/ConfigNode.h"
#include "platform/engine/Content.h"
#include "platform/engine/Log.h"
#include "platform/engine/NamedAssets.h"

namespace BrindleMark::Stats {

namespace {
engine::NamedAssets<const SO_CharacterStats>& Cache() {
    // Being local to the function, the cache is built on the first call, so it does not depend on
    // the order in which other files' globals are set up.
    static engine::NamedAssets<const SO_CharacterStats> cache(SO_CharacterStats::RESOURCE_FOLDER,
                                                              "SO_CharacterStats: no base stats");
    return cache;
}
}  // namespace

const SO_CharacterStat* SO_CharacterStats::GetStatByName(CharacterStatName statName) const {
    const auto it = statDictionary.find(statName);
    // The map holds positions, not pointers, so growing the vector leaves the map usable; the
    // pointer returned here, however, dangles once stats reallocates.
    if (it != statDictionary.end()) return &stats[it->second];
    engine::Log::Error("SO_CharacterStats " + name + ": no stat " + std::string(ToString(statName)));
    return nullptr;
}

int32_t SO_CharacterStats::GetStatValueByName(CharacterStatName statName) const {
    const SO_CharacterStat* stat = GetStatByName(statName);
    // An authored value of 0 and a missing stat give the same result; only the log entry tells
    // them apart.
    return stat ? stat->value : 0;
}

void SO_CharacterStats::BuildDictionary() {
    statDictionary.clear();
    for (size_t i = 0; i < stats.size(); ++i)
        if (!statDictionary.emplace(stats[i].statName, i).second)
            engine::Log::Error("SO_CharacterStats " + name + ": the stat " + std::string(ToString(stats[i].statName)) +
                               " is authored twice; the first counts");
}

std::shared_ptr<SO_CharacterStats> SO_CharacterStats::FromJson(const std::string& text, const std::string& where) {
    // With exceptions turned off, malformed text yields a discarded value, which is no object
    // either, so the one check below catches both cases.
    const nlohmann::json document = nlohmann::json::parse(text, nullptr, false);
    if (!document.is_object()) {
        engine::Log::Error(where + ": base stats must be a JSON object");
        return nullptr;
    }
    auto asset = std::make_shared<SO_CharacterStats>();
    asset->name = where;
    const engine::ConfigNode node(&document, nullptr, where);
    for (const engine::ConfigNode& entry : node.List("stats")) {
        const std::string statName = entry.String("statName");
        const auto parsed = CharacterStatNameFromString(statName);
        if (!parsed) {
            engine::Log::Error(where + ": \"" + statName + "\" is no stat name; the entry is left out");
            // One unknown name costs only its own entry; the rest of the asset still loads.
            continue;
        }
        SO_CharacterStat stat;
        stat.statName = *parsed;
        stat.value = entry.Int("value");
        stat.icon = entry.String("icon");
        stat.statColor = entry.Colour("statColor");
        stat.statChangedColor = entry.Colour("statChangedColor");
        stat.localizationKeyName = entry.String("localizationKeyName");
        asset->stats.push_back(std::move(stat));
    }
    // Has to follow the loop: until it runs the map is empty and each lookup would fail.
    asset->BuildDictionary();
    return asset;
}

std::shared_ptr<const SO_CharacterStats> SO_CharacterStats::Load(const std::string& assetName) {
    return Cache().Load(assetName, [&](const std::string& text, const std::string& path) {
        std::shared_ptr<SO_CharacterStats> asset = FromJson(text, path);
        // FromJson named the asset after its path, which its own messages use; from here on lookup
        // errors show the short asset name.
        if (asset) asset->name = assetName;
        return asset;
    });
}

void SO_CharacterStats::ClearCache() {
    Cache().Clear();
}

}  // namespace BrindleMark::Stats
