/*
 * Puts the player near the farm's storage chest, logs the screen point where the chest is drawn,
 * and then keeps running so that a click there can take effect. The click itself is not made or
 * checked here.
 */
#include <cmath>
#include <string>

#include "app/scenarios/Scenarios.h"
#include "core/scenes/SceneControllerManager.h"
#include "platform/camera/CameraProjection.h"
#include "platform/engine/Concat.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/SceneManager.h"

namespace app::scenarios {

std::unique_ptr<Scenario> PointerInteract() {
    auto scenario = std::make_unique<Scenario>("pointer-interact");
    scenario->Do("start on the farm before its chest, within its reach", [] {
        SceneControllerManager::Instance()->FadeAndLoadScene(SceneName::Scene1_Farm, {4.5f, 15.6f, 0});
        return true;
    });
    scenario->WaitForSceneSwitch();
    // The screen point depends on where the camera stands, so it is taken some frames after the
    // scene switch.
    scenario->WaitFrames(30);
    scenario->Do("tell where the chest is drawn", [] {
        const engine::GameObject* chest = engine::GameObject::Find("Buildings/FarmStorageChest");
        const auto cameras = engine::FindObjectsOfType<engine::CameraProjection>();
        if (!chest || cameras.empty()) return false;
        // Aims one unit above the chest's own position.
        const engine::Vector3 at = chest->transform().position() + engine::Vector3{0, 1, 0};
        const engine::Vector3 screen = cameras.front()->WorldToScreenPoint(at);
        // Rounds to the nearest whole pixel: 412.6 is logged as 413, where a bare cast would give
        // 412.
        engine::Log::Info(engine::Concat("Pointer: FarmStorageChest drawn at screen ",
                                         static_cast<int>(std::lround(screen.x)), " ",
                                         static_cast<int>(std::lround(screen.y))));
        return true;
    });
    // The script points at the chest and clicks; the storage screen logs its opening.
    scenario->WaitFrames(400);
    return scenario;
}

}  // namespace app::scenarios
