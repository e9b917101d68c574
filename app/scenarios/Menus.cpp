/*
 * Builds a scenario that opens and closes ten menus in turn through the game's menu state machine.
 * For a menu there are three steps: send it as input and check that its state opened, let two
 * frames pass, then send Menu::None and check that play is back to normal. The cooking menu first
 * gets a stove built for it. The steps share no variables; the state machine and the player are
 * looked up afresh when a step runs.
 */
#include <string>

#include "app/scenarios/Scenarios.h"
#include "core/types/GameMode.h"
#include "items/cooking/InventoryIndexesInfo.h"
#include "menus/states/CookingMenuState.h"
#include "menus/states/MenuLocator.h"
#include "menus/states/MenuStateMachine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/inventory/InvCrafter.h"
#include "platform/inventory/InvInventory.h"
#include "platform/inventory/InvRegistry.h"
#include "player/Player.h"
#include "player/input/InputCategories.h"

namespace app::scenarios {

namespace {

using BrindleMark::Menu::Menu;

// Gives null while there is no locator, which the open step turns into a failed step.
BrindleMark::Menu::MenuStateMachine* Machine() {
    BrindleMark::Menu::MenuLocator* locator = BrindleMark::Menu::MenuLocator::Instance();
    return locator ? locator->MenuStateMachine() : nullptr;
}

// Without a player or its input categories the mode counts as Default.
GameMode CurrentMode() {
    Player* player = Player::Instance();
    InputCategories* categories = player ? player->GetInputCategories() : nullptr;
    return categories ? categories->CurrentGameMode() : GameMode::Default;
}

// A cooking station of its own for the cooking menu to show: a pot, its slot memory and the
// game's cooking recipes.
void HandOverAStove() {
    // Relies on the locator being there: the open step calls this after Machine() has returned a
    // state machine, which it can get only through the locator.
    auto* cooking = BrindleMark::Menu::MenuLocator::Instance()->CookingMenuState();
    if (!cooking) return;
    engine::GameObject* stove = engine::GameObject::Create("ScenarioStove");
    auto* pot = stove->AddComponent<engine::InvInventory>();
    auto* crafter = stove->AddComponent<engine::InvCrafter>();
    // A recipe name the registry doesn't know is skipped, so the crafter holds just the recipes
    // that were found.
    for (const char* name : {"Bread", "Vegetable Soup"})
        if (const engine::InvCraftingRecipe* recipe = engine::InvRegistry::GetCraftingRecipe(name))
            crafter->AddRecipe(*recipe);
    cooking->SetCookingInfo(pot, stove->AddComponent<InventoryIndexesInfo>(), crafter);
}

}  // namespace

std::unique_ptr<Scenario> Menus() {
    auto scenario = std::make_unique<Scenario>("menus");
    // The storage and chest screens are opened by input in app/scripts/inventory.txt.
    const Menu menus[] = {Menu::Crafting, Menu::Shop,    Menu::Upgrade,
                          Menu::Fishing,  Menu::Piano,   Menu::AnimalData,
                          Menu::Dialogue, Menu::Cooking, Menu::PlayerCustomisation,
                          Menu::Tutorial};
    for (const Menu menu : menus) {
        const std::string name(BrindleMark::Menu::MenuName(menu));
        // The menu is captured by value, so the step keeps its own menu however far the loop has
        // moved on.
        scenario->Do("open " + name, [menu] {
            BrindleMark::Menu::MenuStateMachine* machine = Machine();
            if (!machine) return false;
            // The stove has to be handed over before the input below, so that the cooking menu has
            // its pot and recipes when it opens.
            if (menu == Menu::Cooking) HandOverAStove();
            machine->HandleInput(menu);
            // A state alone is not enough: it must belong to the menu asked for and report itself
            // opened.
            return machine->menuState() && machine->menuState()->OwnMenu() == menu && machine->menuState()->opened();
        });
        scenario->WaitFrames(2);
        scenario->Do("close " + name, [] {
            BrindleMark::Menu::MenuStateMachine* machine = Machine();
            machine->HandleInput(Menu::None);
            // A menu that leaves the game in its own input mode, or time stopped or slowed, fails
            // here rather than disturbing the next one.
            return CurrentMode() == GameMode::Default && engine::Time::timeScale() == 1;
        });
    }
    return scenario;
}

}  // namespace app::scenarios
