#include "player/water/WaterLifeManager.h"

#include <map>

#include "core/constants/Tags.h"
#include "core/events/EventHandler.h"
#include "dungeon/levels/DungeonManager.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "player/water/Fish.h"
#include "player/water/FishInfo.h"
#include "player/water/Water.h"
#include "player/water/WaterInfo.h"

namespace BrindleMark::Water {

namespace {

bool InDungeon() {
    const auto* dungeon = Dungeon::DungeonManager::Instance();
    return dungeon && dungeon->IsInDungeon();
}

void LogFish(const Water& water) {
    std::map<std::string, int> species;
    for (const FishAndTime& slot : water.FishArray())
        if (slot.fish)
            if (const Fish* fish = slot.fish->GetComponent<Fish>(); fish && fish->Species())
                ++species[fish->Species()->name];
    std::string list;
    for (const auto& [name, count] : species) list += (list.empty() ? "" : ", ") + name + " x" + std::to_string(count);
    engine::Log::Info("Water '" + water.gameObject().name() + "': " + std::to_string(water.FishCount()) + " fish" +
                      (list.empty() ? "" : " (" + list + ")"));
}

}  // namespace

void WaterLifeManager::OnEnable() {
    if (listening_) return;
    listening_ = true;
    EventHandler::AfterSceneLoadEvent.Subscribe(this, &WaterLifeManager::StartSpawning);
    EventHandler::OnDungeonGenerationFinished.Subscribe(this, &WaterLifeManager::StartSpawning);
    EventHandler::BeforeSceneUnloadEvent.Subscribe(this, &WaterLifeManager::StopSpawning);
}

void WaterLifeManager::OnDisable() {
    if (!listening_) return;
    listening_ = false;
    EventHandler::AfterSceneLoadEvent.Unsubscribe(this, &WaterLifeManager::StartSpawning);
    EventHandler::OnDungeonGenerationFinished.Unsubscribe(this, &WaterLifeManager::StartSpawning);
    EventHandler::BeforeSceneUnloadEvent.Unsubscribe(this, &WaterLifeManager::StopSpawning);
}

void WaterLifeManager::StartSpawning(const std::string& /*sceneName*/) {
    if (!InDungeon()) InitSpawn();
}

void WaterLifeManager::StartSpawning() {
    if (!InDungeon()) return;
    StopSpawning();
    StartRoutine(InitSpawnCr());
}

engine::Routine WaterLifeManager::InitSpawnCr() {
    co_await engine::NextFrame{};
    InitSpawn();
}

void WaterLifeManager::InitSpawn() {
    waterGOs.clear();
    for (engine::GameObject* object :
         engine::GameObject::FindGameObjectsWithTag(std::string(Tags::WaterParentTransform))) {
        waterGOs.emplace_back(object);
        if (Water* water = object->GetComponent<Water>()) {
            water->Init();
            LogFish(*water);
        }
    }
}

void WaterLifeManager::StopSpawning() {
    for (const auto& object : waterGOs) {
        if (!object) continue;
        Water* water = object->GetComponent<Water>();
        if (!water) continue;
        if (water->waterInfo) water->waterInfo->inited = false;
        water->StopSpawning();
    }
}

HOLLOWMERE_REGISTER_COMPONENT(WaterLifeManager)

}  // namespace BrindleMark::Water
