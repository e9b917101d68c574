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
#include "world/grid/ground/Plant.h"

HOLLOWMERE_REGISTER_COMPONENT(GridPropertiesPlants)

void GridPropertiesPlants::Configure(const engine::ConfigNode& fields) {
    plantPrefab = fields.String("plantPrefab");
}

void GridPropertiesPlants::AfterSceneLoad() {
    cropParentTransform = engine::GameObject::FindWithTag(std::string(BrindleMark::Tags::CropsParentTransform));
}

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

    const engine::Vector3 position =
        tilemap.CellToWorld({details->gridX, details->gridY, 0}) + engine::Vector3(0.5f, 0.5f, 0);
    bool fromPool = false;
    engine::GameObject* object = AcquireCropObject(position, fromPool);
    if (!object) return nullptr;
    Plant* plant = object->GetComponent<Plant>();
    if (!plant) {
        engine::Log::Error("Crop template \"" + plantPrefab + "\" has no Plant component");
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
    plant.SetCanBeHarvested(false);
    if (plant.FromPool()) {
        try {
            ObjectPoolManager::Instance().Release(engine::Ref<engine::GameObject>(&object));
            return;
        } catch (const engine::ObjectPoolException&) {
            // No pool to take it back: it is destroyed below.
        }
    }
    object.SetActive(false);
    engine::Destroy(&object);
}

void GridPropertiesPlants::ClearPlants() {
    // Last to first: each crop then leaves the end of its parent's child list, where taking the
    // first of a thousand would shift all the others down, a thousand times over.
    const std::vector<Plant*> plants = engine::FindObjectsOfType<Plant>(false);
    for (auto at = plants.rbegin(); at != plants.rend(); ++at)
        if (*at) ReleasePlant(**at);
}
