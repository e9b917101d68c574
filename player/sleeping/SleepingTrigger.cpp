/*
 * Filters physics contacts down to the player and passes them to the bed's group under this part's
 * id. Init has to run first, since contacts are dropped while no group is set.
 */
#include "player/sleeping/SleepingTrigger.h"

#include <string>

#include "core/constants/Tags.h"
#include "platform/engine/Content.h"
#include "platform/physics/Collider2D.h"
#include "player/sleeping/SleepingBehavior.h"
#include "player/sleeping/SleepingGroupTrigger.h"

namespace BrindleMark {

void SleepingTrigger::Init(SleepingGroupTrigger* group, int id) {
    groupTrigger_ = group;
    id_ = id;
}

void SleepingTrigger::OnTriggerEnter2D(engine::Collider2D& other) {
    if (!groupTrigger_ || !other.CompareTag(std::string(Tags::Player))) return;
    // The lookup may find no SleepingBehavior; the group checks for null and logs it.
    groupTrigger_->NotifyTriggerEnter(id_, other.GetComponent<SleepingBehavior>());
}

void SleepingTrigger::OnTriggerExit2D(engine::Collider2D& other) {
    if (!groupTrigger_ || !other.CompareTag(std::string(Tags::Player))) return;
    groupTrigger_->NotifyTriggerExit(id_);
}

HOLLOWMERE_REGISTER_COMPONENT(SleepingTrigger)

}  // namespace BrindleMark
