/*
 * Checks that a chest placed on the farm stays there, across a scene change and across a save. The
 * first scenario places it through the buildable manager, goes to town and back, and saves; the
 * second is for the game continued from that save. Both judge by PlacedChest(), which compares two
 * records that must agree: the manager's list of buildings and the grid cell's list.
 */
#include <algorithm>
#include <string>

#include "app/scenarios/Scenarios.h"
#include "core/save/GenerateGUID.h"
#include "core/save/SaveLoadManager.h"
#include "core/scenes/SceneControllerManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/SceneManager.h"
#include "platform/inventory/InvRegistry.h"
#include "player/cursor/CursorManager.h"
#include "world/buildables/BuildableItemManager.h"
#include "world/buildables/FixedGridCursor.h"
#include "world/grid/GridPropertiesManager.h"

namespace app::scenarios {

namespace {

// Used both for placing and for checking. A save made with another cell would fail the second
// scenario.
const engine::Vector3Int kChestCell{30, 20, 0};

// Scene and spawn point are copied into the step. The wait for the switch is part of the helper,
// so steps added after it come after the scene change.
Scenario& GoTo(Scenario& scenario, SceneName scene, engine::Vector3 spawn) {
    scenario.Do("go to " + std::string(SceneNameToString(scene)), [scene, spawn] {
        auto* scenes = SceneControllerManager::Instance();
        if (!scenes) return false;
        scenes->FadeAndLoadScene(scene, spawn);
        return true;
    });
    return scenario.WaitForSceneSwitch();
}

// The chest the scenario placed, or none; logs what stands on its cell.
BuildableItemBase* PlacedChest() {
    auto* manager = BuildableItemManager::Instance();
    if (!manager) return nullptr;
    auto chests = manager->FindBuildings(BuildableItemType::WoodenChest);
    if (!chests) return nullptr;
    for (BuildableItemBase* chest : *chests) {
        const Vector3IntSerializable& at = chest->position;
        // Chests elsewhere are passed over; the match is on x and y, and z is not compared.
        if (at.x != kChestCell.x || at.y != kChestCell.y) continue;
        auto* grid = GridPropertiesManager::Instance();
        auto cell = grid ? grid->GetGridPropertyDetails(kChestCell.x, kChestCell.y) : nullptr;
        // Compares pointers: the cell must list the very object the manager returned, not merely
        // some chest. A missing grid or cell counts as not listed.
        const bool onCell =
            cell && std::find(cell->buildables.begin(), cell->buildables.end(), chest) != cell->buildables.end();
        auto* id = chest->GetComponent<GenerateGUID>();
        engine::Log::Info("The chest stands at " + std::to_string(at.x) + " " + std::to_string(at.y) + " with ID " +
                          (id ? id->GUID() : std::string("(none)")) +
                          (onCell ? ", listed on its cell" : ", NOT on its cell"));
        // A chest that the manager knows but its cell doesn't list gives null, so the step fails
        // although the log line tells where the chest stands.
        return onCell ? chest : nullptr;
    }
    return nullptr;
}

}  // namespace

std::unique_ptr<Scenario> PlaceObject() {
    auto scenario = std::make_unique<Scenario>("place-object");
    GoTo(*scenario, SceneName::Scene1_Farm, {12.5f, 9.5f, 0});
    scenario->Do("place a chest on the farm through the construction entry", [] {
        auto* manager = BuildableItemManager::Instance();
        auto* cursor = manager ? manager->gameObject().GetComponent<FixedGridCursor>() : nullptr;
        if (!cursor) return false;
        // Placing goes through the fixed cursor here, not the player's pointer.
        auto* playerCursor = engine::FindObjectOfType<BrindleMark::UI::CursorManager>(false);
        // The fixed cursor takes over before the cell is set and the occupied tiles are asked for,
        // so the placement works from kChestCell and not from wherever the pointer is.
        manager->SetCursorManager(cursor, cursor);
        cursor->cell = kChestCell;
        const engine::InvItemInfo chest = engine::InvRegistry::CreateItemInfo("Chest", 1);
        engine::Vector2Int size;
        auto cells = manager->GetAllOccupiedTilesForBuildable(size, cursor->cell, chest);
        const bool placed = manager->InstantiateBuildingFromToolBuildableConstruction(chest, cells) != nullptr;
        // The result was stored first so that the player's cursor is put back whether or not the
        // placement worked.
        if (playerCursor) manager->SetCursorManager(playerCursor, playerCursor);
        return placed;
    });
    scenario->Do("the chest stands", [] { return PlacedChest() != nullptr; });
    GoTo(*scenario, SceneName::Scene2_Town, {2.5f, 12.5f, 0});
    GoTo(*scenario, SceneName::Scene1_Farm, {12.5f, 9.5f, 0});
    // The farm has been left and loaded again by now, so this finds the chest as it was restored.
    scenario->Do("the chest still stands after the visit to town", [] { return PlacedChest() != nullptr; });
    scenario->Do("save the game", [] {
        auto* saves = SaveLoadManager::Instance();
        if (!saves) return false;
        return saves->SaveDataToFile(true, false);
    });
    return scenario;
}

std::unique_ptr<Scenario> CheckPlacedObject() {
    auto scenario = std::make_unique<Scenario>("check-placed-object");
    // Loads no scene itself: the continued game must already be on the farm.
    scenario->Do("the saved game continues on the farm", [] {
        auto* scenes = SceneControllerManager::Instance();
        return scenes && scenes->CurrentScene() == SceneName::Scene1_Farm;
    });
    scenario->Do("the chest stands where it was placed", [] { return PlacedChest() != nullptr; });
    return scenario;
}

}  // namespace app::scenarios
