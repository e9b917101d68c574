#include "player/water/WaterInfo.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "core/types/SkillName.h"
#include "platform/engine/Log.h"
#include "platform/engine/NamedAssets.h"
#include "player/stats/CharacterStats.h"
#include "player/water/FishInfo.h"

namespace BrindleMark::Water {

namespace {

template <class T>
T Read(const nlohmann::json& doc, const char* key, T fallback, const std::string& where) {
    const auto found = doc.find(key);
    if (found == doc.end()) return fallback;
    if (found->is_number()) return found->get<T>();
    engine::Log::Error("Water '" + where + "': \"" + key + "\" is not a number");
    return fallback;
}

}  // namespace

void WaterInfo::Init() {
    sumOfProbabilities = 0;
    for (const FishProbability& entry : fishes) sumOfProbabilities += std::max(0, entry.probability);
    inited = true;
}

std::shared_ptr<const FishInfo> WaterInfo::GetRandomFishInfo(int32_t hour, Season season) const {
    return GetRandomFishInfo(hour, season, Stats::CharacterStats::PlayerSkillLevel(SkillName::Fishing));
}

std::shared_ptr<const FishInfo> WaterInfo::GetRandomFishInfo(int32_t hour, Season season, int32_t fishingLevel) const {
    if (!inited || sumOfProbabilities <= 0) return nullptr;
    for (int attempt = 0; attempt < 5; ++attempt) {
        const int32_t r = FishInfo::Random().Next(1, sumOfProbabilities + 1);
        int32_t sum = 0;
        bool reached = false;
        for (const FishProbability& entry : fishes) {
            sum += std::max(0, entry.probability);
            if (!reached && sum >= r) reached = true;
            if (!reached || !entry.fishInfo) continue;
            const FishInfo& fish = *entry.fishInfo;
            if (fish.IsActiveAtSeason(season) && fish.IsActiveAtTime(hour) && fish.RequiredSkillLevel() <= fishingLevel)
                return entry.fishInfo;
        }
    }
    return nullptr;
}

float WaterInfo::GetFishRandomDisposeTime() const {
    return static_cast<float>(minWaitDisposeTime +
                              FishInfo::Random().NextDouble() * (maxWaitDisposeTime - minWaitDisposeTime));
}

std::shared_ptr<WaterInfo> WaterInfo::Parse(const std::string& text, const std::string& where) {
    const auto doc = nlohmann::json::parse(text, nullptr, false);
    if (!doc.is_object()) {
        engine::Log::Error("Water '" + where + "' is not a record; the area gets no fish");
        return nullptr;
    }
    auto info = std::make_shared<WaterInfo>();
    info->waitTime = Read(doc, "waitTime", info->waitTime, where);
    info->minWaitDisposeTime = Read(doc, "minWaitDisposeTime", info->minWaitDisposeTime, where);
    info->maxWaitDisposeTime = Read(doc, "maxWaitDisposeTime", info->maxWaitDisposeTime, where);
    info->fishMax = Read(doc, "fishMax", info->fishMax, where);
    if (info->fishMax < 1) {
        engine::Log::Error("Water '" + where + "': \"fishMax\" must be at least 1; 1 is used");
        info->fishMax = 1;
    }
    if (const auto list = doc.find("fishes"); list != doc.end() && list->is_array()) {
        for (const auto& entry : *list) {
            if (!entry.is_object() || !entry.contains("fishInfo") || !entry["fishInfo"].is_string()) {
                engine::Log::Error("Water '" + where + "': a \"fishes\" entry names no \"fishInfo\"; it is left out");
                continue;
            }
            FishProbability p;
            p.fishInfo = FishInfo::Load(entry["fishInfo"].get<std::string>());
            p.probability = Read(entry, "probability", 0, where);
            if (p.fishInfo) info->fishes.push_back(p);
        }
    }
    return info;
}

std::shared_ptr<WaterInfo> WaterInfo::Load(const std::string& name) {
    static engine::NamedAssets<WaterInfo> assets("Data/Waters/", "WaterInfo: no water");
    return assets.Load(name, [](const std::string& text, const std::string& path) { return Parse(text, path); });
}

}  // namespace BrindleMark::Water
