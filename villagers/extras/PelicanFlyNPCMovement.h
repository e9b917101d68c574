#pragma once

#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "villagers/npc/NPCScheduleEvent.h"

namespace engine {
class Animator;
}

namespace BrindleMark::NPC {

class NPCMovement;
class NPCSchedule;

// The pelican flies during its listed schedule events: the path to such an event ignores
// obstacles, and each of its cell moves shows "isRunning" instead of "isWalking".
// Content: {"type": "PelicanFlyNPCMovement", "nPCScheduleEventsWhenPelicanFlies": [{...event...}]}
class PelicanFlyNPCMovement : public engine::Component {
public:
    std::vector<NPCScheduleEvent> nPCScheduleEventsWhenPelicanFlies;
    engine::Ref<NPCMovement> nPCMovement;
    engine::Ref<NPCSchedule> nPCschedule;
    engine::Ref<engine::Animator> animator;

    void Configure(const engine::ConfigNode& fields) override;
    void Awake() override;
    void OnDestroy() override;

    void NPCschedule_OnNPCScheduleEventStartBuildingPath(const NPCScheduleEvent& event);
    void UpdateFlying();

private:
    bool Flies(const NPCScheduleEvent* event) const;

    bool subscribed = false;
};

}  // namespace BrindleMark::NPC
