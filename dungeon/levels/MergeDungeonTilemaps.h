#pragma once

#include "platform/dungeongen/DungeonLayoutGenerator.h"
#include "platform/engine/Component.h"
#include "platform/engine/Object.h"

namespace BrindleMark::Dungeon {

// Flattens a generated level: every room's tilemaps go into the level grid's tilemap of the same
// name, then the level is announced on the hub (OnDungeonGenerationFinished).
class MergeDungeonTilemaps : public engine::Component {
public:
    // "dungeonGenerator" and "mainGrid": object paths.
    void Configure(const engine::ConfigNode& fields) override;
    void OnDestroy() override;

    // Subscribes to the generator once.
    void Init();
    void OnGenerationStatusChanged(engine::DungeonLayoutGenerator& generator, engine::GenerationStatus status);
    // Rooms' tiles and cell transforms at their rounded positions (halves to even); a later room
    // wins a cell, an empty cell erases nothing; the room tilemaps are then destroyed.
    void MergeTilesByName();

    engine::Ref<engine::DungeonLayoutGenerator> dungeonGenerator;
    engine::Ref<engine::GameObject> mainGrid;

private:
    bool initialised = false;
    int subscription_ = 0;
};

}  // namespace BrindleMark::Dungeon
