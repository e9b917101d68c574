#pragma once

#include <string>
#include <vector>

#include "core/utils/Singleton.h"
#include "platform/engine/Object.h"
#include "platform/engine/Routine.h"

namespace BrindleMark::Water {

// Spawns the fish of the scene's water areas after each load (in the cave once its level is
// generated) and destroys them before the scene unloads.
class WaterLifeManager : public Utils::Singleton<WaterLifeManager> {
public:
    void OnEnable() override;
    void OnDisable() override;

    void StartSpawning(const std::string& sceneName);
    void StartSpawning();
    void StopSpawning();
    void InitSpawn();

    const std::vector<engine::Ref<engine::GameObject>>& WaterGOs() const { return waterGOs; }

private:
    engine::Routine InitSpawnCr();

    std::vector<engine::Ref<engine::GameObject>> waterGOs;
    bool listening_ = false;
};

}  // namespace BrindleMark::Water
