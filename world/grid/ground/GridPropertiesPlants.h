#pragma once

#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <unordered_map>

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/engine/Random.h"
#include "world/grid/GridPropertyDetails.h"

namespace engine {
class Tilemap;
class Transform;
class GameObject;
}  // namespace engine
class Plant;
class GridPropertyDetailsMap;

// Shows the crops of the live grid as objects drawn from the pool of the crop template.
// Content: {"type": "GridPropertiesPlants", "plantPrefab": "<template name>"}.
class GridPropertiesPlants : public engine::Component {
public:
    std::string plantPrefab;
    engine::Ref<engine::GameObject> cropParentTransform;

    void Configure(const engine::ConfigNode& fields) override;

    // The crops' parent becomes the scene's object tagged "CropsParentTransform", if any.
    void AfterSceneLoad();
    // The crop of the cell at its centre; nothing for an empty cell or an unknown item. Returns
    // the crop shown, or none.
    Plant* DisplayPlantedCrop(const std::shared_ptr<GridPropertyDetails>& details, engine::Tilemap& tilemap);
    // Every shown crop goes back to the pool.
    void ClearPlants();
    // A redraw of every crop: the crops shown now are kept aside and the next DisplayPlantedCrop
    // of their cell draws them again in place; ReleaseKeptPlants gives back those no cell asked
    // for. Handing a field's crops back to the pool and taking them out again each night cost
    // most of the night's time.
    void KeepShownPlantsForRedraw();
    // Before the redraw: the kept crops whose cells no longer show one go back first, so a full
    // pool still has a copy for a crop on another cell.
    void ReleaseKeptPlantsWithoutCrop(const GridPropertyDetailsMap* cells);
    void ReleaseKeptPlants();
    // A crop object leaves the world: back to its pool, or destroyed when it came from none.
    static void ReleasePlant(Plant& plant);

    // A day passes: a growing crop grows one day, and one more with the given chance when its
    // cell was watered.
    static void AdvanceDay(GridPropertyDetails& details, float chanceToGrowOneMoreDay);

private:
    std::unordered_map<uint64_t, engine::Ref<Plant>> kept_;

    Plant* TakeKeptPlant(const GridPropertyDetails& cell);
    engine::GameObject* AcquireCropObject(const engine::Vector3& position, bool& fromPool) const;
};

// Inline: the night calls it for every cell of every scene.
inline void GridPropertiesPlants::AdvanceDay(GridPropertyDetails& details, float chanceToGrowOneMoreDay) {
    if (details.plant.id == 0 || details.plant.growthDays < 0) return;
    // A damaged save may hold a huge count; it must not wrap round to a negative one.
    constexpr int32_t kMaxDays = std::numeric_limits<int32_t>::max();
    if (details.plant.growthDays < kMaxDays) ++details.plant.growthDays;
    if (details.daysSinceWatered == 0 && engine::Random::value() < chanceToGrowOneMoreDay &&
        details.plant.growthDays < kMaxDays)
        ++details.plant.growthDays;
}
