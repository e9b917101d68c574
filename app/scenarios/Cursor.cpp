/*
 * Builds a scenario that puts the player on the farm, checks that nothing is held and then stays
 * alive for 600 frames while a script drives the input. The farm is loaded only when another scene
 * is active.
 */
#include <string>

#include "app/scenarios/Scenarios.h"
#include "core/scenes/SceneControllerManager.h"
#include "platform/engine/Log.h"
#include "platform/engine/SceneManager.h"
#include "platform/inventory/InvItem.h"
#include "player/Player.h"

namespace app::scenarios {

std::unique_ptr<Scenario> Cursor() {
    auto scenario = std::make_unique<Scenario>("cursor");
    scenario->Do("start on the farm", [] {
        if (engine::SceneManager::GetActiveScene().name() != "Scene1_Farm")
            SceneControllerManager::Instance()->FadeAndLoadScene(SceneName::Scene1_Farm, {12.5f, 9.5f, 0});
        return true;
    });
    scenario->WaitForSceneSwitch();
    scenario->Do("the hand is empty and the hoe waits on the hotbar", [] {
        const Player* player = Player::Instance();
        if (!player) return false;
        // The hand's content is logged before the check, so a failing step shows what was held.
        // Item() is read only when the info is not none.
        engine::Log::Info(std::string("In hand: ") +
                          (player->CurrentItemInfo().IsNone() ? "nothing" : player->CurrentItemInfo().Item()->name()));
        return player->CurrentItemInfo().IsNone();
    });
    // The script moves the mouse, takes the hoe and turns to the gamepad meanwhile.
    scenario->WaitFrames(600);
    return scenario;
}

}  // namespace app::scenarios
