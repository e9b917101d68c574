#include <string>

#include "app/scenarios/Scenarios.h"
#include "core/events/EventHandler.h"
#include "core/scenes/SceneControllerManager.h"
#include "menus/states/MenuLocator.h"
#include "menus/states/MenuStateMachine.h"
#include "platform/engine/Log.h"
#include "platform/inventory/InvRegistry.h"
#include "player/Player.h"
#include "player/fishing/FishingBob.h"
#include "player/fishing/FishingHandler.h"
#include "player/input/InputCategories.h"
#include "player/water/Fish.h"
#include "player/water/FishInfo.h"

namespace app::scenarios {

namespace {

FishingHandler* Handler() {
    const Player* player = Player::Instance();
    return player ? player->fishingHandler.get() : nullptr;
}

FishingBob* Bob() {
    FishingHandler* handler = Handler();
    return handler ? handler->Bob() : nullptr;
}

std::string ModeAndMenu() {
    const Player* player = Player::Instance();
    const InputCategories* categories = player ? player->GetInputCategories() : nullptr;
    const auto* locator = BrindleMark::Menu::MenuLocator::Instance();
    const auto* machine = locator ? locator->MenuStateMachine() : nullptr;
    return std::string("Mode: ") +
           std::string(categories ? GetStringNameForGameMode(categories->CurrentGameMode()) : "none") + ", menu " +
           (machine && machine->menu() == BrindleMark::Menu::Menu::Fishing ? "Fishing" : "not Fishing");
}

void OnFishingStarted() {
    engine::Log::Info("Fishing started");
}

}  // namespace

// Beside the farm's pond with a fishing rod after the starting items, for
// app/scripts/fishing-cast.txt: a cast onto grass is refused, a cast over water rests the bob in
// the pond until a fish bites, then the attempt is interrupted and the mode returns to Default.
std::unique_ptr<Scenario> FishingCast() {
    auto scenario = std::make_unique<Scenario>("fishing-cast");
    scenario->Do("start beside the pond with a fishing rod", [] {
        EventHandler::FishingStarted.Subscribe(&OnFishingStarted);
        Player* player = Player::Instance();
        const auto* rod = engine::InvRegistry::GetItemDefinition(std::string_view("Fishing Rod"));
        if (!player || !rod) return false;
        player->AddToInventoryOneByOne(*rod, 1);
        SceneControllerManager::Instance()->FadeAndLoadScene(SceneName::Scene1_Farm, {7.5f, 4.2f, 0});
        return true;
    });
    scenario->WaitForSceneSwitch();
    scenario->WaitUntil(
        "the rod is taken in hand",
        [] {
            const Player* player = Player::Instance();
            return player && !player->CurrentItemInfo().IsNone() &&
                   player->CurrentItemInfo().Item()->name() == "Fishing Rod";
        },
        600);
    scenario->WaitFrames(45);
    scenario->Do("the cast onto grass is refused", [] {
        engine::Log::Info("After the cast onto grass: " + ModeAndMenu());
        return Handler() && !Handler()->FishingEnabled();
    });
    scenario->WaitUntil(
        "the bob rests in the pond",
        [] {
            const FishingBob* bob = Bob();
            return bob && bob->InWater();
        },
        900);
    scenario->WaitUntil(
        "a fish reaches the bob",
        [] {
            const FishingBob* bob = Bob();
            if (!bob || !bob->Fish()) return false;
            const auto* species = bob->Fish()->Species();
            engine::Log::Info("A " + (species ? species->name : std::string("fish")) + " bites");
            return true;
        },
        2400);
    scenario->WaitUntil(
        "the interrupted attempt ends",
        [] {
            if (!Handler() || Handler()->FishingEnabled() || Bob()) return false;
            engine::Log::Info("After the interruption: " + ModeAndMenu());
            return true;
        },
        1500);
    scenario->Do("stop listening", [] {
        EventHandler::FishingStarted.Unsubscribe(&OnFishingStarted);
        return true;
    });
    return scenario;
}

}  // namespace app::scenarios
