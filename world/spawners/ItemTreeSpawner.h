#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/engine/Object.h"

class GridPropertyDetails;

namespace engine {
class InvItem;
class InvItemDefinition;
}  // namespace engine

namespace BrindleMark::ItemSpawner {

// Forest regrowth: fills the forest with trees of random age on the first visit, and on later
// visits plants young trees and (except in winter) reapable plants for the days that passed.
class ItemTreeSpawner : public engine::Component {
public:
    using Cells = std::vector<std::shared_ptr<GridPropertyDetails>>;

    static constexpr float GRASS_SPAWN_OVERLAP_SPHERE_CHECK = 0.25f;
    // A catch-up longer than this (a damaged or very old record) spawns for this many days.
    static constexpr int32_t MAX_CATCH_UP_DAYS = 120;
    // Largest forest an area entry may describe, so that a typo cannot make a huge list.
    static constexpr int64_t MAX_AREA_CELLS = 4096;

    // "forestCoordinates": [[x, y], ...]; "forestAreas": [{"from": [x, y], "to": [x, y]}] adds
    // each area's cells (corners included, x outer, y inner) after the listed ones;
    // "treeItemDefinitionsToSpawn": item names; "minTreesPerDay", "maxTreesPerDay";
    // "initialTreeSpawnChanceToSkipCell"; "reapablesToSpawn": template names;
    // "minPlantsPerDay", "maxPlantsPerDay"; "reapableTransform": path of the plants' parent.
    void Configure(const engine::ConfigNode& fields) override;
    void OnEnable() override;
    void OnDisable() override;

    std::vector<engine::Vector2Int> forestCoordinates;
    std::vector<const engine::InvItemDefinition*> treeItemDefinitionsToSpawn;
    int32_t minTreesPerDay = 0;
    int32_t maxTreesPerDay = 2;
    float initialTreeSpawnChanceToSkipCell = 0.2f;
    std::vector<std::string> reapablesToSpawn;
    int32_t minPlantsPerDay = 0;
    int32_t maxPlantsPerDay = 2;
    engine::Ref<engine::GameObject> reapableTransform;
    bool playerFirstTimeVisitsScene = true;

    const std::vector<engine::Vector2Int>& ForestCoordinates() const { return forestCoordinates; }

    // The catch-up entry: clears the first-visit flag, then spawns for the days passed.
    void ForestChangeAfterDays(int32_t daysPassed);
    void CheckIfItIsFirstTimePlayerVisitScene();
    void InitialSpawnOfTrees();
    void SpawnTreesAfterDaysPassed(int32_t days);
    void SpawnPlantsAfterDaysPassed(int32_t days);
    // Indices into forestCoordinates whose block is free for the first tree kind, in order.
    std::vector<size_t> GetCoordinateCandidatesForSpawn() const;
    // The default item of a uniformly chosen tree kind; none without kinds.
    const engine::InvItem* GetRandomItemToSpawn() const;
    static Cells& TryAddOffsetToOccupiedTilesList(int32_t x, int32_t y, Cells& cells);
    static bool CheckAllTilesAreFreeFromOtherItems(const Cells& cells);
    bool CheckTilesOnTheRightAndLeftAreInListOfForestCoordinates(int32_t x, int32_t y) const;
    // The footprint of the item at the cell and the ring around it hold no obstacle, and the
    // cells left and right of it belong to the forest.
    bool IsBlockFree(int32_t x, int32_t y, const engine::InvItem& item) const;

    // Rounds halves to the even neighbour, as the plant's cell is found.
    static int32_t RoundHalfToEven(float value);

private:
    // Places the tree at the cell; the tree standing there, or none.
    void PlaceTree(const engine::InvItem& item, int32_t x, int32_t y, int32_t daysOld);
    bool InForest(int32_t x, int32_t y) const;

    bool subscribed_ = false;
};

}  // namespace BrindleMark::ItemSpawner
