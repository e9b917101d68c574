/*
 * Plants trees and reapable plants on a list of forest cells, in one of two ways.
 * ForestChangeAfterDays clears playerFirstTimeVisitsScene and grows the forest for the days
 * passed; CheckIfItIsFirstTimePlayerVisitScene, called by an event, seeds the whole forest if the
 * flag is still set. The catch-up therefore has to run before that event, or a known forest would
 * be seeded again. Both ways place trees through PlaceTree and use IsBlockFree to find cells with
 * room, while plants are tested by a physics overlap and the state of their grid cell.
 */
#include "world/spawners/ItemTreeSpawner.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

#include "core/constants/Layers.h"
#include "core/events/EventHandler.h"
#include "platform/engine/Content.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Random.h"
#include "platform/inventory/InvItem.h"
#include "platform/inventory/InvItemDefinition.h"
#include "platform/inventory/InvRegistry.h"
#include "platform/physics/Physics2D.h"
#include "world/buildables/BuildableItemManager.h"
#include "world/grid/GridPropertyDetails.h"
#include "world/time/TimeManager.h"
#include "world/trees/TreeBuildableItem.h"

namespace BrindleMark::ItemSpawner {
namespace {

// Uniform in [min, max], both included; min when the range is reversed.
int32_t InclusiveRange(int32_t min, int32_t max) {
    // Range leaves out its upper bound for whole numbers, hence max + 1: a minimum of 0 and a
    // maximum of 2 give 0, 1 or 2.
    return max <= min ? min : engine::Random::Range(min, max + 1);
}

// The count must be above zero, as an empty list has no valid index; the callers return early on
// empty lists.
size_t RandomIndex(size_t count) {
    return static_cast<size_t>(engine::Random::Range(0, static_cast<int>(count)));
}

// Bounds the work of the day loops: 400 days passed become 120 with a warning, while 120 or fewer
// pass unchanged.
int32_t CappedDays(int32_t days, const std::string& where) {
    if (days <= ItemTreeSpawner::MAX_CATCH_UP_DAYS) return days;
    engine::Log::Warning(where + ": " + std::to_string(days) + " days passed; the forest grows for " +
                         std::to_string(ItemTreeSpawner::MAX_CATCH_UP_DAYS));
    return ItemTreeSpawner::MAX_CATCH_UP_DAYS;
}

}  // namespace

void ItemTreeSpawner::Configure(const engine::ConfigNode& fields) {
    // Both lists that are filled by push_back are emptied first, so configuring again replaces
    // their entries instead of adding to them.
    forestCoordinates.clear();
    for (const auto& cell : fields.List("forestCoordinates")) {
        const auto& xy = cell.Raw();
        if (xy.is_array() && xy.size() == 2 && xy[0].is_number_integer() && xy[1].is_number_integer())
            forestCoordinates.push_back({xy[0].get<int>(), xy[1].get<int>()});
        else
            engine::Log::Error("ItemTreeSpawner on " + gameObject().name() +
                               ": a forest cell must be [x, y]; one is left out");
    }
    for (const auto& area : fields.List("forestAreas")) {
        const engine::Vector2Int from = area.Vec2Int("from"), to = area.Vec2Int("to");
        // Counted in 64 bits before any cell is added, so the product of two long sides cannot
        // overflow. Both corners belong to the area: from [0, 0] to [9, 4] is 10 * 5 = 50 cells.
        const int64_t cells = (int64_t{std::abs(to.x - from.x)} + 1) * (int64_t{std::abs(to.y - from.y)} + 1);
        if (cells > MAX_AREA_CELLS) {
            engine::Log::Error("ItemTreeSpawner on " + gameObject().name() + ": a forest area of " +
                               std::to_string(cells) + " cells is too large; it is left out");
            continue;
        }
        // Taking min and max lets the two corners be given in any order. Cells are not checked for
        // duplicates, so one covered by two areas is listed twice and is drawn more often by the
        // random picks.
        for (int x = std::min(from.x, to.x); x <= std::max(from.x, to.x); ++x)
            for (int y = std::min(from.y, to.y); y <= std::max(from.y, to.y); ++y) forestCoordinates.push_back({x, y});
    }
    treeItemDefinitionsToSpawn.clear();
    for (const std::string& name : fields.StringList("treeItemDefinitionsToSpawn")) {
        if (const auto* definition = engine::InvRegistry::GetItemDefinition(std::string_view(name)))
            treeItemDefinitionsToSpawn.push_back(definition);
        else
            engine::Log::Error("ItemTreeSpawner on " + gameObject().name() + ": no item \"" + name +
                               "\" to grow trees from");
    }
    minTreesPerDay = fields.Int("minTreesPerDay", minTreesPerDay);
    maxTreesPerDay = fields.Int("maxTreesPerDay", maxTreesPerDay);
    initialTreeSpawnChanceToSkipCell =
        fields.Float("initialTreeSpawnChanceToSkipCell", initialTreeSpawnChanceToSkipCell);
    reapablesToSpawn = fields.StringList("reapablesToSpawn");
    minPlantsPerDay = fields.Int("minPlantsPerDay", minPlantsPerDay);
    maxPlantsPerDay = fields.Int("maxPlantsPerDay", maxPlantsPerDay);
    fields.Reference("reapableTransform", reapableTransform);
}

void ItemTreeSpawner::OnEnable() {
    // The flag keeps the handler subscribed at most once, however often the component is enabled,
    // and lets OnDisable remove only what was added.
    if (subscribed_) return;
    EventHandler::AfterSceneLoadAndDataRestoredEvent.Subscribe(this,
                                                               &ItemTreeSpawner::CheckIfItIsFirstTimePlayerVisitScene);
    subscribed_ = true;
}

void ItemTreeSpawner::OnDisable() {
    if (!subscribed_) return;
    EventHandler::AfterSceneLoadAndDataRestoredEvent.Unsubscribe(
        this, &ItemTreeSpawner::CheckIfItIsFirstTimePlayerVisitScene);
    subscribed_ = false;
}

void ItemTreeSpawner::CheckIfItIsFirstTimePlayerVisitScene() {
    // The flag is already false when a saved record has made the forest catch up, and then nothing
    // is seeded.
    if (!playerFirstTimeVisitsScene) return;
    InitialSpawnOfTrees();
    // Seeded once: until the scene's record is written, a reload of the scene seeds anew.
    playerFirstTimeVisitsScene = false;
}

void ItemTreeSpawner::ForestChangeAfterDays(int32_t daysPassed) {
    // Cleared before the day count is looked at: a return on the same day grows nothing, but it
    // must not count as a first visit either.
    playerFirstTimeVisitsScene = false;
    if (daysPassed <= 0) return;
    const int32_t days = CappedDays(daysPassed, "ItemTreeSpawner on " + gameObject().name());
    SpawnTreesAfterDaysPassed(days);
    const TimeManager* clock = TimeManager::Instance();
    // Without a clock the season is unknown and plants grow as outside winter.
    if (!clock || clock->Season() != Season::Winter) SpawnPlantsAfterDaysPassed(days);
}

bool ItemTreeSpawner::InForest(int32_t x, int32_t y) const {
    return std::find(forestCoordinates.begin(), forestCoordinates.end(), engine::Vector2Int{x, y}) !=
           forestCoordinates.end();
}

// Cells are compared by pointer, so one that is already in the footprint is not added again. A
// missing cell is added as null, which makes CheckAllTilesAreFreeFromOtherItems turn the whole
// block down.
ItemTreeSpawner::Cells& ItemTreeSpawner::TryAddOffsetToOccupiedTilesList(int32_t x, int32_t y, Cells& cells) {
    auto cell = BuildableItemManager::GetCell(x, y);
    if (std::find(cells.begin(), cells.end(), cell) == cells.end()) cells.push_back(std::move(cell));
    return cells;
}

bool ItemTreeSpawner::CheckAllTilesAreFreeFromOtherItems(const Cells& cells) {
    // A cell without a record lies outside the grid: nothing may stand there.
    return std::all_of(cells.begin(), cells.end(), [](const auto& cell) { return cell && !cell->isNPCObstacle; });
}

bool ItemTreeSpawner::CheckTilesOnTheRightAndLeftAreInListOfForestCoordinates(int32_t x, int32_t y) const {
    return InForest(x + 1, y) && InForest(x - 1, y);
}

// Joins the item's footprint with a ring of twelve cells. For a tree at (10, 5) the ring is x 8 to
// 12 in rows 4 and 6, plus (8, 5) and (12, 5). The direct neighbours (9, 5) and (11, 5) are tested
// for obstacles only if the footprint holds them, but they must belong to the forest.
bool ItemTreeSpawner::IsBlockFree(int32_t x, int32_t y, const engine::InvItem& item) const {
    engine::Vector2Int size;
    Cells cells = BuildableItemManager::GetAllOccupiedTiles(size, {x, y, 0}, item);
    for (int32_t dx = -2; dx <= 2; ++dx) TryAddOffsetToOccupiedTilesList(x + dx, y - 1, cells);
    for (int32_t dx = -2; dx <= 2; ++dx) TryAddOffsetToOccupiedTilesList(x + dx, y + 1, cells);
    TryAddOffsetToOccupiedTilesList(x - 2, y, cells);
    TryAddOffsetToOccupiedTilesList(x + 2, y, cells);
    return CheckAllTilesAreFreeFromOtherItems(cells) && CheckTilesOnTheRightAndLeftAreInListOfForestCoordinates(x, y);
}

// Callers must expect null, which also comes back when the chosen definition is null or has no
// default item.
const engine::InvItem* ItemTreeSpawner::GetRandomItemToSpawn() const {
    if (treeItemDefinitionsToSpawn.empty()) return nullptr;
    const engine::InvItemDefinition* definition =
        treeItemDefinitionsToSpawn[RandomIndex(treeItemDefinitionsToSpawn.size())];
    return definition ? definition->DefaultItem().get() : nullptr;
}

// A negative daysOld asks for a random age from 5 to 34, as the upper bound 35 is left out; any
// other value is used as given.
void ItemTreeSpawner::PlaceTree(const engine::InvItem& item, int32_t x, int32_t y, int32_t daysOld) {
    BuildableItemManager* manager = BuildableItemManager::Instance();
    if (!manager) {
        engine::Log::Error("ItemTreeSpawner on " + gameObject().name() +
                           ": no BuildableItemManager to place trees with");
        return;
    }
    engine::Vector2Int size;
    const Cells footprint = BuildableItemManager::GetAllOccupiedTiles(size, {x, y, 0}, item);
    manager->InstantiateBuildingFromInPosition(item, footprint, {x, y, 0}, item);
    // The new tree is fetched back through its cell to set its age. If the cell has no buildables,
    // or the first one is not a tree, no age is set.
    const auto cell = BuildableItemManager::GetCell(x, y);
    if (!cell || cell->buildables.empty()) return;
    if (auto* tree = dynamic_cast<TreeBuildableItem*>(cell->buildables.front())) {
        // The age is set before SetTree is called, so that SetTree can work from the new value.
        tree->SetDaysOld(daysOld < 0 ? engine::Random::Range(5, 35) : daysOld);
        tree->SetTree();
    }
}

void ItemTreeSpawner::InitialSpawnOfTrees() {
    if (treeItemDefinitionsToSpawn.empty()) return;
    // The loop runs over a copy, so a change to forestCoordinates during placement cannot
    // invalidate it.
    for (const engine::Vector2Int& at : std::vector<engine::Vector2Int>(forestCoordinates)) {
        // With the default chance of 0.2, values above 0.8 skip the cell, which is about one cell
        // in five.
        if (engine::Random::value() > 1 - initialTreeSpawnChanceToSkipCell) continue;
        const engine::InvItem* item = GetRandomItemToSpawn();
        // Checked right before planting, so the test sees the grid as the trees placed earlier in
        // this loop have left it.
        if (!item || !IsBlockFree(at.x, at.y, *item)) continue;
        PlaceTree(*item, at.x, at.y, -1);
    }
}

std::vector<size_t> ItemTreeSpawner::GetCoordinateCandidatesForSpawn() const {
    std::vector<size_t> candidates;
    // The first tree kind stands for all of them: its footprint decides the candidates, even
    // though another kind may be planted there later.
    const engine::InvItemDefinition* first =
        treeItemDefinitionsToSpawn.empty() ? nullptr : treeItemDefinitionsToSpawn.front();
    const engine::InvItem* item = first ? first->DefaultItem().get() : nullptr;
    if (!item) return candidates;
    for (size_t i = 0; i < forestCoordinates.size(); ++i)
        if (IsBlockFree(forestCoordinates[i].x, forestCoordinates[i].y, *item)) candidates.push_back(i);
    return candidates;
}

void ItemTreeSpawner::SpawnTreesAfterDaysPassed(int32_t days) {
    if (treeItemDefinitionsToSpawn.empty()) return;
    // Gathered once for the whole catch-up, because testing every forest cell with its ring again
    // for each day would be costly.
    const std::vector<size_t> candidates = GetCoordinateCandidatesForSpawn();
    if (candidates.empty()) return;
    for (int32_t day = 0; day < days; ++day) {
        const int32_t count = InclusiveRange(minTreesPerDay, maxTreesPerDay);
        // The count is a number of tries, not of trees: a pick that fails is not repeated. Three
        // days at the default 0 to 2 give at most six new trees.
        for (int32_t i = 0; i < count; ++i) {
            const engine::InvItem* item = GetRandomItemToSpawn();
            const engine::Vector2Int at = forestCoordinates[candidates[RandomIndex(candidates.size())]];
            // Candidates are not removed once used, so the same cell can be drawn again; its
            // current state is therefore read before each planting.
            const auto cell = BuildableItemManager::GetCell(at.x, at.y);
            if (!item || !cell || cell->isNPCObstacle) continue;
            // Age 0 goes to each tree of the catch-up, whichever of the passed days it is planted
            // for.
            PlaceTree(*item, at.x, at.y, 0);
        }
    }
}

void ItemTreeSpawner::SpawnPlantsAfterDaysPassed(int32_t days) {
    if (forestCoordinates.empty() || reapablesToSpawn.empty()) return;
    for (int32_t day = 0; day < days; ++day) {
        const int32_t count = InclusiveRange(minPlantsPerDay, maxPlantsPerDay);
        for (int32_t i = 0; i < count; ++i) {
            const engine::Vector2Int at = forestCoordinates[RandomIndex(forestCoordinates.size())];
            const float r1 = engine::Random::value();
            const float r2 = engine::Random::value();
            // Each axis adds between 0.5 and 1 to the cell's coordinate: at.x 3 with r1 0.4 gives
            // 3.7.
            const engine::Vector2 position{static_cast<float>(at.x) + 0.5f + 0.5f * r1,
                                           static_cast<float>(at.y) + 0.5f + 0.5f * r2};
            if (engine::Physics2D::OverlapCircle(position, GRASS_SPAWN_OVERLAP_SPHERE_CHECK, Layers::PlantSpawnMask))
                continue;
            // The grid is asked for the cell of the rounded position, not for the drawn one: 3.7
            // looks up column 4.
            const auto cell = BuildableItemManager::GetCell(RoundHalfToEven(position.x), RoundHalfToEven(position.y));
            // Plants grow only where nothing stands: an empty buildables list is a free cell.
            if (!cell || cell->daysSinceDug != -1 || !cell->buildables.empty()) continue;
            const std::string& plant = reapablesToSpawn[RandomIndex(reapablesToSpawn.size())];
            engine::Instantiate(plant, {position.x, position.y, 0},
                                reapableTransform ? reapableTransform.get() : nullptr);
        }
    }
}

// Works from the floor, so negative values follow the same rule: 2.5 stays 2, 3.5 becomes 4, and
// -0.5 has floor -1 and becomes 0. The test is != 0 rather than == 1 because the remainder of a
// negative odd number is -1.
int32_t ItemTreeSpawner::RoundHalfToEven(float value) {
    const float below = std::floor(value);
    const float rest = value - below;
    auto result = static_cast<int32_t>(below);
    if (rest > 0.5f || (rest == 0.5f && result % 2 != 0)) ++result;
    return result;
}

HOLLOWMERE_REGISTER_COMPONENT(ItemTreeSpawner)

}  // namespace BrindleMark::ItemSpawner
