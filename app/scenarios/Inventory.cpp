/*
 * Runs a session with two farm chests, logging what the bag and chests hold before and after each
 * is used. The steps fill the inventories and place the player, and the script opens the menus and
 * drags the items. Each menu is awaited twice, first open and then closed, and the contents are
 * printed after it closes so the moves are complete. The first step waits for the bag and both
 * chests, and the later steps rely on that by using them without further checks.
 */
#include <string>
#include <string_view>

#include "app/scenarios/Scenarios.h"
#include "core/save/GenerateGUID.h"
#include "core/scenes/SceneControllerManager.h"
#include "menus/states/MenuLocator.h"
#include "menus/states/MenuStateMachine.h"
#include "platform/engine/Concat.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/SceneManager.h"
#include "platform/inventory/InvDragHandler.h"
#include "platform/inventory/InvInventory.h"
#include "platform/inventory/InvInventoryGrid.h"
#include "platform/inventory/InvItem.h"
#include "platform/inventory/InvItemViewSlot.h"
#include "platform/inventory/InvItemViewSlotContainer.h"
#include "platform/inventory/InvRegistry.h"
#include "platform/physics/Rigidbody2D.h"
#include "player/Player.h"

namespace app::scenarios {

namespace {

// The chests are found by the ids they carry in the scene, so these must match the GUIDs of the
// farm's chest objects exactly; otherwise the first step keeps waiting.
constexpr std::string_view kFarmStorageChestID = "3f6d2a10-7c1e-4b8a-9e55-0a1b2c3d4e06";
constexpr std::string_view kFarmLockedChestID = "3f6d2a10-7c1e-4b8a-9e55-0a1b2c3d4e07";

void Print(const std::string& line) {
    engine::Log::Info("Inventory: " + line);
}

// The search is also asked for inactive objects. An object with the right id but no inventory
// doesn't end it; null is returned when no match has one.
engine::InvInventory* ChestInventory(std::string_view id) {
    for (GenerateGUID* guid : engine::FindObjectsOfType<GenerateGUID>(true))
        if (guid->GUID() == id)
            if (auto* inventory = guid->GetComponent<engine::InvInventory>()) return inventory;
    return nullptr;
}

engine::InvInventory* Bag() {
    Player* player = Player::Instance();
    return player ? player->playerInventory.get() : nullptr;
}

// Each entry brings its own leading space, and so does " nothing", so callers join it directly to
// a label: "bag:" gives "bag: Wood x12 Parsnip Seeds x5". A null inventory reads the same as an
// empty one.
std::string Contents(const engine::InvInventory* inventory) {
    std::string line;
    if (inventory)
        for (const engine::InvItemInfo& info : inventory->AllItemInfos())
            if (info.ItemCollection() == inventory->MainItemCollection())
                line += engine::Concat(" ", info.Item()->name(), " x", info.Amount());
    return line.empty() ? " nothing" : line;
}

// Stands the player south of a chest, inside its reach.
bool StandBefore(float x, float y) {
    Player* player = Player::Instance();
    if (!player) return false;
    // The body and the transform get the same position, so physics and the drawn object agree from
    // the start. For a chest at y 16.5 the player stands at 15.6.
    if (auto* body = player->GetComponent<engine::Rigidbody2D>()) body->SetPosition({x, y - 0.9f});
    player->transform().SetPosition({x, y - 0.9f, 0});
    return true;
}

// The current state must both belong to the asked menu and report itself opened; a state that is
// current but not open yet, or already closed, doesn't count.
bool MenuIsOpen(BrindleMark::Menu::Menu menu) {
    auto* locator = BrindleMark::Menu::MenuLocator::Instance();
    auto* machine = locator ? locator->MenuStateMachine() : nullptr;
    return machine && machine->menuState() && machine->menuState()->OwnMenu() == menu && machine->menuState()->opened();
}

}  // namespace

std::unique_ptr<Scenario> Inventory() {
    auto scenario = std::make_unique<Scenario>("inventory");
    scenario->WaitUntil("the farm is loaded", [] {
        auto* scenes = SceneControllerManager::Instance();
        return scenes && scenes->CurrentScene() == SceneName::Scene1_Farm && Bag() &&
               ChestInventory(kFarmStorageChestID) && ChestInventory(kFarmLockedChestID);
    });
    scenario->WaitFrames(10);
    scenario->Do("fill the bag and the locked chest, and stand before the farm chest", [] {
        engine::InvInventory* bag = Bag();
        engine::InvInventory* locked = ChestInventory(kFarmLockedChestID);
        // The names must exist in the registry, since each definition is dereferenced at once. The
        // pairs must all deduce to the same type to form one list, so an amount of another number
        // type would not compile.
        for (const auto& [name, amount] : {std::pair{"Wood", 12}, std::pair{"Parsnip Seeds", 5},
                                           std::pair{"Copper Ore", 3}, std::pair{"Chest Key", 1}})
            bag->AddItem(*engine::InvRegistry::GetItemDefinition(name), amount);
        locked->AddItem(*engine::InvRegistry::GetItemDefinition("Apple"), 4);
        locked->AddItem(*engine::InvRegistry::GetItemDefinition("Coal"), 2);
        // Logs each drop with the object under the pointer, or "nothing" when it is released over
        // none. The callback captures nothing, so it doesn't depend on this step's locals.
        if (auto* drags = engine::InvDragHandler::Current()) {
            drags->OnDropped.Add([](const engine::InvDragEventData& e) {
                Print(engine::Concat("dragged ", e.itemInfo.Item()->name(), " onto ",
                                     e.objectUnderPointer ? e.objectUnderPointer->name() : std::string("nothing")));
            });
        }
        Print("bag:" + Contents(bag));
        Print("farm locked chest:" + Contents(locked));
        return StandBefore(4.5f, 16.5f);
    });
    scenario->WaitUntil("the farm chest is opened", [] { return MenuIsOpen(BrindleMark::Menu::Menu::Storage); });
    // Has to follow the wait for opening: before the chest is opened this condition is already
    // true, and the step would pass at once.
    scenario->WaitUntil("the farm chest is closed", [] { return !MenuIsOpen(BrindleMark::Menu::Menu::Storage); });
    scenario->Do("stand before the locked chest", [] {
        Print("bag:" + Contents(Bag()));
        Print("farm chest:" + Contents(ChestInventory(kFarmStorageChestID)));
        return StandBefore(6.5f, 16.5f);
    });
    // This chest opens the Chest menu, while the farm chest used the Storage menu, so the two
    // waits can't be swapped.
    scenario->WaitUntil("the locked chest is opened", [] { return MenuIsOpen(BrindleMark::Menu::Menu::Chest); });
    scenario->WaitUntil("the locked chest is closed", [] { return !MenuIsOpen(BrindleMark::Menu::Menu::Chest); });
    scenario->Do("print what the player holds", [] {
        Print("bag:" + Contents(Bag()));
        Print("farm locked chest:" + Contents(ChestInventory(kFarmLockedChestID)));
        // Holds just when both the 4 Apple and the 2 Coal put in at the start have been taken out;
        // a single stack left behind makes the step return false.
        return ChestInventory(kFarmLockedChestID)->MainItemCollection()->Stacks().empty();
    });
    return scenario;
}

}  // namespace app::scenarios
