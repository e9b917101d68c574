/*
 * Puts crops on screen as Plant objects and takes them away again. DisplayPlantedCrop first looks
 * for a plant kept aside for the cell, then asks the pools, and last instantiates the template
 * itself; the plant carries a flag for its origin, which ReleasePlant reads to return or destroy
 * it. A full redraw has an order: KeepShownPlantsForRedraw fills kept_,
 * ReleaseKeptPlantsWithoutCrop thins it, the display calls take their entries out, and
 * ReleaseKeptPlants gives back the rest.
 */
#include "world/grid/ground/GridPropertiesPlants.h"

#include <vector>

#include "core/constants/Tags.h"
#include "core/pool/ObjectPoolManager.h"
#include "platform/engine/Content.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Transform.h"
#include "platform/inventory/InvRegistry.h"
#include "platform/render/Tilemap.h"
#include "world/grid/GridPropertyDetailsMap.h"
#include "world/grid/ground/Plant.h"

HOLLOWMERE_REGISTER_COMPONENT(GridPropertiesPlants)

void GridPropertiesPlants::Configure(const engine::ConfigNode& fields) {
    plantPrefab = fields.String("plantPrefab");
}

void GridPropertiesPlants::AfterSceneLoad() {
    cropParentTransform = engine::GameObject::FindWithTag(std::string(BrindleMark::Tags::CropsParentTransform));
}

// fromPool ends up true only when the object came from Acquire. The caller has to pass it on to
// the plant, because ReleasePlant chooses between pool and destruction by it.
engine::GameObject* GridPropertiesPlants::AcquireCropObject(const engine::Vector3& position, bool& fromPool) const {
    fromPool = false;
    if (plantPrefab.empty()) {
        engine::Log::Error("GridPropertiesPlants has no crop template; crops are not shown");
        return nullptr;
    }
    ObjectPoolManager* pools = nullptr;
    try {
        pools = &ObjectPoolManager::Instance();
    } catch (const engine::ObjectPoolException&) {
        pools = nullptr;
    }
    if (pools) {
        try {
            engine::GameObject* object = pools->Acquire(engine::ObjectTemplate(plantPrefab), position, {0, 0, 0});
            // An exhausted pool ends the attempt here and nothing is instantiated in its place.
            // Only missing pools or an exception lead on to the direct instantiation below.
            if (!object) {
                engine::Log::Error("The crop pool \"" + plantPrefab + "\" is empty; a crop is not shown");
                return nullptr;
            }
            fromPool = true;
            return object;
        } catch (const engine::ObjectPoolException&) {
            // Logged by the pool; the crop is still made, outside the pools.
        }
    }
    if (!engine::Content::HasTemplate(plantPrefab)) {
        engine::Log::Error("Crop template \"" + plantPrefab + "\" does not exist; crops are not shown");
        return nullptr;
    }
    return engine::Instantiate(plantPrefab, position);
}

Plant* GridPropertiesPlants::DisplayPlantedCrop(const std::shared_ptr<GridPropertyDetails>& details,
                                                engine::Tilemap& tilemap) {
    if (!details || details->plant.id == 0) return nullptr;
    const std::shared_ptr<engine::InvItem> item = engine::InvRegistry::GetItem(details->plant.id);
    if (!item) return nullptr;

    // The half-unit offset reaches the cell's centre as long as cells are one unit wide.
    const engine::Vector3 position =
        tilemap.CellToWorld({details->gridX, details->gridY, 0}) + engine::Vector3(0.5f, 0.5f, 0);
    // A kept plant retains its parent and its pool flag, so just the position and the crop state
    // are refreshed. Init has to run again because growth or withering may have changed since it
    // was last shown.
    if (Plant* kept = TakeKeptPlant(*details)) {
        kept->transform().SetPosition(position);
        kept->Init(details, item);
        return kept;
    }
    bool fromPool = false;
    engine::GameObject* object = AcquireCropObject(position, fromPool);
    if (!object) return nullptr;
    Plant* plant = object->GetComponent<Plant>();
    if (!plant) {
        engine::Log::Error("Crop template \"" + plantPrefab + "\" has no Plant component");
        // ReleasePlant needs a Plant and cannot serve here, so the object is returned or destroyed
        // by hand, according to where it came from.
        if (fromPool) {
            try {
                ObjectPoolManager::Instance().Release(engine::Ref<engine::GameObject>(object));
            } catch (const engine::ObjectPoolException&) {
                engine::Destroy(object);
            }
        } else {
            engine::Destroy(object);
        }
        return nullptr;
    }
    plant->SetFromPool(fromPool);
    plant->Init(details, item);
    object->SetParent(cropParentTransform.get(), true);
    return plant;
}

void GridPropertiesPlants::ReleasePlant(Plant& plant) {
    engine::GameObject& object = plant.gameObject();
    // Cleared before the object goes, so a reference still held to the plant reads it as not
    // harvestable.
    plant.SetCanBeHarvested(false);
    if (plant.FromPool()) {
        try {
            ObjectPoolManager::Instance().Release(engine::Ref<engine::GameObject>(&object));
            return;
        } catch (const engine::ObjectPoolException&) {
            // No pool to take it back: it is destroyed below.
        }
    }
    // Reached by plants that came from no pool and by those whose release threw.
    object.SetActive(false);
    engine::Destroy(&object);
}

namespace {
// Packs a cell into one key, x in the high 32 bits and y in the low. Going through uint32_t
// prevents sign extension: y = -1 becomes 0xFFFFFFFF and leaves the x half alone, so (2, -1) gives
// 0x00000002FFFFFFFF.
uint64_t CellKey(int32_t x, int32_t y) {
    return (static_cast<uint64_t>(static_cast<uint32_t>(x)) << 32) | static_cast<uint32_t>(y);
}
}  // namespace

void GridPropertiesPlants::KeepShownPlantsForRedraw() {
    ReleaseKeptPlants();
    for (Plant* plant : engine::FindObjectsOfType<Plant>(false)) {
        if (!plant) continue;
        const std::shared_ptr<::GridPropertyDetails>& cell = plant->GridPropertyDetails();
        // A crop that knows no cell, or shares its cell with another, cannot be matched again.
        if (!cell || !kept_.emplace(CellKey(cell->gridX, cell->gridY), engine::Ref<Plant>(plant)).second)
            ReleasePlant(*plant);
    }
}

Plant* GridPropertiesPlants::TakeKeptPlant(const ::GridPropertyDetails& cell) {
    if (kept_.empty()) return nullptr;
    const auto found = kept_.find(CellKey(cell.gridX, cell.gridY));
    if (found == kept_.end()) return nullptr;
    Plant* plant = found->second.get();
    // Removed as it is handed out, so a kept plant serves one display call and ReleaseKeptPlants
    // cannot give it back while it is shown.
    kept_.erase(found);
    return plant;
}

// The test for staying matches the one DisplayPlantedCrop uses to show a crop: a non-zero id that
// the registry knows. With null cells all kept plants are released.
void GridPropertiesPlants::ReleaseKeptPlantsWithoutCrop(const GridPropertyDetailsMap* cells) {
    for (auto at = kept_.begin(); at != kept_.end();) {
        const int32_t x = static_cast<int32_t>(at->first >> 32);
        // Undoes CellKey: narrowing to uint32_t drops the x half before the sign is restored, so
        // 0xFFFFFFFF becomes -1 again.
        const int32_t y = static_cast<int32_t>(static_cast<uint32_t>(at->first));
        const std::shared_ptr<::GridPropertyDetails> cell = cells ? cells->Get(x, y) : nullptr;
        if (cell && cell->plant.id != 0 && engine::InvRegistry::GetItem(cell->plant.id)) {
            ++at;
            continue;
        }
        // Copied out because erase destroys the entry; erase also returns the next position, so
        // this branch does not advance at.
        const engine::Ref<Plant> plant = at->second;
        at = kept_.erase(at);
        if (plant) ReleasePlant(*plant);
    }
}

void GridPropertiesPlants::ReleaseKeptPlants() {
    std::unordered_map<uint64_t, engine::Ref<Plant>> left;
    // After the swap kept_ is already empty, so nothing that a release sets off can change the map
    // being walked.
    left.swap(kept_);
    for (auto& [cell, plant] : left)
        if (plant) ReleasePlant(*plant);
}

void GridPropertiesPlants::ClearPlants() {
    // Kept plants are still on show, so without this the search below would release them while
    // kept_ went on referring to them, and a later call would release them a second time.
    ReleaseKeptPlants();
    // Last to first: each crop then leaves the end of its parent's child list, where taking the
    // first of a thousand would shift all the others down, a thousand times over.
    const std::vector<Plant*> plants = engine::FindObjectsOfType<Plant>(false);
    for (auto at = plants.rbegin(); at != plants.rend(); ++at)
        if (*at) ReleasePlant(**at);
}
