/*
 * Builds the "story-rules" scenario, which follows the player into the cave, to a first copper ore
 * and down to level 2, and ends when two stories are reported as finished. Its steps keep no state
 * of their own but read the bag and the dungeon afresh each time.
 */
#include <memory>
#include <string>
#include <string_view>

#include "app/scenarios/CaveStart.h"
#include "app/scenarios/DialogueWatch.h"
#include "app/scenarios/Scenarios.h"
#include "app/scenarios/SceneQueries.h"
#include "dungeon/levels/DungeonManager.h"
#include "platform/engine/Concat.h"
#include "platform/engine/Log.h"
#include "platform/inventory/InvInventory.h"
#include "platform/inventory/InvRegistry.h"
#include "player/Player.h"

namespace app::scenarios {

namespace {

using BrindleMark::Dungeon::DungeonManager;

// Zero stands both for no ore and for a player, bag or item definition not there yet, so a waiting
// step simply goes on waiting.
int CopperOreInTheBag() {
    const Player* player = Player::Instance();
    const auto* ore = engine::InvRegistry::GetItemDefinition(std::string_view("Copper Ore"));
    return player && ore && player->playerInventory ? player->playerInventory->GetItemAmount(*ore) : 0;
}

// Gives 0 outside the cave or while the game is unsettled, so the tests for level 1 and 2 cannot
// pass in the middle of a scene change.
int32_t CaveLevel() {
    const DungeonManager* dungeon = DungeonManager::Instance();
    return dungeon && GameSettled() && ActiveScene() == "Scene4_Dungeon" ? dungeon->DungeonLevelSerialNumber() : 0;
}

}  // namespace

std::unique_ptr<Scenario> StoryRules() {
    auto scenario = std::make_unique<Scenario>("story-rules");
    StartAtTheNorthForestEastEdge(*scenario);
    scenario->WaitUntil(
        "walk into the cave",
        [] {
            if (CaveLevel() != 1) return false;
            engine::Log::Info(engine::Concat("Cave level 1, copper ore in the bag: ", CopperOreInTheBag()));
            return true;
        },
        900);
    scenario->WaitUntil(
        "mine a copper vein",
        [] {
            if (CopperOreInTheBag() == 0) return false;
            engine::Log::Info(engine::Concat("Copper ore in the bag: ", CopperOreInTheBag()));
            return true;
        },
        3000);
    scenario->WaitUntil(
        "take the stairs down",
        [] {
            if (CaveLevel() != 2) return false;
            engine::Log::Info("Cave level 2 reached");
            return true;
        },
        1200);
    // The stories may finish in either order.
    scenario->WaitUntil(
        "both stories told", [] { return StoryFinished("CaveLevelTwo") && StoryFinished("FirstCopperOre"); }, 1200);
    return scenario;
}

}  // namespace app::scenarios
