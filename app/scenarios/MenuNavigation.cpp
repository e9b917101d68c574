/*
 * Checks that an item moved in a chest's player grid shows its new place in the other menus, and
 * that the crafting table by the camp fire opens and closes. The player is put before the farm
 * chest, the script moves the item and switches menus, and each step logs the slot where each grid
 * shows it. The scene is then loaded again to bring the player to the camp fire. Waits for a menu
 * to open come before the waits for it to close, since a menu that was never opened also counts as
 * closed.
 */
#include <string>
#include <string_view>

#include "app/scenarios/Scenarios.h"
#include "core/scenes/SceneControllerManager.h"
#include "menus/states/MenuLocator.h"
#include "menus/states/MenuStateMachine.h"
#include "platform/engine/Concat.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/SceneManager.h"
#include "platform/inventory/InvInventoryGrid.h"
#include "platform/inventory/InvItem.h"
#include "platform/inventory/InvMainMenu.h"
#include "platform/physics/Rigidbody2D.h"
#include "player/Player.h"

namespace app::scenarios {

namespace {

using BrindleMark::Menu::Menu;

// The one item followed through the grids. It has to be among the player's belongings when the run
// begins, because no step here adds it.
constexpr std::string_view kMovedItem = "Hoe";

void Print(const std::string& line) {
    engine::Log::Info("Menu navigation: " + line);
}

// Asks for the player as well as the scene, because the steps that follow place the player.
bool OnTheFarm() {
    auto* scenes = SceneControllerManager::Instance();
    return scenes && scenes->CurrentScene() == SceneName::Scene1_Farm && Player::Instance();
}

// Goes from the locator to the machine to its current state, and any missing link simply means not
// open, so it can be asked while the game is still loading.
bool MenuIsOpen(Menu menu) {
    auto* locator = BrindleMark::Menu::MenuLocator::Instance();
    auto* machine = locator ? locator->MenuStateMachine() : nullptr;
    return machine && machine->menuState() && machine->menuState()->OwnMenu() == menu && machine->menuState()->opened();
}

// The player's grid of a menu screen ("Main Menu", "Storage", "Cooking"), shown or not.
engine::InvInventoryGrid* PlayerGrid(std::string_view screen) {
    for (engine::InvInventoryGrid* grid : engine::FindObjectsOfType<engine::InvInventoryGrid>(true)) {
        // The grids share one object name, so the parent's name decides which screen a grid
        // belongs to. A grid without a parent is passed over.
        const engine::GameObject* parent = grid->gameObject().parent();
        if (grid->gameObject().name() == "PlayerInventoryGrid" && parent && parent->name() == screen) return grid;
    }
    return nullptr;
}

// Gives the first slot that shows the item, counted from zero. A missing grid and a grid without
// the item both give -1, so callers can pass the result of PlayerGrid unchecked.
int32_t SlotOfMovedItem(const engine::InvInventoryGrid* grid) {
    if (!grid) return -1;
    for (int32_t i = 0; i < grid->SlotCount(); ++i) {
        const engine::InvItemInfo info = grid->ItemInfoAt(i);
        if (info.Item() && info.Item()->name() == kMovedItem) return i;
    }
    return -1;
}

// Prints the slot for all three screens in one line, for example "Hoe stands in slot 3 of the
// Storage grid, 3 of the Main Menu grid", so grids that disagree stand out; -1 marks a grid that
// is missing or lacks the item.
void PrintSlots() {
    std::string line = engine::Concat(kMovedItem, " stands in slot");
    for (std::string_view screen : {"Storage", "Main Menu", "Cooking"})
        line += engine::Concat(" ", SlotOfMovedItem(PlayerGrid(screen)), " of the ", screen, " grid,");
    // Drops the comma left after the last screen; the list of screens is fixed and not empty, so
    // there is one to drop.
    line.pop_back();
    Print(line);
}

// Takes the player's own spot, with no offset added. The body, where there is one, and the
// transform are set together so they don't disagree.
bool StandAt(float x, float y) {
    Player* player = Player::Instance();
    if (!player) return false;
    if (auto* body = player->GetComponent<engine::Rigidbody2D>()) body->SetPosition({x, y});
    player->transform().SetPosition({x, y, 0});
    return true;
}

}  // namespace

std::unique_ptr<Scenario> MenuNavigation() {
    auto scenario = std::make_unique<Scenario>("menu-navigation");
    scenario->WaitUntil("the farm is loaded", [] { return OnTheFarm(); });
    scenario->WaitFrames(10);
    scenario->Do("stand before the farm chest", [] {
        PrintSlots();
        return StandAt(4.5f, 15.6f);
    });
    scenario->WaitUntil("the farm chest is opened", [] { return MenuIsOpen(Menu::Storage); });
    // The test is greater than zero, so slot 0 and the -1 for not found both keep it waiting. The
    // move must therefore end in slot 1 or later to be noticed.
    scenario->WaitUntil("an item is moved in the chest's player grid",
                        [] { return SlotOfMovedItem(PlayerGrid("Storage")) > 0; });
    scenario->Do("where the moved item stands", [] {
        PrintSlots();
        return true;
    });
    // PlayerGrid also finds hidden grids, so finding it isn't enough: the menu must be open and
    // the grid active in the hierarchy before its slot is read.
    scenario->WaitUntil("the inventory tab is shown", [] {
        const engine::InvInventoryGrid* grid = PlayerGrid("Main Menu");
        return MenuIsOpen(Menu::Inventory) && grid && grid->gameObject().activeInHierarchy();
    });
    scenario->Do("where the inventory tab shows the moved item", [] {
        Print(engine::Concat("the inventory tab shows ", kMovedItem, " in slot ",
                             SlotOfMovedItem(PlayerGrid("Main Menu"))));
        return true;
    });
    scenario->WaitUntil("the menu is closed", [] { return !MenuIsOpen(Menu::Inventory); });
    // Loads the farm again although the player is already there, since the load also sets the
    // starting position.
    scenario->Do("start beside the camp fire, east of the house's plot", [] {
        SceneControllerManager::Instance()->FadeAndLoadScene(SceneName::Scene1_Farm, {34.7f, 13.5f, 0});
        return true;
    });
    scenario->WaitForSceneSwitch();
    // Asked again after the switch, so the wait for the crafting table begins with the farm
    // current and a player present.
    scenario->WaitUntil("the farm is loaded again", [] { return OnTheFarm(); });
    scenario->WaitUntil(
        "the crafting table is opened", [] { return MenuIsOpen(Menu::Crafting); }, 3000);
    scenario->WaitUntil("the crafting table is closed", [] { return !MenuIsOpen(Menu::Crafting); });
    return scenario;
}

}  // namespace app::scenarios
