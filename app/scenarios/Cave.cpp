#include <cmath>
#include <memory>
#include <string>

#include "app/scenarios/Scenarios.h"
#include "core/events/EventHandler.h"
#include "core/scenes/SceneControllerManager.h"
#include "core/utils/FormatExtensions.h"
#include "dungeon/enemies/Enemy.h"
#include "dungeon/levels/DungeonManager.h"
#include "dungeon/levels/Generator.h"
#include "dungeon/levels/SpawnResourcesTilemap.h"
#include "platform/engine/Concat.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/SceneManager.h"
#include "platform/inventory/InvHotbar.h"
#include "platform/inventory/InvInventory.h"
#include "platform/inventory/InvItemObject.h"
#include "platform/inventory/InvRegistry.h"
#include "player/Player.h"
#include "world/time/TimeManager.h"

namespace app::scenarios {

namespace {

using BrindleMark::Dungeon::DungeonManager;

constexpr const char* kCave = "Scene4_Dungeon";
constexpr const char* kForest = "Scene5_NorthForest";

std::string ActiveScene() {
    return engine::SceneManager::GetActiveScene().name();
}

bool In(const char* scene) {
    return GameSettled() && ActiveScene() == scene;
}

// What the run compares between visits: the level's seed and where its rocks lie.
struct CaveWatch {
    int32_t firstSeed = 0;
    engine::Vector3 mined;
    bool broken = false;
};

std::string RockList() {
    std::string list;
    for (const engine::InvItemObject* item : engine::FindObjectsOfType<engine::InvItemObject>()) {
        if (item->gameObject().IsBeingDestroyed() || item->ItemInfo().IsNone()) continue;
        list += engine::Concat(list.empty() ? "" : ", ", item->ItemInfo().Item()->name(), " at ",
                               FormatExtensions::Vector3ToFixed2(item->transform().position()));
    }
    return list.empty() ? "none" : list;
}

int32_t RockCount() {
    int32_t count = 0;
    for (const engine::InvItemObject* item : engine::FindObjectsOfType<engine::InvItemObject>())
        if (!item->gameObject().IsBeingDestroyed() && !item->ItemInfo().IsNone()) ++count;
    return count;
}

void PrintLevel(const std::string& visit) {
    const DungeonManager* dungeon = DungeonManager::Instance();
    const BrindleMark::Dungeon::Generator* generator = dungeon ? dungeon->DungeonGenerator() : nullptr;
    if (!generator) {
        engine::Log::Error("Cave: no level generator in " + ActiveScene());
        return;
    }
    int slimes = 0;
    for (const auto* enemy : engine::FindObjectsOfType<BrindleMark::NPC::Enemies::Enemy>())
        if (!enemy->gameObject().IsBeingDestroyed()) ++slimes;
    engine::Log::Info(engine::Concat("Cave level ", dungeon->DungeonLevelSerialNumber(), " (", visit, "): seed ",
                                     dungeon->Seed(), ", ", generator->runtimeDungeon->Rooms().size(), " rooms, ",
                                     slimes, " slimes, ", dungeon->RestoringDungeon() ? "restored" : "made anew",
                                     ", resources: ", RockList()));
}

// The pickaxe goes into the hotbar's last slot, so the script takes it with one key.
bool GivePickaxe() {
    Player* player = Player::Instance();
    engine::InvInventory* inventory = player ? player->playerInventory.get() : nullptr;
    auto* hotbar = player ? player->GetComponent<engine::InvHotbar>() : nullptr;
    const engine::InvItemDefinition* pickaxe = engine::InvRegistry::GetItemDefinition("Pickaxe");
    if (!inventory || !hotbar || !pickaxe) return false;
    inventory->AddItem(*pickaxe, 1);
    const int32_t last = hotbar->SlotCount() - 1;
    for (int32_t slot = 0; slot < hotbar->SlotCount(); ++slot) {
        const engine::InvItemInfo item = hotbar->GetItemAt(slot);
        if (item.IsNone() || item.Item()->name() != "Pickaxe") continue;
        if (slot != last) {
            hotbar->RemoveItemAt(last);
            if (!hotbar->AddItemAt(item, last)) return false;
        }
        engine::Log::Info(engine::Concat("Pickaxe in hotbar slot ", last + 1));
        return true;
    }
    return false;
}

std::shared_ptr<CaveWatch> watch = std::make_shared<CaveWatch>();

void OnRockBroken(engine::InvItemDefinition* definition) {
    watch->broken = true;
    engine::Log::Info("Broken: " + (definition ? definition->name() : std::string("a rock")));
}

}  // namespace

// From the north forest's east edge app/scripts/cave.txt walks into the cave, mines a rock with
// the pickaxe, walks out and in again (the same level, the rock still gone), and after a night
// comes in once more (a new level). Each visit prints the level's seed, rooms and resources.
std::unique_ptr<Scenario> Cave() {
    auto scenario = std::make_unique<Scenario>("cave");
    watch = std::make_shared<CaveWatch>();
    scenario->Do("start at the north forest's east edge", [] {
        SceneControllerManager::Instance()->FadeAndLoadScene(SceneName::Scene5_NorthForest, {27, 12.5f, 0});
        return true;
    });
    scenario->WaitForSceneSwitch();
    scenario->Do("the player carries a pickaxe", &GivePickaxe);
    scenario->WaitUntil(
        "walk into the cave",
        [] {
            if (!In(kCave)) return false;
            PrintLevel("first visit");
            watch->firstSeed = DungeonManager::Instance()->Seed();
            return true;
        },
        900);
    // The rocks lie where the day's seed put them, so the player is led to stand west of one; the
    // script then swings the pickaxe east.
    scenario->Do("stand west of the first small rock", [] {
        engine::InvItemObject* rock = nullptr;
        for (engine::InvItemObject* item : engine::FindObjectsOfType<engine::InvItemObject>()) {
            if (item->ItemInfo().IsNone() || item->gameObject().IsBeingDestroyed()) continue;
            if (!rock) rock = item;
            if (item->ItemInfo().Item()->name() == "Small Rock") {
                rock = item;
                break;
            }
        }
        Player* player = Player::Instance();
        if (!rock || !player) return false;
        watch->mined = rock->transform().position();
        player->transform().SetPosition(watch->mined + engine::Vector3{-1, 0, 0});
        engine::Log::Info(engine::Concat("Standing west of ", rock->ItemInfo().Item()->name(), " at ",
                                         FormatExtensions::Vector3ToFixed2(watch->mined)));
        EventHandler::PickaxeItemHarvestedEvent.Subscribe(&OnRockBroken);
        return true;
    });
    scenario->WaitUntil(
        "mine the rock", [] { return watch->broken; }, 900);
    scenario->Do("back to the entrance", [] {
        EventHandler::PickaxeItemHarvestedEvent.Unsubscribe(&OnRockBroken);
        if (Player* player = Player::Instance()) player->transform().SetPosition({-3, 1, 0});
        engine::Log::Info(engine::Concat("Rocks left in the level: ", RockCount()));
        return true;
    });
    scenario->WaitUntil(
        "walk out to the forest", [] { return In(kForest); }, 900);
    scenario->WaitUntil(
        "walk into the cave again",
        [] {
            if (!In(kCave)) return false;
            PrintLevel("same day");
            const DungeonManager* dungeon = DungeonManager::Instance();
            bool rockThere = false;
            for (const engine::InvItemObject* item : engine::FindObjectsOfType<engine::InvItemObject>()) {
                const engine::Vector3 at = item->transform().position();
                if (!item->gameObject().IsBeingDestroyed() && std::abs(at.x - watch->mined.x) < 0.01f &&
                    std::abs(at.y - watch->mined.y) < 0.01f)
                    rockThere = true;
            }
            engine::Log::Info(engine::Concat("Same level again: ", dungeon->Seed() == watch->firstSeed ? "yes" : "no",
                                             "; the mined rock is ", rockThere ? "back" : "still gone"));
            return true;
        },
        900);
    scenario->WaitUntil(
        "walk out to the forest again", [] { return In(kForest); }, 900);
    // The bed is on the farm, far from here: the calendar turns to the next day instead, without
    // the late hours that would send the player to bed.
    scenario->Do("a night passes", [] {
        TimeManager* clock = TimeManager::Instance();
        if (!clock || clock->TimeInfo().gameDay >= 30) return false;
        ++clock->TimeInfo().gameDay;
        engine::Log::Info(engine::Concat("Next day: day ", clock->Day()));
        return true;
    });
    scenario->WaitUntil(
        "walk into the cave on the next day",
        [] {
            if (!In(kCave)) return false;
            PrintLevel("next day");
            engine::Log::Info(
                engine::Concat("A new level: ", DungeonManager::Instance()->Seed() != watch->firstSeed ? "yes" : "no"));
            return true;
        },
        900);
    return scenario;
}

}  // namespace app::scenarios
