/*
 * Builds a scenario that follows the player from the farm to town and back, to the forest and
 * back, then into and out of a newly built house, and saves. Apart from the opening scene load and
 * the save, its steps only poll the game state and do not move the player. Each leg waits for a
 * scene other than the one the leg before ended in, so an earlier arrival cannot satisfy it.
 */
#include <memory>
#include <string>
#include <vector>

#include "app/scenarios/Scenarios.h"
#include "app/scenarios/SceneQueries.h"
#include "core/save/SaveLoadManager.h"
#include "core/scenes/SceneControllerManager.h"
#include "core/scenes/SceneTeleport.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Transform.h"
#include "platform/inventory/InvItem.h"
#include "platform/inventory/InvItemDefinition.h"
#include "platform/inventory/InvRegistry.h"
#include "player/Player.h"
#include "world/buildables/BuildableItemManager.h"
#include "world/buildings/Building.h"

namespace app::scenarios {

namespace {

// A different scene returns before the player is touched, so a position is logged only on a match.
bool Arrived(const std::string& scene) {
    if (ActiveScene() != scene) return false;
    const engine::Vector3 at = Player::Instance()->transform().position();
    engine::Log::Info("In " + ActiveScene() + " at (" + std::to_string(at.x) + ", " + std::to_string(at.y) + ")");
    return true;
}

// Waits for the walk to end in a scene, once the switch into it is over.
Scenario& WalkedTo(Scenario& scenario, const std::string& what, std::string scene, int maxFrames = 1800) {
    // GameSettled comes first so that Arrived neither reads nor logs a position during a switch.
    // The scene name is captured by value because the check runs after this function has returned.
    return scenario.WaitUntil(
        what, [scene] { return GameSettled() && Arrived(scene); }, maxFrames);
}

}  // namespace

std::unique_ptr<Scenario> WalkThroughDoors() {
    auto scenario = std::make_unique<Scenario>("walk-through-doors");
    auto houseKey = std::make_shared<std::string>();
    // A new game begins in the prologue, which has no door to the farm.
    scenario->Do("start on the farm", [] {
        if (ActiveScene() == "Scene1_Farm") return true;
        SceneControllerManager::Instance()->FadeAndLoadScene(SceneName::Scene1_Farm, {12.5f, 9.5f, 0});
        return true;
    });
    scenario->WaitForSceneSwitch();
    scenario->Do("the walk begins", [] { return Arrived("Scene1_Farm"); });
    WalkedTo(*scenario, "walk to town", "Scene2_Town");
    WalkedTo(*scenario, "walk back to the farm", "Scene1_Farm");
    WalkedTo(*scenario, "walk to the north forest", "Scene5_NorthForest");
    WalkedTo(*scenario, "walk back from the forest", "Scene1_Farm");
    scenario->WaitUntil("the house is built with the construction tool", [] {
        const Building* house = StandingHouse();
        // The wait goes on while there is no house, or a house with no door among its children.
        const SceneTeleport* door = house ? house->GetComponentInChildren<SceneTeleport>() : nullptr;
        if (!door) return false;
        const engine::Vector3 at = door->transform().position();
        engine::Log::Info("Built " + house->GetName() + "; its door is at (" + std::to_string(at.x) + ", " +
                          std::to_string(at.y) + ")");
        return true;
    });
    scenario->WaitUntil(
        "walk into the house",
        [houseKey] {
            if (!GameSettled() || SceneControllerManager::Instance()->CurrentScene() != SceneName::BuildingRuntimeScene)
                return false;
            *houseKey = ActiveScene();
            return Arrived(*houseKey) && SceneControllerManager::Instance()->CurrentlyPlayerInBuilding() ==
                                             static_cast<int>(BuildableItemType::PlayerHouseTier1);
        },
        1800);
    WalkedTo(*scenario, "walk out of the house", "Scene1_Farm");
    scenario->Do("save the game", [houseKey] {
        auto* saves = SaveLoadManager::Instance();
        if (!saves) return false;
        return saves->SaveDataToFile(false, false);
    });
    return scenario;
}

}  // namespace app::scenarios
