#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/types/Season.h"

namespace BrindleMark::Water {

class FishInfo;

// A species of an area's list with its whole-number weight.
struct FishProbability {
    std::shared_ptr<const FishInfo> fishInfo;
    int32_t probability = 0;
};

// The settings of a water area, read from "Data/Waters/<name>"; several areas may share one.
class WaterInfo {
public:
    // Null, logged, for a missing or broken asset.
    static std::shared_ptr<WaterInfo> Load(const std::string& name);
    static std::shared_ptr<WaterInfo> Parse(const std::string& text, const std::string& where);

    // Sums the weights; the asset is ready after it.
    void Init();
    // A species active at the hour and season that the player's Fishing level allows; none
    // while the asset is not ready or when five draws find none.
    std::shared_ptr<const FishInfo> GetRandomFishInfo(int32_t hour, Season season) const;
    std::shared_ptr<const FishInfo> GetRandomFishInfo(int32_t hour, Season season, int32_t fishingLevel) const;
    float GetFishRandomDisposeTime() const;
    int32_t FishMax() const { return fishMax; }

    float waitTime = 5;
    float minWaitDisposeTime = 35;
    float maxWaitDisposeTime = 45;
    int32_t fishMax = 1;
    std::vector<FishProbability> fishes;
    int32_t sumOfProbabilities = 0;
    bool inited = false;
};

}  // namespace BrindleMark::Water
