/*
 * Follows a scripted walk by waiting, in a fixed order, for signs that each action happened.
 * Dashing, the refused dash and sitting are read from the player's current state on each poll,
 * while standing up arrives as an event that sets stoodUp. The first step must find the player
 * before later ones use it without a null check.
 */
#include <memory>
#include <string>

#include "app/scenarios/Scenarios.h"
#include "core/scenes/SceneControllerManager.h"
#include "platform/engine/Log.h"
#include "platform/engine/SceneManager.h"
#include "player/Player.h"
#include "player/input/InputCategories.h"
#include "player/movement/PlayerMovement.h"
#include "player/sitting/PlayerSittingBehaviour.h"

namespace app::scenarios {

namespace {
bool stoodUp = false;
void StoodUp() {
    stoodUp = true;
}
}  // namespace

// Starts on the farm and follows what app/scripts/farm-walk.txt makes the player do: a dash,
// a dash refused in its cooldown, and a seat taken and left.
std::unique_ptr<Scenario> FarmWalk() {
    auto scenario = std::make_unique<Scenario>("farm-walk");
    // Clears the flag while the scenario is built, before its steps run, so an earlier walk can't
    // satisfy the last wait.
    stoodUp = false;
    scenario->Do("start on the farm", [] {
        Player* player = Player::Instance();
        if (!player || !player->sittingBehaviour) return false;
        player->sittingBehaviour->StopedSitting.Subscribe(&StoodUp);
        if (engine::SceneManager::GetActiveScene().name() != "Scene1_Farm")
            SceneControllerManager::Instance()->FadeAndLoadScene(SceneName::Scene1_Farm, {12.5f, 9.5f, 0});
        return true;
    });
    scenario->WaitForSceneSwitch();
    scenario->WaitUntil(
        "the player dashes", [] { return Player::Instance()->playerMovement->InDash(); }, 1200);
    // Kept after the dash step, since a refusal needs a cooldown that a dash has started.
    scenario->WaitUntil(
        "a dash is refused in the cooldown", [] { return Player::Instance()->playerMovement->InDashFailing(); }, 600);
    scenario->WaitUntil(
        "the player sits on the chair",
        [] { return Player::Instance()->GetInputCategories()->CurrentGameMode() == GameMode::PlayerSitOnChair; }, 1800);
    scenario->WaitUntil(
        "the player stands up", [] { return stoodUp; }, 600);
    return scenario;
}

}  // namespace app::scenarios
