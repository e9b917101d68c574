#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "app/scenarios/Scenarios.h"
#include "core/save/SaveLoadManager.h"
#include "core/scenes/SceneControllerManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Transform.h"
#include "platform/inventory/InvHotbar.h"
#include "platform/inventory/InvInventory.h"
#include "platform/inventory/InvItemDefinition.h"
#include "platform/inventory/InvRegistry.h"
#include "player/Player.h"
#include "villagers/animals/Animal.h"
#include "villagers/animals/AnimalEntry.h"
#include "villagers/animals/AnimalSleepState.h"
#include "villagers/animals/AnimalsManager.h"
#include "world/buildings/BuildingCoop.h"
#include "world/time/TimeManager.h"

namespace app::scenarios {

namespace {

// Hotbar slot 12 (key "InventorySlot12"), free in a new game.
constexpr int32_t kFreeSlot = 11;
constexpr const char* kNewName = "Pip";

std::filesystem::file_time_type savedBefore;

std::filesystem::file_time_type SavedAt() {
    std::error_code error;
    const auto at = std::filesystem::last_write_time(SaveLoadManager::FullPath(), error);
    return error ? std::filesystem::file_time_type::min() : at;
}

bool InScene(SceneName scene) {
    const SceneControllerManager* scenes = SceneControllerManager::Instance();
    return scenes && !scenes->IsInTransition() && scenes->CurrentScene() == scene;
}

// The farm's one coop (the authored one, or the same rebuilt from the farm's record).
BuildingCoop* FarmCoop() {
    const auto coops = engine::FindObjectsOfType<BuildingCoop>();
    return coops.empty() ? nullptr : coops.front();
}

engine::InvInventory* Bag() {
    const Player* player = Player::Instance();
    return player ? player->playerInventory.get() : nullptr;
}

bool PutInFreeSlot(const char* name) {
    engine::InvInventory* bag = Bag();
    auto* hotbar = Player::Instance()->GetComponent<engine::InvHotbar>();
    const auto* definition = engine::InvRegistry::GetItemDefinition(std::string_view(name));
    if (!bag || !hotbar || !definition) return false;
    const engine::InvItemInfo added = bag->AddItem(*definition, 1);
    return !added.IsNone() && hotbar->AddItemAt(added, kFreeSlot);
}

size_t Placed() {
    const AnimalsManager* manager = AnimalsManager::Instance();
    return manager ? manager->GetAllAnimalEntries().size() : 0;
}

AnimalEntry* EntryOf(AnimalType type) {
    const AnimalsManager* manager = AnimalsManager::Instance();
    if (!manager) return nullptr;
    for (AnimalEntry* entry : manager->GetAllAnimalEntries())
        if (entry->record.type == type) return entry;
    return nullptr;
}

bool AllAsleep() {
    const AnimalsManager* manager = AnimalsManager::Instance();
    if (!manager || manager->GetAllAnimalEntries().size() < 2) return false;
    for (const AnimalEntry* entry : manager->GetAllAnimalEntries()) {
        const Animal* body = entry->animal.get();
        if (!body || !body->sleepState || body->state() != body->sleepState.get()) return false;
    }
    return true;
}

void PrintStoredAnimals(const std::string& key) {
    std::optional<std::vector<std::string>> animals, troughs;
    const AnimalsManager* manager = AnimalsManager::Instance();
    if (!manager || !manager->GetItemsForScene(key, animals, troughs) || !animals) {
        engine::Log::Info("Coop animals: none");
        return;
    }
    if (animals->empty()) engine::Log::Info("Coop animals: none");
    for (const std::string& text : *animals) {
        const auto record = AnimalRecordData::Parse(text);
        if (!record) continue;
        engine::Log::Info("Coop animal: " + record->name + ", " + std::string(ToString(record->type)) + ", " +
                          std::string(ToString(record->sex)) + ", mood " + std::to_string(record->mood) +
                          (record->inBuilding ? ", inside" : ", outside"));
    }
}

}  // namespace

std::unique_ptr<Scenario> Animals() {
    auto scenario = std::make_unique<Scenario>("animals");
    scenario->Do("start on the farm before the coop's animal door", [] {
        SceneControllerManager::Instance()->FadeAndLoadScene(SceneName::Scene1_Farm, {24.6f, 17.9f, 0});
        return true;
    });
    scenario->WaitForSceneSwitch();
    scenario->WaitUntil("the farm is loaded", [] { return InScene(SceneName::Scene1_Farm) && FarmCoop(); });
    scenario->Do("the evening at 20:30, hay in the bag, a chicken in hotbar slot 12", [] {
        TimeManager* time = TimeManager::Instance();
        engine::InvInventory* bag = Bag();
        if (!time || !bag) return false;
        time->TimeInfo().gameHour = 20;
        time->TimeInfo().gameMinute = 30;
        for (const char* food : {"Hay", "Bird food"})
            if (bag->AddItem(*engine::InvRegistry::GetItemDefinition(std::string_view(food)), 5).IsNone()) return false;
        return PutInFreeSlot("Chicken");
    });
    scenario->WaitUntil("inside the coop", [] { return InScene(SceneName::BuildingRuntimeScene); });
    scenario->WaitUntil(
        "the chicken is placed", [] { return Placed() >= 1; }, 3000);
    scenario->Do("a cow in hotbar slot 12", [] { return PutInFreeSlot("Cow"); });
    scenario->WaitUntil(
        "the cow is placed", [] { return Placed() >= 2; }, 3000);
    scenario->WaitUntil("both animals asleep", &AllAsleep, 20000);
    scenario->Do("where they sleep", [] {
        for (const AnimalEntry* entry : AnimalsManager::Instance()->GetAllAnimalEntries()) {
            const engine::Vector3Int cell = Animal::GetGridPosition(entry->animalGO->transform().position());
            engine::Log::Info("Animal " + entry->record.name + " sleeps on cell (" + std::to_string(cell.x) + ", " +
                              std::to_string(cell.y) + ")");
        }
        return true;
    });
    scenario->WaitUntil(
        "the chicken renamed",
        [] {
            const AnimalEntry* chicken = EntryOf(AnimalType::Chicken);
            return chicken && chicken->record.name == kNewName;
        },
        6000);
    scenario->WaitUntil(
        "the cow hit",
        [] {
            const AnimalEntry* cow = EntryOf(AnimalType::Cow);
            return cow && cow->animalInfo && cow->health < cow->animalInfo->maxHealth;
        },
        6000);
    scenario->WaitUntil(
        "back on the farm", [] { return InScene(SceneName::Scene1_Farm); }, 3000);
    scenario->Do("the coop's animals", [] {
        if (BuildingCoop* coop = FarmCoop()) PrintStoredAnimals(coop->GetName());
        savedBefore = SavedAt();
        return true;
    });
    scenario->WaitUntil(
        "the game is saved from the main menu's quit panel", [] { return SavedAt() > savedBefore; }, 3000);
    return scenario;
}

std::unique_ptr<Scenario> AnimalsContinue() {
    auto scenario = std::make_unique<Scenario>("animals-continue");
    scenario->WaitUntil("the farm is loaded", [] { return InScene(SceneName::Scene1_Farm) && FarmCoop(); });
    scenario->Do("the coop's animals as saved", [] {
        PrintStoredAnimals(FarmCoop()->GetName());
        return true;
    });
    return scenario;
}

}  // namespace app::scenarios
