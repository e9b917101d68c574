#include <memory>
#include <string>

#include "app/scenarios/Scenarios.h"
#include "app/scenarios/SceneQueries.h"
#include "core/scenes/SceneControllerManager.h"
#include "items/crafting/CraftingTransformerBuildableInteractable.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/inventory/InvHotbar.h"
#include "platform/inventory/InvInventory.h"
#include "platform/inventory/InvRegistry.h"
#include "player/Player.h"

namespace app::scenarios {

namespace {

// The hotbar's slots 10 and 11 (bread and tea at the start) hold a potato and the wood; slot 12
// stays empty for an empty hand.
constexpr int32_t kPotatoSlot = 9;
constexpr int32_t kWoodSlot = 10;

bool Shown(const char* path) {
    const engine::GameObject* fire = engine::GameObject::Find("Buildings/CampFire");
    const engine::GameObject* object = fire ? fire->FindChild(path) : nullptr;
    return object && object->activeInHierarchy();
}

// Prints the fire's aids whenever one changes.
void Report() {
    static std::string last;
    std::string now = std::string("Fire aids: crafting tip ") + (Shown("CraftingTip/Tip") ? "shown" : "hidden");
    if (Shown("CraftingTip/Tip/MouseAndKeyboard")) now += " (mouse and keyboard)";
    if (Shown("CraftingTip/Tip/Joystick")) now += " (gamepad)";
    now += std::string(", food icon ") + (Shown("FireTutorial/FoodIcon") ? "shown" : "hidden") + ", wood icon " +
           (Shown("FireTutorial/WoodIcon") ? "shown" : "hidden");
    if (now == last) return;
    last = now;
    engine::Log::Info(now);
}

const CraftingTransformerBuildableInteractable* Fire() {
    Report();
    const engine::GameObject* fire = engine::GameObject::Find("Buildings/CampFire");
    return fire ? fire->GetComponent<CraftingTransformerBuildableInteractable>() : nullptr;
}

// Lays one item in the bag and in the hotbar's slot.
bool Lay(const char* name, int32_t slot) {
    Player* player = Player::Instance();
    engine::InvInventory* inventory = player ? player->playerInventory.get() : nullptr;
    auto* hotbar = player ? player->GetComponent<engine::InvHotbar>() : nullptr;
    const auto* definition = engine::InvRegistry::GetItemDefinition(std::string_view(name));
    if (!inventory || !hotbar || !definition) return false;
    hotbar->RemoveItemAt(slot);
    const engine::InvItemInfo added = inventory->AddItem(*definition, 1);
    return !added.IsNone() && hotbar->AddItemAt(added, slot);
}

}  // namespace

// Beside the farm's camp fire with a potato and wood in hotbar slots 10 and 11, for
// app/scripts/fire-hints.txt: the fire used with an empty hand writes its help line each time,
// the control tip shows with the potato in hand and goes with an empty hand, the wood lights the
// fire and the potato bakes; prints the fire's aids whenever one changes.
std::unique_ptr<Scenario> FireHints() {
    auto scenario = std::make_unique<Scenario>("fire-hints");
    scenario->Do("start on the farm beside the camp fire", [] {
        SceneControllerManager::Instance()->FadeAndLoadScene(SceneName::Scene1_Farm, {34.7f, 13.5f, 0});
        return true;
    });
    scenario->WaitForSceneSwitch();
    scenario->Do("a potato and wood in hotbar slots 10 and 11", [] {
        if (!Lay("Potato", kPotatoSlot) || !Lay("Wood", kWoodSlot)) return false;
        Report();
        return true;
    });
    scenario->WaitUntil(
        "the wood lights the fire",
        [] {
            const auto* fire = Fire();
            return fire && !fire->NeedFuel();
        },
        1800);
    scenario->WaitUntil(
        "the potato bakes",
        [] {
            const auto* fire = Fire();
            return fire && fire->State() == CraftingTransformerBuildableInteractable::CraftingState::InCrafting;
        },
        900);
    scenario->WaitFrames(60);
    scenario->Do("print the fire's aids", [] {
        Report();
        return true;
    });
    return scenario;
}

}  // namespace app::scenarios
