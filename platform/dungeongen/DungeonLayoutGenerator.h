#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/dungeongen/DungeonFlow.h"
#include "platform/dungeongen/DungeonLayout.h"
#include "platform/engine/Component.h"
#include "platform/engine/Object.h"

namespace engine {

class DungeonGenerationGate;

enum class GenerationStatus { NotStarted, Generating, Complete, Failed };

struct GenerationStats {
    int32_t seed = 0;
    double preProcessingMs = 0, mainPathMs = 0, branchPathMs = 0, postProcessingMs = 0;
    int mainPathRooms = 0, branchPathRooms = 0, retryCount = 0;
    double TotalMs() const { return preProcessingMs + mainPathMs + branchPathMs + postProcessingMs; }
    int TotalRooms() const { return mainPathRooms + branchPathRooms; }
};

// A room of the present layout: its live object (a grid with tilemaps, under the generator's
// object) and where the layout put it.
struct GeneratedRoom {
    Ref<GameObject> object;
    PlannedRoom placement;
    Vector3 position;
};

// Builds a level of room templates from a flow and a seed. The layout and the props' picks depend
// on the flow and the seed alone; only the props' chance of spawning draws the engine's global
// value. A generation runs to its end inside Generate.
class DungeonLayoutGenerator : public Component {
public:
    using StatusHandler = std::function<void(DungeonLayoutGenerator&, GenerationStatus)>;

    // "seed", "flow" (a name under "Data/Levels/").
    void Configure(const ConfigNode& fields) override;
    void OnDestroy() override;

    int32_t seed = 0;
    void SetFlow(std::string name) { flowName_ = std::move(name); }
    const std::string& FlowName() const { return flowName_; }
    void SetGate(DungeonGenerationGate* gate) { gate_ = gate; }

    // Removes the present layout and builds the flow's level from the seed. False (logged, status
    // Failed) when the flow does not load.
    bool Generate();
    // Removes the present layout's rooms that are still there.
    void Clear();

    const std::vector<GeneratedRoom>& Rooms() const { return rooms_; }
    const DungeonLayout& Layout() const { return layout_; }
    const GenerationStats& Stats() const { return stats_; }
    GenerationStatus Status() const { return status_; }

    // Handlers hear every status change in the order they subscribed.
    int SubscribeStatus(StatusHandler handler);
    void UnsubscribeStatus(int id);

private:
    void SetStatus(GenerationStatus status);
    const DungeonFlow* FlowFor(const std::string& name);

    std::string flowName_;
    DungeonGenerationGate* gate_ = nullptr;
    std::vector<GeneratedRoom> rooms_;
    DungeonLayout layout_;
    GenerationStats stats_;
    GenerationStatus status_ = GenerationStatus::NotStarted;
    std::vector<std::pair<int, StatusHandler>> handlers_;
    int nextHandler_ = 1;
    std::optional<DungeonFlow> flow_;
    uint64_t flowVersion_ = 0;
};

}  // namespace engine
