#pragma once

#include "app/Scenario.h"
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

}  // namespace app::scenarios
