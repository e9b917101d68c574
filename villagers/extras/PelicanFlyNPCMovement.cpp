/*
 * Reacts to two events of the villager's own components. When the schedule starts building a path,
 * the obstacle flag is set from the listed events; when the mover has set its animation variables,
 * walking is swapped for running if the current event is listed. Flies decides both, so path and
 * animation agree on which events count.
 */
#include "villagers/extras/PelicanFlyNPCMovement.h"

#include "platform/animation/Animator.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/ConfigNode.h"
#include "platform/engine/GameObject.h"
#include "villagers/npc/NPCMovement.h"
#include "villagers/npc/NPCSchedule.h"

namespace BrindleMark::NPC {

HOLLOWMERE_REGISTER_COMPONENT(PelicanFlyNPCMovement)

void PelicanFlyNPCMovement::Configure(const engine::ConfigNode& fields) {
    nPCScheduleEventsWhenPelicanFlies.clear();
    const std::string where = "PelicanFlyNPCMovement on " + gameObject().name();
    for (const engine::ConfigNode& node : fields.List("nPCScheduleEventsWhenPelicanFlies"))
        if (auto event = NPCScheduleEvent::Read(node, where)) nPCScheduleEventsWhenPelicanFlies.push_back(*event);
}

void PelicanFlyNPCMovement::Awake() {
    nPCMovement = GetComponent<NPCMovement>();
    nPCschedule = GetComponent<NPCSchedule>();
    animator = GetComponent<engine::Animator>();
    // Either component may be absent, in which case its subscription is skipped; OnDestroy repeats
    // the tests.
    if (auto* movement = nPCMovement.get())
        movement->OnAnimationVariablesSet.Subscribe(this, &PelicanFlyNPCMovement::UpdateFlying);
    if (auto* schedule = nPCschedule.get())
        schedule->OnNPCScheduleEventStartBuildingPath.Subscribe(
            this, &PelicanFlyNPCMovement::NPCschedule_OnNPCScheduleEventStartBuildingPath);
    subscribed = true;
}

void PelicanFlyNPCMovement::OnDestroy() {
    if (!subscribed) return;
    if (auto* movement = nPCMovement.get())
        movement->OnAnimationVariablesSet.Unsubscribe(this, &PelicanFlyNPCMovement::UpdateFlying);
    if (auto* schedule = nPCschedule.get())
        schedule->OnNPCScheduleEventStartBuildingPath.Unsubscribe(
            this, &PelicanFlyNPCMovement::NPCschedule_OnNPCScheduleEventStartBuildingPath);
    subscribed = false;
}

// Compares by SameAs rather than by address, since the listed events are separate objects read
// from content; no event means no flight.
bool PelicanFlyNPCMovement::Flies(const NPCScheduleEvent* event) const {
    if (!event) return false;
    for (const NPCScheduleEvent& listed : nPCScheduleEventsWhenPelicanFlies)
        if (listed.SameAs(event)) return true;
    return false;
}

void PelicanFlyNPCMovement::NPCschedule_OnNPCScheduleEventStartBuildingPath(const NPCScheduleEvent& event) {
    // Written for unlisted events too, with false, so a flight's setting does not carry over to
    // the next walk.
    if (auto* schedule = nPCschedule.get()) schedule->SetIgnoreObstacles(Flies(&event));
}

void PelicanFlyNPCMovement::UpdateFlying() {
    const NPCMovement* movement = nPCMovement.get();
    engine::Animator* body = animator.get();
    if (!movement || !body || !Flies(movement->NpcCurrentScheduleEvent().get())) return;
    // With "isWalking" unset there is no walk to replace, so "isRunning" is left alone.
    if (!body->GetBool("isWalking")) return;
    body->SetBool("isWalking", false);
    body->SetBool("isRunning", true);
}

}  // namespace BrindleMark::NPC
