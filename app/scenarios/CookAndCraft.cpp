/*
 * Builds two scenarios around cooking: one plays through lighting a fire, baking, cooking,
 * crafting and saving, the other reports what a continued game kept. The first stocks the bag and
 * hotbar, then waits on the state of the camp fire, the recipe book and the bag. Both log changes
 * of the watched items through one shared map of counts, which each builder clears. The playing
 * run ends by printing the machines and the book after a newer save appears, and the continuing
 * run prints the same report, so the two logs can be compared.
 */
#include <filesystem>
#include <map>
#include <memory>
#include <string>

#include "app/scenarios/Scenarios.h"
#include "core/events/EventHandler.h"
#include "core/save/SaveLoadManager.h"
#include "core/scenes/SceneControllerManager.h"
#include "items/crafting/CraftingTransformerBuildableInteractable.h"
#include "items/recipes/CraftingRecipeManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/SceneManager.h"
#include "platform/inventory/InvHotbar.h"
#include "platform/inventory/InvInventory.h"
#include "platform/inventory/InvItem.h"
#include "platform/inventory/InvItemDefinition.h"
#include "platform/inventory/InvRegistry.h"
#include "player/Player.h"

namespace app::scenarios {

namespace {

using Machine = CraftingTransformerBuildableInteractable;
// An item missing from this list can still satisfy a wait condition, since those ask the bag
// directly, but its changes do not reach the log.
constexpr const char* kWatched[] = {"Wood",         "Potato",    "Baked Potato",          "Milk",
                                    "Cheese",       "Parsnip",   "Vegetable Soup Recipe", "Vegetable Soup",
                                    "Player House", "Wood Fence"};
// Hotbar slots 7 to 10 (keys "InventorySlot7" to "InventorySlot10"); 1 to 6 hold the starting tools and food.
constexpr int32_t kFirstSlot = 6;

// Last printed count by item name, compared and updated by ObserveBag.
std::map<std::string, int> bag;
// Set by the "note the last save" step and read by the wait after it, so those two steps must keep
// their order.
std::filesystem::file_time_type savedBefore;

// The overload with an error code does not throw when the save file is missing. The failure
// becomes the smallest possible time, so the first save ever written already counts as later than
// this.
std::filesystem::file_time_type SavedAt() {
    std::error_code error;
    const auto at = std::filesystem::last_write_time(SaveLoadManager::FullPath(), error);
    return error ? std::filesystem::file_time_type::min() : at;
}

// The authored machine, or the one rebuilt from its saved record (its name starts the same).
Machine* FarmMachine(const char* name) {
    // rfind with position 0 tests the start of the name and nothing further in. "CampFire"
    // therefore also accepts a name such as "CampFire 2", and the first match found is returned.
    for (Machine* machine : engine::FindObjectsOfType<Machine>(true))
        if (machine->gameObject().name().rfind(name, 0) == 0) return machine;
    return nullptr;
}

// Null while there is no player, which callers have to check.
engine::InvInventory* Bag() {
    const Player* player = Player::Instance();
    return player ? player->playerInventory.get() : nullptr;
}

void OnCooked(engine::InvItemDefinition* definition, int32_t amount) {
    engine::Log::Info("GetCookedProduct: " + (definition ? definition->name() : std::string("?")) + " x" +
                      std::to_string(amount));
}

// Prints each change of the watched items in the bag.
void ObserveBag() {
    engine::InvInventory* inventory = Bag();
    if (!inventory) return;
    for (const char* name : kWatched) {
        const auto* definition = engine::InvRegistry::GetItemDefinition(std::string_view(name));
        if (!definition) continue;
        const int now = inventory->GetItemAmount(*definition);
        // The first count of an item is printed even when it is 0, so the log opens with a full
        // list. After that an unchanged count is passed over: Potato going 2, 2, 1 prints "Bag:
        // Potato 2" and "Bag: Potato 1".
        auto [it, added] = bag.emplace(name, now);
        if (!added && it->second == now) continue;
        engine::Log::Info(std::string("Bag: ") + name + " " + std::to_string(now));
        it->second = now;
    }
}

void PrintMachine(const char* name) {
    const Machine* machine = FarmMachine(name);
    if (!machine) {
        engine::Log::Info(std::string(name) + ": not found");
        return;
    }
    // The expiry time is optional, and an unset one prints as "never lit". The state is written as
    // the number of its enum value, so reordering that enum changes the log.
    const auto& expiry = machine->FuelExpireTime();
    engine::Log::Info(std::string(name) + ": state " + std::to_string(static_cast<int>(machine->State())) +
                      ", needs fuel " + (machine->NeedFuel() ? "yes" : "no") + ", fuel until " +
                      (expiry ? expiry->ToString() : std::string("never lit")));
}

// Learned IDs without an item definition are left out. With no recipe book the heading is still
// printed, alone.
void PrintBook() {
    const CraftingRecipeManager* book = CraftingRecipeManager::Instance();
    std::string line = "Recipe book:";
    if (book)
        for (const uint32_t id : book->GetLearnedRecipiesIDs())
            if (const auto* definition = engine::InvRegistry::GetItemDefinition(id)) line += " " + definition->name();
    engine::Log::Info(line);
}

// Asks for the camp fire as well as the scene, so steps that follow this wait can find the machine
// they inspect.
bool OnTheFarm() {
    auto* scenes = SceneControllerManager::Instance();
    return scenes && scenes->CurrentScene() == SceneName::Scene1_Farm && FarmMachine("CampFire");
}

}  // namespace

std::unique_ptr<Scenario> CookAndCraft() {
    auto scenario = std::make_unique<Scenario>("cook-and-craft");
    // Without this, counts left by an earlier scenario in the same process would hide items whose
    // number is unchanged.
    bag.clear();
    scenario->Do("start on the farm beside the camp fire", [] {
        EventHandler::GetCookedProduct.Subscribe(&OnCooked);
        SceneControllerManager::Instance()->FadeAndLoadScene(SceneName::Scene1_Farm, {34.7f, 13.5f, 0});
        return true;
    });
    scenario->WaitForSceneSwitch();
    scenario->WaitUntil("the farm is loaded", [] { return OnTheFarm(); });
    scenario->Do("wood, two potatoes, milk and the soup recipe in hotbar slots 7 to 10, a parsnip in the bag", [] {
        engine::InvInventory* inventory = Bag();
        auto* hotbar = Player::Instance()->GetComponent<engine::InvHotbar>();
        if (!inventory || !hotbar) return false;
        // The slot index counts from 0 while the keys count from 1: Wood goes to index 6 (key 7),
        // Potato to 7, Milk to 8 and the recipe to 9 (key 10). The order of the list below
        // therefore decides which key uses which item.
        int32_t slot = kFirstSlot;
        for (const auto& [name, amount] :
             {std::pair{"Wood", 3}, {"Potato", 2}, {"Milk", 1}, {"Vegetable Soup Recipe", 1}}) {
            // The item is added to the inventory first, and the info that call returns is what the
            // hotbar slot receives. If either call fails, the step returns false.
            const engine::InvItemInfo added = inventory->AddItem(*engine::InvRegistry::GetItemDefinition(name), amount);
            if (added.IsNone() || !hotbar->AddItemAt(added, slot++)) return false;
        }
        // The parsnip gets no hotbar slot and stays in the bag.
        if (inventory->AddItem(*engine::InvRegistry::GetItemDefinition("Parsnip"), 1).IsNone()) return false;
        ObserveBag();
        PrintMachine("CampFire");
        return true;
    });
    scenario->WaitUntil("the camp fire is lit with wood", [] {
        ObserveBag();
        const Machine* fire = FarmMachine("CampFire");
        // Fuel is the sign that the wood was used: the fire stops needing it once lit.
        return fire && !fire->NeedFuel();
    });
    scenario->WaitUntil("a potato bakes", [] {
        ObserveBag();
        const Machine* fire = FarmMachine("CampFire");
        // Waits for the crafting state itself, so the baking is seen under way before the next
        // step looks for its product in the bag.
        return fire && fire->State() == Machine::CraftingState::InCrafting;
    });
    scenario->WaitUntil("the baked potato is collected", [] {
        ObserveBag();
        const auto* baked = engine::InvRegistry::GetItemDefinition(std::string_view("Baked Potato"));
        return Bag() && baked && Bag()->GetItemAmount(*baked) > 0;
    });
    scenario->WaitUntil("the soup recipe is read", [] {
        ObserveBag();
        const auto* soup = engine::InvRegistry::GetItemDefinition(std::string_view("Vegetable Soup"));
        const CraftingRecipeManager* book = CraftingRecipeManager::Instance();
        // Reading the scroll is proved by the book knowing the soup's ID. Neither the scroll's
        // count nor a cooked soup is looked at here.
        return soup && book && book->RecipieLearned(soup->ID());
    });
    scenario->WaitUntil("the soup is cooked at the house's cooking station", [] {
        ObserveBag();
        const auto* soup = engine::InvRegistry::GetItemDefinition(std::string_view("Vegetable Soup"));
        return Bag() && soup && Bag()->GetItemAmount(*soup) > 0;
    });
    scenario->WaitUntil("a wood fence is crafted at the house's crafting table", [] {
        ObserveBag();
        const auto* fence = engine::InvRegistry::GetItemDefinition(std::string_view("Wood Fence"));
        return Bag() && fence && Bag()->GetItemAmount(*fence) > 0;
    });
    scenario->WaitUntil("back on the farm from the house", [] {
        ObserveBag();
        return OnTheFarm();
    });
    // Coming through the door saves the game: the save awaited next is the quit panel's.
    scenario->WaitFrames(60);
    scenario->Do("note the last save", [] {
        PrintMachine("CampFire");
        // Taken after the pause above, so the save made at the door is already part of the
        // baseline.
        savedBefore = SavedAt();
        return true;
    });
    // The comparison is strict: an untouched file has the same time as the noted one and keeps the
    // step waiting.
    scenario->WaitUntil(
        "the game is saved from the main menu's quit panel", [] { return SavedAt() > savedBefore; }, 3000);
    scenario->Do("what was saved", [] {
        ObserveBag();
        PrintMachine("CampFire");
        PrintMachine("CheeseMaker");
        PrintBook();
        return true;
    });
    return scenario;
}

// Loads no scene itself; it waits until the farm is there with its camp fire. Because the counts
// start empty, the first ObserveBag prints every watched item the registry knows, including those
// at 0.
std::unique_ptr<Scenario> CookAndCraftContinue() {
    auto scenario = std::make_unique<Scenario>("cook-and-craft-continue");
    bag.clear();
    scenario->WaitUntil("the saved game continues on the farm", [] { return OnTheFarm(); });
    scenario->WaitFrames(5);
    scenario->Do("what was kept", [] {
        ObserveBag();
        PrintMachine("CampFire");
        PrintMachine("CheeseMaker");
        PrintBook();
        return true;
    });
    return scenario;
}

}  // namespace app::scenarios
