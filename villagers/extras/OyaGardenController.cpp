/*
 * Reads a list of plants and soil tiles from content, then builds the garden from them in Start.
 * Configure resolves item names and tiles up front, so InitializeOyaPseudoPlants works from ready
 * pointers, and each created plant picks its own look in Init. The weather is read once at that
 * point, so a later change does not alter the soil here.
 */
#include "villagers/extras/OyaGardenController.h"

#include "core/constants/Tags.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/ConfigNode.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/ObjectBuilder.h"
#include "platform/inventory/InvRegistry.h"
#include "platform/render/TileAssets.h"
#include "platform/render/Tilemap.h"
#include "villagers/extras/OyaPseudoPlant.h"
#include "world/weather/WeatherManager.h"

namespace BrindleMark::NPC {

HOLLOWMERE_REGISTER_COMPONENT(OyaGardenController)

namespace {

bool WetDay(Weather weather) {
    return weather == Weather::LightRain || weather == Weather::HeavyRain || weather == Weather::LightSnow ||
           weather == Weather::HeavySnow;
}

}  // namespace

void OyaGardenController::Configure(const engine::ConfigNode& fields) {
    const std::string where = "OyaGardenController on " + gameObject().name();
    plantPrefab = fields.String("plantPrefab");
    pseudoPlantInfos.clear();
    for (const engine::ConfigNode& node : fields.List("pseudoPlantInfos")) {
        const std::string name = node.String("itemDefinition");
        const auto* item = engine::InvRegistry::GetItemDefinition(std::string_view(name));
        // An unknown item drops just this plant; the entries that stay have a non-null
        // itemDefinition, which InitializeOyaPseudoPlants dereferences without a test.
        if (!item) {
            engine::Log::Error(where + ": no item \"" + name + "\" for a plant");
            continue;
        }
        pseudoPlantInfos.push_back({node.Vec2Int("pos"), item});
    }
    fields.Reference("wateredPlantsTilemap", wateredPlantsTilemap);
    wateredTiles.clear();
    for (const engine::ConfigNode& node : fields.List("wateredTiles"))
        wateredTiles.push_back({node.Vec3Int("pos"), engine::TileAssets::Load(node.String("tile"))});
}

void OyaGardenController::Start() {
    // Looked up before the plants are made, since they are attached to it; without such an object
    // they get no parent here.
    cropParentTransform = engine::GameObject::FindWithTag(std::string(Tags::CropsParentTransform));
    InitializeOyaPseudoPlants();
}

void OyaGardenController::InitializeOyaPseudoPlants() {
    for (const PseudoPlantInfo& info : pseudoPlantInfos) {
        // The half added to both coordinates moves the plant from the cell's corner to its centre:
        // pos (3, 4) gives (3.5, 4.5).
        const engine::Vector3 at{static_cast<float>(info.pos.x) + 0.5f, static_cast<float>(info.pos.y) + 0.5f, 0};
        engine::GameObject* plantObject = engine::Instantiate(plantPrefab, at);
        auto* plant = plantObject ? plantObject->GetComponent<OyaPseudoPlant>() : nullptr;
        if (!plant) {
            engine::Log::Error("OyaGardenController: the plant template \"" + plantPrefab + "\" has no OyaPseudoPlant");
            continue;
        }
        plant->Init(at, *info.itemDefinition);
        if (auto* parent = cropParentTransform.get()) plantObject->SetParent(parent);
    }
    const WeatherManager* weather = WeatherManager::Instance();
    // On a dry day, or without a weather manager or tilemap, the soil keeps the tiles it has; the
    // plants above are already in place.
    if (!weather || !WetDay(weather->currentWeather) || !wateredPlantsTilemap) return;
    for (const WateredTiles& watered : wateredTiles) wateredPlantsTilemap->SetTile(watered.pos, watered.tile);
}

}  // namespace BrindleMark::NPC
