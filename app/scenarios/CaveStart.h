#pragma once

#include "app/Scenario.h"
#include "app/scenarios/SceneQueries.h"
#include "core/scenes/SceneControllerManager.h"

namespace app::scenarios {

// The cave runs start at the north forest's east edge, a few steps from the cave's door, and wait
// for the forest to load before their scripts walk in.
inline void StartAtTheNorthForestEastEdge(Scenario& scenario) {
    scenario.Do("start at the north forest's east edge", [] {
        SceneControllerManager::Instance()->FadeAndLoadScene(SceneName::Scene5_NorthForest, {27, 12.5f, 0});
        return true;
    });
    scenario.WaitForSceneSwitch();
}

// The runs that fight in the cave start inside its door and wait for its first level to settle.
inline void StartInsideTheCave(Scenario& scenario) {
    scenario.Do("enter the cave", [] {
        SceneControllerManager::Instance()->FadeAndLoadScene(SceneName::Scene4_Dungeon, {-3, 1, 0});
        return true;
    });
    scenario.WaitForSceneSwitch();
    scenario.WaitUntil(
        "the cave is ready", [] { return GameSettled() && ActiveScene() == "Scene4_Dungeon"; }, 900);
}

}  // namespace app::scenarios
