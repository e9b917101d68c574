/*
 * Builds a scenario that gives the player hay, follows them through the coop's animal door and
 * back, and prints what the coop stored. Trough contents are polled and turned into one text,
 * which serves both to detect changes and to tell when hay has arrived. The coop's key is noted on
 * the farm at the start, and the lists stored under it are printed after the return.
 */
#include <optional>
#include <string>
#include <vector>

#include "app/scenarios/Scenarios.h"
#include "core/scenes/SceneControllerManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/SceneManager.h"
#include "platform/inventory/InvInventory.h"
#include "platform/inventory/InvItem.h"
#include "platform/inventory/InvItemDefinition.h"
#include "platform/inventory/InvItemStack.h"
#include "platform/inventory/InvRegistry.h"
#include "player/Player.h"
#include "villagers/animals/AnimalsManager.h"
#include "world/buildables/kinds/AnimalTroughBuildableItem.h"
#include "world/buildings/BuildingCoop.h"

namespace app::scenarios {

namespace {

// Text of all loaded troughs as last seen, with a newline after each. The hay step searches it, so
// its wording matters beyond the log.
std::string lastTrough;
// Filled in the "hay and bread" step, which must run before PrintLists.
std::string coopKey;

BuildingCoop* FarmCoop() {
    for (BuildingCoop* coop : engine::FindObjectsOfType<BuildingCoop>())
        if (coop->gameObject().name() == "FarmCoop") return coop;
    return nullptr;
}

void OnDoor(bool opened) {
    engine::Log::Info(std::string("Coop animal door: ") + (opened ? "open" : "closed"));
}

// Prints the troughs of the loaded scenes whenever what they hold changes.
void ObserveTroughs() {
    std::string line;
    for (AnimalTroughBuildableItem* trough : engine::FindObjectsOfType<AnimalTroughBuildableItem>()) {
        line += "Trough " + trough->GetName() + ":";
        const engine::InvInventory* inventory = trough->troughInventory.get();
        // Looks at the trough's first collection. A missing inventory, a missing collection and
        // one without stacks all read as "empty".
        const engine::InvItemCollection* food = inventory ? inventory->GetItemCollection(size_t{0}) : nullptr;
        if (!food || food->Stacks().empty()) line += " empty";
        if (food)
            for (const auto& stack : food->Stacks())
                line += " " + (stack->Item() ? stack->Item()->name() : std::string("?")) + " x" +
                        std::to_string(stack->Amount());
        line += "\n";
    }
    // Compared with its last newline still on, the same form in which it was stored; the newline
    // is cut afterwards for the log. The check for an empty text is needed because pop_back on an
    // empty string is undefined. When the last trough unloads, one blank line is logged.
    if (line == lastTrough) return;
    lastTrough = line;
    if (!line.empty()) line.pop_back();
    engine::Log::Info(line);
}

void PrintLists() {
    std::optional<std::vector<std::string>> animals, troughs;
    const AnimalsManager* manager = AnimalsManager::Instance();
    // Both lists are optional outputs. Unset animals print as "none", while a list that exists but
    // is empty prints 0; unset troughs just add nothing.
    const bool found = manager && manager->GetItemsForScene(coopKey, animals, troughs);
    std::string line = "Coop lists of " + coopKey + ": " + (found ? "" : "none");
    if (found) {
        line += "animals " + (animals ? std::to_string(animals->size()) : std::string("none")) + ", troughs";
        for (const std::string& text : troughs.value_or(std::vector<std::string>{})) {
            std::string shown = text;
            // Tabs inside a stored record become blanks, so each record stays readable between its
            // brackets. The change is made on a copy.
            for (char& c : shown)
                if (c == '\t') c = ' ';
            line += " [" + shown + "]";
        }
    }
    engine::Log::Info(line);
}

void PrintBag() {
    const Player* player = Player::Instance();
    const engine::InvInventory* bag = player ? player->playerInventory.get() : nullptr;
    const engine::InvItemCollection* main = bag ? bag->GetItemCollection(size_t{0}) : nullptr;
    if (!main) return;
    std::string line = "Bag:";
    // Each stack adds a trailing comma and the last one is cut off: Bread x1 and Hay x5 give "Bag:
    // Bread x1, Hay x5".
    for (const auto& stack : main->Stacks())
        line += " " + (stack->Item() ? stack->Item()->name() : std::string("?")) + " x" +
                std::to_string(stack->Amount()) + ",";
    line.pop_back();
    engine::Log::Info(line);
}

// A scene does not count while a transition is running, so a step cannot pass during the fade.
bool InScene(SceneName scene) {
    const SceneControllerManager* scenes = SceneControllerManager::Instance();
    return scenes && !scenes->IsInTransition() && scenes->CurrentScene() == scene;
}

}  // namespace

std::unique_ptr<Scenario> Coop() {
    auto scenario = std::make_unique<Scenario>("coop");
    lastTrough.clear();
    scenario->Do("start on the farm before the coop's animal door", [] {
        SceneControllerManager::Instance()->FadeAndLoadScene(SceneName::Scene1_Farm, {24.6f, 17.9f, 0});
        return true;
    });
    scenario->WaitForSceneSwitch();
    // The next step uses the coop without a null check and relies on this wait having found it.
    scenario->WaitUntil("the farm is loaded", [] { return InScene(SceneName::Scene1_Farm) && FarmCoop(); });
    scenario->Do("hay and bread in the bag", [] {
        BuildingCoop* coop = FarmCoop();
        coopKey = coop->GetName();
        coop->DoorStateChanged.Subscribe(&OnDoor);
        engine::InvInventory* bag = Player::Instance()->playerInventory.get();
        if (!bag) return false;
        for (const char* name : {"Bread", "Hay"}) {
            const auto* definition = engine::InvRegistry::GetItemDefinition(std::string_view(name));
            // The name is compared as a std::string, so the text decides and not the pointer. Hay
            // gets 5 and Bread 1.
            if (!definition || bag->AddItem(*definition, name == std::string("Hay") ? 5 : 1).IsNone()) return false;
        }
        PrintBag();
        ObserveTroughs();
        return true;
    });
    // The coop is looked up afresh at each check rather than kept in a pointer that a scene change
    // could leave dangling.
    scenario->WaitUntil("the animal door is opened", [] { return FarmCoop() && FarmCoop()->OpenedDoor(); });
    scenario->WaitUntil("inside the coop", [] {
        ObserveTroughs();
        return InScene(SceneName::BuildingRuntimeScene);
    });
    scenario->WaitUntil(
        "hay in the coop's trough",
        [] {
            ObserveTroughs();
            // "Hay x" matches any amount, such as "Hay x1" or "Hay x5". ObserveTroughs has to run
            // first to refresh the text.
            return lastTrough.find("Hay x") != std::string::npos;
        },
        3000);
    scenario->WaitUntil(
        "back on the farm",
        [] {
            ObserveTroughs();
            return InScene(SceneName::Scene1_Farm);
        },
        3000);
    scenario->Do("the coop's stored lists", [] {
        PrintBag();
        PrintLists();
        if (BuildingCoop* coop = FarmCoop()) coop->DoorStateChanged.Unsubscribe(&OnDoor);
        return true;
    });
    return scenario;
}

}  // namespace app::scenarios
