/*
 * Reads the cave's weighted resource table and picks templates from it. Load parses the authored
 * rows, Init narrows them to one level and sums their weights, and GetRandomPrefab draws from that
 * narrowed list. Init must run before any pick or offset lookup, and again for each new level,
 * because both use only what it prepared.
 */
#include "dungeon/levels/DungeonSpawnInfo.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "platform/engine/Content.h"
#include "platform/engine/Log.h"
#include "platform/engine/Random.h"
#include "platform/inventory/InvRegistry.h"
#include "world/buildables/BuildableItemManager.h"

namespace BrindleMark::Dungeon {

namespace {

// The item the template's item object is made with; empty when it names none.
std::string ItemOfTemplate(const std::string& prefab) {
    const auto document = engine::Content::TemplateDocument(prefab);
    if (!document || !document->contains("components")) return {};
    // The first InvItemObject component decides, even if it names no item.
    for (const nlohmann::json& component : (*document)["components"])
        if (component.value("type", std::string{}) == "InvItemObject") return component.value("item", std::string{});
    return {};
}

}  // namespace

std::optional<DungeonSpawnInfo> DungeonSpawnInfo::Load(const std::string& path) {
    const auto text = engine::Content::LoadText(path);
    if (!text) {
        engine::Log::Error("DungeonSpawnInfo: no table " + path + "; the cave gets no resources");
        return std::nullopt;
    }
    try {
        const nlohmann::json document = nlohmann::json::parse(*text);
        DungeonSpawnInfo info;
        // A missing chance becomes 0. A value of the wrong type throws instead, and the catch
        // below then gives up the whole table, not just that row.
        info.spawnChance = document.value("spawnChance", 0.0f);
        for (const nlohmann::json& row : document.value("prefabAndProbability", nlohmann::json::array())) {
            Probability entry;
            entry.prefab = row.value("prefab", std::string{});
            entry.probability = row.value("probability", 1.0f);
            // A row without level bounds appears on level 1 only.
            entry.minDungeonLevel = row.value("minDungeonLevel", 1);
            entry.maxDungeonLevel = row.value("maxDungeonLevel", 1);
            // A row that names no template is dropped, so later code can count on a non-empty
            // prefab.
            if (!entry.prefab.empty()) info.prefabAndProbability.push_back(std::move(entry));
        }
        return info;
    } catch (const nlohmann::json::exception& error) {
        engine::Log::Error("DungeonSpawnInfo: " + path + " does not read (" + error.what() +
                           "); the cave gets no resources");
        return std::nullopt;
    }
}

void DungeonSpawnInfo::Init(int32_t dungeonLevel) {
    allAvailablePrefabsAtLevel.clear();
    sumOfProbabilities = 0;
    for (const Probability& entry : prefabAndProbability) {
        // Bounds are serial numbers: a row with 2 and 4 is kept for levels 2, 3 and 4.
        if (dungeonLevel < entry.minDungeonLevel || dungeonLevel > entry.maxDungeonLevel) continue;
        const bool listed = std::any_of(allAvailablePrefabsAtLevel.begin(), allAvailablePrefabsAtLevel.end(),
                                        [&](const Probability& kept) { return kept.prefab == entry.prefab; });
        if (listed) {
            engine::Log::Warning("DungeonSpawnInfo: " + entry.prefab + " is listed twice for level " +
                                 std::to_string(dungeonLevel) + "; its first entry is kept");
            continue;
        }
        allAvailablePrefabsAtLevel.push_back(entry);
        // Added in list order, the same order PickAt uses, so the running sum there ends at this
        // total.
        sumOfProbabilities += entry.probability;
    }
    FillPrefabAndOffsetDictionary();
}

std::string DungeonSpawnInfo::GetRandomPrefab() const {
    return PickAt(engine::Random::Range(0.0f, sumOfProbabilities));
}

// With weights 2, 1 and 3, r = 2 gives the first entry, 2.5 the second and 6 the third. An r of 0
// gives the first entry even if its weight is 0.
std::string DungeonSpawnInfo::PickAt(float r) const {
    float sum = 0;
    for (const Probability& entry : allAvailablePrefabsAtLevel) {
        sum += entry.probability;
        if (sum >= r) return entry.prefab;
    }
    return {};
}

engine::Vector3 DungeonSpawnInfo::GetOffset(const std::string& prefab) const {
    const auto found = prefabAndOffsetDictionary.find(prefab);
    // A template that is not available at this level gets a zero offset.
    return found == prefabAndOffsetDictionary.end() ? engine::Vector3{} : found->second;
}

void DungeonSpawnInfo::FillPrefabAndOffsetDictionary() {
    prefabAndOffsetDictionary.clear();
    for (const Probability& entry : allAvailablePrefabsAtLevel) {
        const std::string item = ItemOfTemplate(entry.prefab);
        const engine::InvItemInfo info =
            item.empty() ? engine::InvItemInfo{} : engine::InvRegistry::CreateItemInfo(item, 1);
        engine::Vector3 offset;
        // The offset stays zero when the template names no item or the registry yields none.
        if (info.Item()) offset = BuildableItemManager::GetSizeOffsetForRegularBuildable(*info.Item());
        prefabAndOffsetDictionary.emplace(entry.prefab, offset);
    }
}

}  // namespace BrindleMark::Dungeon
