/*
 * Compares the cave across three visits by remembering the first one: its seed and the places of
 * its resources go into the file-wide watch, and later steps check against them. The scenario is a
 * chain of waits that poll until the scripted player has got somewhere, then print once and let
 * the next wait begin. The order matters, since the mined place is worked out on the first visit
 * and looked up on the second, and the first seed is needed on both later visits. The comparisons
 * are printed as yes or no and don't fail the run.
 */
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "app/scenarios/CaveStart.h"
#include "app/scenarios/NextMorning.h"
#include "app/scenarios/Scenarios.h"
#include "app/scenarios/SceneQueries.h"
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

namespace app::scenarios {

namespace {

using BrindleMark::Dungeon::DungeonManager;

constexpr const char* kCave = "Scene4_Dungeon";
constexpr const char* kForest = "Scene5_NorthForest";

// Asks for a settled game as well as the scene's name, so a step doesn't read the level while the
// scene is still changing.
bool In(const char* scene) {
    return GameSettled() && ActiveScene() == scene;
}

// What the run compares between visits: the level's seed and where its rocks lie.
struct CaveWatch {
    int32_t firstSeed = 0;
    std::vector<engine::Vector3> firstRocks;
    // The entry of firstRocks that was found missing after mining. The second visit looks for a
    // rock at this place.
    engine::Vector3 mined;
    // Set by the harvest event, and polled by the step that waits for the mining.
    bool broken = false;
};

// Rocks are told apart by position alone, so this list is the record of a visit. Objects being
// destroyed are left out, or a rock just mined could still count as present, and so are objects
// that hold no item.
std::vector<engine::Vector3> RockPlaces() {
    std::vector<engine::Vector3> places;
    for (const engine::InvItemObject* item : engine::FindObjectsOfType<engine::InvItemObject>())
        if (!item->gameObject().IsBeingDestroyed() && !item->ItemInfo().IsNone())
            places.push_back(item->transform().position());
    return places;
}

// Allows for rounding when positions are compared: x of 3.004 and 3.0 match, 3.02 and 3.0 don't. z
// is ignored.
bool Near(const engine::Vector3& a, const engine::Vector3& b) {
    return std::abs(a.x - b.x) < 0.01f && std::abs(a.y - b.y) < 0.01f;
}

std::string RockList() {
    std::string list;
    for (const engine::InvItemObject* item : engine::FindObjectsOfType<engine::InvItemObject>()) {
        // The same filter as in RockPlaces, so the printed list and the compared places cover the
        // same objects.
        if (item->gameObject().IsBeingDestroyed() || item->ItemInfo().IsNone()) continue;
        list += engine::Concat(list.empty() ? "" : ", ", item->ItemInfo().Item()->name(), " at ",
                               FormatExtensions::Vector3ToFixed2(item->transform().position()));
    }
    return list.empty() ? "none" : list;
}

void PrintLevel(const std::string& visit) {
    const DungeonManager* dungeon = DungeonManager::Instance();
    // A missing manager also gives a null generator, so the one check below covers both, and the
    // manager can be used freely after it.
    const BrindleMark::Dungeon::Generator* generator = dungeon ? dungeon->DungeonGenerator() : nullptr;
    if (!generator) {
        engine::Log::Error("Cave: no level generator in " + ActiveScene());
        return;
    }
    int enemies = 0;
    for (const auto* enemy : engine::FindObjectsOfType<BrindleMark::NPC::Enemies::Enemy>())
        if (!enemy->gameObject().IsBeingDestroyed()) ++enemies;
    engine::Log::Info(engine::Concat("Cave level ", dungeon->DungeonLevelSerialNumber(), " (", visit, "): seed ",
                                     dungeon->Seed(), ", ", generator->runtimeDungeon->Rooms().size(), " rooms, ",
                                     enemies, " enemies, ", dungeon->RestoringDungeon() ? "restored" : "made anew",
                                     ", resources: ", RockList()));
}

// The run is about the level kept for the day, not a fight: the level's enemies stand still, so
// the script's walk to the rock and out again is the same every run.
void HoldEnemiesStill() {
    int held = 0;
    for (auto* enemy : engine::FindObjectsOfType<BrindleMark::NPC::Enemies::Enemy>()) {
        if (enemy->gameObject().IsBeingDestroyed()) continue;
        // Applies to the enemies present now, so it is called again on each visit to the cave.
        enemy->IsActive = false;
        ++held;
    }
    engine::Log::Info(engine::Concat("Cave: ", held, " enemies held still for the walk"));
}

// The pickaxe goes into the hotbar's last slot, so the script takes it with one key.
bool GivePickaxe() {
    Player* player = Player::Instance();
    engine::InvInventory* inventory = player ? player->playerInventory.get() : nullptr;
    auto* hotbar = player ? player->GetComponent<engine::InvHotbar>() : nullptr;
    const engine::InvItemDefinition* pickaxe = engine::InvRegistry::GetItemDefinition("Pickaxe");
    if (!inventory || !hotbar || !pickaxe) return false;
    // Added through the inventory first; the loop below then looks for the slot of the hotbar it
    // landed in. If it isn't in the hotbar, the step returns false.
    inventory->AddItem(*pickaxe, 1);
    // Slots count from 0 but are printed from 1: with 8 slots, last is 7 and the log says slot 8.
    // A hotbar without slots skips the loop and gives false.
    const int32_t last = hotbar->SlotCount() - 1;
    for (int32_t slot = 0; slot < hotbar->SlotCount(); ++slot) {
        const engine::InvItemInfo item = hotbar->GetItemAt(slot);
        if (item.IsNone() || item.Item()->name() != "Pickaxe") continue;
        if (slot != last) {
            // Clears the last slot before the pickaxe is put there, so an item already in it
            // doesn't stand in the way. A pickaxe that landed in the last slot is left where it
            // is.
            hotbar->RemoveItemAt(last);
            if (!hotbar->AddItemAt(item, last)) return false;
        }
        engine::Log::Info(engine::Concat("Pickaxe in hotbar slot ", last + 1));
        return true;
    }
    return false;
}

// Shared by the steps and by OnRockBroken, which as a plain function can't capture anything.
std::shared_ptr<CaveWatch> watch = std::make_shared<CaveWatch>();

// The definition may be null, in which case the line says "a rock"; the flag is set either way.
void OnRockBroken(engine::InvItemDefinition* definition) {
    watch->broken = true;
    engine::Log::Info("Broken: " + (definition ? definition->name() : std::string("a rock")));
}

}  // namespace

// From the north forest's east edge app/scripts/cave.txt walks into the cave, mines a rock with
// the pickaxe, walks out and in again (the same level, the rock still gone), walks to the farm
// house's bed and sleeps, and the next day comes in once more (a new level). The scenario only
// sets the start and prints: each visit's seed, rooms and resources, the mined rock, the morning.
std::unique_ptr<Scenario> Cave() {
    auto scenario = std::make_unique<Scenario>("cave");
    // A new object clears the broken flag; left set from an earlier run, it would end the wait for
    // the mining at once.
    watch = std::make_shared<CaveWatch>();
    StartAtTheNorthForestEastEdge(*scenario);
    scenario->Do("the player carries a pickaxe", &GivePickaxe);
    scenario->WaitUntil(
        "walk into the cave",
        [] {
            // Returns false until the player has arrived. What follows runs once, because
            // returning true ends the wait, so the handler is subscribed a single time.
            if (!In(kCave)) return false;
            PrintLevel("first visit");
            HoldEnemiesStill();
            watch->firstSeed = DungeonManager::Instance()->Seed();
            // Taken before any mining, as the full list from which the missing rock is found
            // later.
            watch->firstRocks = RockPlaces();
            EventHandler::PickaxeItemHarvestedEvent.Subscribe(&OnRockBroken);
            return true;
        },
        900);
    scenario->WaitUntil(
        "mine a rock", [] { return watch->broken; }, 1200);
    // The event says that a rock broke but not where, and this finds the place by elimination.
    // With (2, 3) and (5, 1) on entry and just (5, 1) now, the mined rock is the one at (2, 3).
    // While all are still there it returns false and looks again on the next poll.
    scenario->WaitUntil("the mined rock is gone", [] {
        const std::vector<engine::Vector3> now = RockPlaces();
        for (const engine::Vector3& rock : watch->firstRocks) {
            bool there = false;
            for (const engine::Vector3& at : now) there = there || Near(at, rock);
            if (there) continue;
            // Done with the event once the rock is found, so later harvests don't reach the
            // handler.
            EventHandler::PickaxeItemHarvestedEvent.Unsubscribe(&OnRockBroken);
            watch->mined = rock;
            engine::Log::Info(engine::Concat("Mined the rock at ", FormatExtensions::Vector3ToFixed2(rock),
                                             "; rocks left in the level: ", now.size()));
            return true;
        }
        return false;
    });
    // Leaving has to be waited for, because the next step asks for the cave scene and would pass
    // at once while the player is still inside.
    scenario->WaitUntil(
        "walk out to the forest", [] { return In(kForest); }, 900);
    scenario->WaitUntil(
        "walk into the cave again",
        [] {
            if (!In(kCave)) return false;
            PrintLevel("same day");
            HoldEnemiesStill();
            const DungeonManager* dungeon = DungeonManager::Instance();
            bool rockThere = false;
            // Checks the one mined place and not the whole list, so it shows whether the level
            // kept the change and not just its seed.
            for (const engine::Vector3& at : RockPlaces()) rockThere = rockThere || Near(at, watch->mined);
            engine::Log::Info(engine::Concat("Same level again: ", dungeon->Seed() == watch->firstSeed ? "yes" : "no",
                                             "; the mined rock is ", rockThere ? "back" : "still gone"));
            return true;
        },
        900);
    // Needed for the same reason as the first walk out, and it has the player outside before the
    // steps for the night begin.
    scenario->WaitUntil(
        "walk out to the forest again", [] { return In(kForest); }, 900);
    SleepUntilTheNextMorning(*scenario, 2400);
    scenario->WaitUntil(
        "walk into the cave on the next day",
        [] {
            if (!In(kCave)) return false;
            PrintLevel("next day");
            HoldEnemiesStill();
            // Here a different seed is the expected answer, so the test is the reverse of the one
            // on the same day, again against the first visit's seed.
            engine::Log::Info(
                engine::Concat("A new level: ", DungeonManager::Instance()->Seed() != watch->firstSeed ? "yes" : "no"));
            return true;
        },
        1800);
    return scenario;
}

}  // namespace app::scenarios
