#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/dungeongen/DungeonGenerationGate.h"
#include "platform/dungeongen/DungeonLayoutGenerator.h"
#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/engine/Object.h"

namespace BrindleMark::Dungeon {

class MergeDungeonTilemaps;
class SpawnResourcesTilemap;

// The dungeon scene's level generator: a scene holding one is a dungeon scene. It picks the flow
// of a level index, runs a generation to its end, empties the level and finds the exit room.
class Generator : public engine::Component, public engine::DungeonGenerationGate {
public:
    // "dungeonFlows": flow names by level index; "runtimeDungeon", "spawnResources", "mergeDungeon",
    // "grid": object paths; "debug" (false), "showStats" (true).
    void Configure(const engine::ConfigNode& fields) override;
    void Awake() override;
    void OnDestroy() override;

    // Prepares the merge and the spawner, sets the level's flow and generates. An index without a
    // flow is logged and generates nothing.
    void GenerateInternal(int32_t dungeonLevel);
    void GenerateNew(int32_t dungeonLevel);
    void Restore(int32_t dungeonLevel);
    void SetSeed(int32_t seed);
    int32_t GetSeed() const;
    // Every tilemap under the level grid is emptied.
    void ClearLevel();
    // The deepest main-path room's position, the first in layout order among equals; zero when
    // there is no layout.
    engine::Vector3 GetCenterOfExitRoom() const;
    void OnGenerationStatusChanged(engine::DungeonLayoutGenerator& generator, engine::GenerationStatus status);

    // No props while the dungeon manager rebuilds a recorded level.
    bool MayPlaceProps() const override;

    int32_t LevelCount() const { return static_cast<int32_t>(dungeonFlows.size()); }
    const std::string& InfoText() const { return infoText; }

    std::function<void(std::string&)> GetAdditionalText;
    bool debug = false;
    bool showStats = true;
    std::vector<std::string> dungeonFlows;
    engine::Ref<engine::DungeonLayoutGenerator> runtimeDungeon;
    engine::Ref<SpawnResourcesTilemap> spawnResources;
    engine::Ref<MergeDungeonTilemaps> mergeDungeon;
    engine::Ref<engine::GameObject> grid;

private:
    void Subscribe();

    std::string infoText;
    int subscription_ = 0;
    bool subscribed_ = false;
};

}  // namespace BrindleMark::Dungeon
