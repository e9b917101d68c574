#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/Math.h"

namespace BrindleMark::Dungeon {

// One authored resource entry: a template carrying an item object, its weight and the serial
// numbers of the levels it appears on (both included).
struct Probability {
    std::string prefab;
    float probability = 1;
    int32_t minDungeonLevel = 1;
    int32_t maxDungeonLevel = 1;
};

// A level's resource table: which templates may stand on a candidate cell, by weight.
class DungeonSpawnInfo {
public:
    float spawnChance = 0;
    std::vector<Probability> prefabAndProbability;

    // {"spawnChance": c, "prefabAndProbability": [{"prefab", "probability", "minDungeonLevel",
    // "maxDungeonLevel"}]} under "resources/<path>". None (logged) when missing or unreadable.
    static std::optional<DungeonSpawnInfo> Load(const std::string& path);

    // The entries of that level (a serial number), in authored order; a template listed twice is
    // kept at its first entry.
    void Init(int32_t dungeonLevel);
    // A uniform r from 0 to the sum (both ends), then PickAt(r).
    std::string GetRandomPrefab() const;
    // The first available entry at which the running sum of weights reaches r; empty when none.
    std::string PickAt(float r) const;
    engine::Vector3 GetOffset(const std::string& prefab) const;
    // The offset that seats each available template's item on its cell.
    void FillPrefabAndOffsetDictionary();

    float SumOfProbabilities() const { return sumOfProbabilities; }
    const std::vector<Probability>& AllAvailablePrefabsAtLevel() const { return allAvailablePrefabsAtLevel; }

private:
    float sumOfProbabilities = 0;
    std::vector<Probability> allAvailablePrefabsAtLevel;
    std::map<std::string, engine::Vector3> prefabAndOffsetDictionary;
};

}  // namespace BrindleMark::Dungeon
