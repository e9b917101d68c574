#include "platform/dungeongen/DungeonLayoutGenerator.h"

#include <algorithm>
#include <chrono>

#include "platform/dungeongen/DungeonGenerationGate.h"
#include "platform/dungeongen/RandomPrefabProp.h"
#include "platform/engine/Content.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"

namespace engine {

HOLLOWMERE_REGISTER_COMPONENT(DungeonLayoutGenerator)

namespace {

// The props draw from their own stream, so whether they are placed never moves a room.
constexpr int32_t kPropStreamSalt = 0x2545F491;

using Clock = std::chrono::steady_clock;

double MsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

}  // namespace

void DungeonLayoutGenerator::Configure(const ConfigNode& fields) {
    seed = fields.Int("seed", 0);
    flowName_ = fields.String("flow");
}

void DungeonLayoutGenerator::OnDestroy() {
    handlers_.clear();
}

int DungeonLayoutGenerator::SubscribeStatus(StatusHandler handler) {
    const int id = nextHandler_++;
    handlers_.emplace_back(id, std::move(handler));
    return id;
}

void DungeonLayoutGenerator::UnsubscribeStatus(int id) {
    std::erase_if(handlers_, [id](const auto& entry) { return entry.first == id; });
}

void DungeonLayoutGenerator::SetStatus(GenerationStatus status) {
    status_ = status;
    // A handler may subscribe or leave while hearing this; the change applies from the next status.
    const auto handlers = handlers_;
    for (const auto& [id, handler] : handlers) handler(*this, status);
}

const DungeonFlow* DungeonLayoutGenerator::FlowFor(const std::string& name) {
    if (!flow_ || flow_->name != name || flowVersion_ != Content::Version()) {
        flow_ = DungeonFlow::Load(name);
        flowVersion_ = Content::Version();
    }
    return flow_ ? &*flow_ : nullptr;
}

void DungeonLayoutGenerator::Clear() {
    for (const GeneratedRoom& room : rooms_)
        if (room.object) DestroyImmediate(room.object.get());
    rooms_.clear();
    layout_ = {};
}

bool DungeonLayoutGenerator::Generate() {
    const Clock::time_point pre = Clock::now();
    Clear();
    stats_ = {};
    stats_.seed = seed;
    SetStatus(GenerationStatus::Generating);
    const DungeonFlow* flow = FlowFor(flowName_);
    if (!flow) {
        Log::Error("DungeonLayoutGenerator '" + gameObject().name() + "': no level is made without a flow");
        SetStatus(GenerationStatus::Failed);
        return false;
    }
    stats_.preProcessingMs = MsSince(pre);

    DungeonLayoutPlanner planner(*flow, seed);
    Clock::time_point phase = Clock::now();
    planner.PlanMainPath(layout_);
    stats_.mainPathMs = MsSince(phase);
    phase = Clock::now();
    planner.PlanBranches(layout_);
    stats_.branchPathMs = MsSince(phase);
    if (!layout_.complete)
        Log::Warning("DungeonLayoutGenerator: flow " + flowName_ + " found no whole main path for seed " +
                     std::to_string(seed) + "; the level is shorter");

    phase = Clock::now();
    const bool placeProps = !gate_ || gate_->MayPlaceProps();
    SeededRandom propStream(seed ^ kPropStreamSalt);
    for (const PlannedRoom& placement : layout_.rooms) {
        const Vector3 position{static_cast<float>(placement.cell.x), static_cast<float>(placement.cell.y), 0};
        GameObject* object = Instantiate(placement.templateName, position, &gameObject(), placement.templateName);
        if (!object) {
            Log::Error("DungeonLayoutGenerator: no room template " + placement.templateName);
            continue;
        }
        rooms_.push_back({Ref<GameObject>(object), placement, position});
        if (!placeProps) continue;
        for (RandomPrefabProp* prop : object->GetComponentsInChildren<RandomPrefabProp>())
            prop->Place(placement, propStream);
    }
    stats_.postProcessingMs = MsSince(phase);
    stats_.mainPathRooms = layout_.mainPathRooms;
    stats_.branchPathRooms = layout_.branchRooms;
    stats_.retryCount = layout_.retryCount;
    SetStatus(GenerationStatus::Complete);
    return true;
}

}  // namespace engine
