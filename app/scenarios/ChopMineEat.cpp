/*
 * Builds a scenario that loads the farm and then waits, stage by stage, for a felled tree, a
 * broken rock, a dug and levelled cell, a meal, a sword swing and a learned recipe. Two sources
 * feed one file-level record: event handlers set flags when a tree or rock goes down, and a
 * polling function compares popups, the bag and one field cell with what it saw last. The wait
 * conditions poll first, then test that record or ask the game directly. The record is reset while
 * the scenario is built, before its steps are added.
 */
#include <cstdio>
#include <map>
#include <memory>
#include <set>
#include <string>

#include "app/scenarios/Scenarios.h"
#include "core/events/EventHandler.h"
#include "core/popups/Popup.h"
#include "core/popups/PopupManager.h"
#include "core/scenes/SceneControllerManager.h"
#include "items/recipes/CraftingRecipeManager.h"
#include "platform/engine/Log.h"
#include "platform/engine/SceneManager.h"
#include "platform/inventory/InvInventory.h"
#include "platform/inventory/InvRegistry.h"
#include "platform/ui/TextLabel.h"
#include "player/Player.h"
#include "player/stats/CharacterStats.h"
#include "player/tools/ToolLibrary.h"
#include "player/tools/ToolWeaponSword.h"
#include "world/grid/GridPropertiesManager.h"
#include "world/grid/GridPropertyDetails.h"

namespace app::scenarios {

namespace {

// Where app/scripts/chop-mine-eat.txt digs and levels.
constexpr int kFieldX = 18;
constexpr int kFieldY = 9;
// Names are looked up in the item registry, and one it does not know is skipped without a message.
// Bread and Tea have to stay in this list, because the eating and drinking step reads the counts
// recorded for them.
constexpr const char* kWatched[] = {"Wood", "Stone", "Bread", "Tea", "Vegetable Soup Recipe"};

struct Watch {
    // The popups shown after the last frame (pooled popups come back as new ones).
    std::set<const Popup*> popupsShown;
    // Last reported count by item name. A missing key means the item has not been counted yet,
    // which differs from a stored 0.
    std::map<std::string, int> bag;
    bool treeFell = false;
    bool rockBroke = false;
    bool cellDug = false;
    bool cellLevelled = false;
};
// Kept at file level because the step lambdas capture nothing and the event handlers are plain
// functions, so both find their state here.
Watch watch;

BrindleMark::Stats::CharacterStats* Stats() {
    Player* player = Player::Instance();
    return player ? player->GetCharacterStats() : nullptr;
}

// Subscribed to both the health and the energy event, so a change of either prints both pairs.
// Without a player it prints nothing.
void PrintStats() {
    if (const auto* stats = Stats())
        engine::Log::Info("Stats: health " + std::to_string(stats->CurrentHealth()) + "/" +
                          std::to_string(stats->MaxHealth()) + ", energy " + std::to_string(stats->CurrentEnergy()) +
                          "/" + std::to_string(stats->MaxEnergy()));
}

void OnEnergySpent(int32_t amount) {
    engine::Log::Info("Swing cost: " + std::to_string(amount) + " energy");
}
void OnTreeChopped(TreeInfo*, int32_t) {
    watch.treeFell = true;
}
// A rock without a definition still counts as broken; the null check just picks the words for the
// log.
void OnRockBroken(engine::InvItemDefinition* definition) {
    watch.rockBroke = true;
    engine::Log::Info("Broken: " + (definition ? definition->name() : std::string("a rock")));
}

// Red is tested first, so a colour strong in both red and green, such as (1, 1, 0), reads as
// damage. (0, 1, 0) gives health, and (0, 0, 1) falls through to energy, as does a channel at
// exactly 0.5.
const char* MeaningOf(const engine::Color& colour) {
    if (colour.r > 0.5f) return "damage";
    if (colour.g > 0.5f) return "health";
    return "energy";
}

// Prints what appeared since the last frame: popups over the world and the bag's changes.
void Observe() {
    if (const PopupManager* popups = PopupManager::Instance()) {
        std::set<const Popup*> shown;
        for (const auto& popup : popups->Popups()) {
            if (!popup || !popup->textMesh) continue;
            shown.insert(popup.get());
            if (watch.popupsShown.count(popup.get()) == 0)
                engine::Log::Info(std::string("Popup: ") + popup->textMesh->text() + " " +
                                  MeaningOf(popup->textMesh->color()));
        }
        // Replacing the whole set forgets popups that are gone, so a pooled popup seen again later
        // at the same address is printed as new.
        watch.popupsShown = std::move(shown);
    }
    const Player* player = Player::Instance();
    engine::InvInventory* bag = player ? player->playerInventory.get() : nullptr;
    if (bag) {
        for (const char* name : kWatched) {
            const auto* definition = engine::InvRegistry::GetItemDefinition(std::string_view(name));
            if (!definition) continue;
            const int now = bag->GetItemAmount(*definition);
            // The first count becomes the baseline and is printed if above zero. For example, Wood
            // first seen at 0 is stored silently; a later count of 3 prints "Picked up: Wood, the
            // bag holds 3", and a drop to 1 prints "Used up".
            auto [it, added] = watch.bag.emplace(name, now);
            if (added && now > 0) engine::Log::Info(std::string("In the bag: ") + name + ", " + std::to_string(now));
            if (added || it->second == now) continue;
            engine::Log::Info(std::string(now > it->second ? "Picked up: " : "Used up: ") + name + ", the bag holds " +
                              std::to_string(now));
            it->second = now;
        }
    }
    if (const GridPropertiesManager* grid = GridPropertiesManager::Instance()) {
        if (const auto cell = grid->GetGridPropertyDetails(kFieldX, kFieldY)) {
            // A value of -1 means the cell is not dug. Since an untouched cell reads -1 too,
            // levelling is reported after a dug state has been seen. Each flag is set once, so
            // digging the cell again prints nothing more.
            if (cell->daysSinceDug != -1 && !watch.cellDug) {
                watch.cellDug = true;
                engine::Log::Info("Cell (" + std::to_string(kFieldX) + ", " + std::to_string(kFieldY) + ") dug");
            } else if (cell->daysSinceDug == -1 && watch.cellDug && !watch.cellLevelled) {
                watch.cellLevelled = true;
                engine::Log::Info("Cell (" + std::to_string(kFieldX) + ", " + std::to_string(kFieldY) + ") levelled");
            }
        }
    }
}

// Answers from the counts Observe recorded, not from the bag itself, so Observe has to run first.
// An item not counted yet gives -1, which cannot be mistaken for an empty stock of 0.
int Held(const char* name) {
    const auto it = watch.bag.find(name);
    return it == watch.bag.end() ? -1 : it->second;
}

// A missing tool, or one of another type, makes the cast give null and the answer false.
bool SwordSwung() {
    const auto* sword = dynamic_cast<const ToolWeaponSword*>(ToolLibrary::Find("ToolWeaponSword").get());
    return sword && sword->lastActionIndex == 1;
}

}  // namespace

// Starts on the farm beside the beech and follows what app/scripts/chop-mine-eat.txt makes the
// player do with the starting tools and food and the recipe scroll beside the beech, printing every
// popup, swing cost, change of the stats and of the bag.
std::unique_ptr<Scenario> ChopMineEat() {
    auto scenario = std::make_unique<Scenario>("chop-mine-eat");
    watch = Watch{};
    scenario->Do("start on the farm beside the beech", [] {
        // Subscribing before the scene load is requested puts the handlers in place before the
        // player can act on the farm.
        EventHandler::ToolConsumedEnergy.Subscribe(&OnEnergySpent);
        EventHandler::TreeChopped.Subscribe(&OnTreeChopped);
        EventHandler::PickaxeItemHarvestedEvent.Subscribe(&OnRockBroken);
        SceneControllerManager::Instance()->FadeAndLoadScene(SceneName::Scene1_Farm, {29.2f, 18.6f, 0});
        return true;
    });
    scenario->WaitForSceneSwitch();
    scenario->Do("the stats before", [] {
        // The stats hang on the player, so their events are subscribed here, after the scene
        // switch, rather than in the first step.
        if (auto* stats = Stats()) {
            stats->HealthChanged.Subscribe(&PrintStats);
            stats->EnergyChanged.Subscribe(&PrintStats);
        }
        PrintStats();
        // Takes the starting counts, so that later polls report differences from them.
        Observe();
        return Stats() != nullptr;
    });
    scenario->WaitUntil(
        "the beech falls",
        [] {
            Observe();
            return watch.treeFell;
        },
        1500);
    scenario->WaitUntil(
        "the small rock breaks",
        [] {
            Observe();
            return watch.rockBroke;
        },
        1500);
    scenario->WaitUntil(
        "a cell is dug and levelled again",
        [] {
            Observe();
            // This flag can be set only after cellDug, so testing it alone covers both halves of
            // the step.
            return watch.cellLevelled;
        },
        1500);
    scenario->WaitUntil(
        "bread is eaten and tea drunk",
        [] {
            Observe();
            // Both counts must match exactly at the same check: one bread too many or too few
            // keeps the step waiting.
            return Held("Bread") == 2 && Held("Tea") == 1;
        },
        1500);
    scenario->WaitUntil(
        "the sword swings into the air",
        [] {
            Observe();
            if (!SwordSwung()) return false;
            engine::Log::Info("Sword swung with motion 1");
            return true;
        },
        1500);
    scenario->WaitUntil(
        "the recipe scroll picked up at the start is read",
        [] {
            Observe();
            const CraftingRecipeManager* book = CraftingRecipeManager::Instance();
            // The book is asked for the ID of the finished soup, not of the "Vegetable Soup
            // Recipe" scroll that teaches it.
            const auto* soup = engine::InvRegistry::GetItemDefinition(std::string_view("Vegetable Soup"));
            if (!book || !soup || !book->RecipieLearned(soup->ID())) return false;
            engine::Log::Info("Recipe learned: Vegetable Soup");
            return true;
        },
        1500);
    scenario->WaitFrames(30);
    scenario->Do("the stats after", [] {
        Observe();
        PrintStats();
        return true;
    });
    return scenario;
}

}  // namespace app::scenarios
