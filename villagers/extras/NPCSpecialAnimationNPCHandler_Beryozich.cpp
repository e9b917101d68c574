/*
 * Adds a separately animated fishing rod to the inherited clip matching. CastLine shows the rod
 * and fires its trigger, and the mover's cleared event hides it again, so the rod's active state
 * follows the two.
 */
#include "villagers/extras/NPCSpecialAnimationNPCHandler_Beryozich.h"

#include "platform/animation/Animator.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/ConfigNode.h"
#include "platform/engine/GameObject.h"
#include "platform/render/SpriteRenderer.h"
#include "villagers/npc/NPCMovement.h"

namespace BrindleMark::NPC {

HOLLOWMERE_REGISTER_COMPONENT(NPCSpecialAnimationNPCHandler_Beryozich)

void NPCSpecialAnimationNPCHandler_Beryozich::Configure(const engine::ConfigNode& fields) {
    // The base call fills the clip list; without it no clip would match and "eventIndex" would
    // stay untouched.
    NPCDestinationAnimationHandler::Configure(fields);
    fields.Reference("fisingRod", fisingRod);
    fields.Reference("lineSpriteRenderer", lineSpriteRenderer);
}

void NPCSpecialAnimationNPCHandler_Beryozich::FindParts() {
    npcMovement = GetComponent<NPCMovement>();
    if (!npcMovement) npcMovement = GetComponentInParent<NPCMovement>();
    animator = GetComponent<engine::Animator>();
    if (!animator) animator = GetComponentInChildren<engine::Animator>();
}

void NPCSpecialAnimationNPCHandler_Beryozich::SetAnimatorVariablesOnSpecialAnimationCleared() {
    if (auto* rod = fisingRod.get()) rod->gameObject().SetActive(false);
}

void NPCSpecialAnimationNPCHandler_Beryozich::CastLine(const char* trigger) {
    if (auto* line = lineSpriteRenderer.get()) line->SetSprite(nullptr);
    // The rod may still be inactive from the last cleared animation, so it is activated before its
    // trigger is set.
    if (auto* rod = fisingRod.get()) {
        rod->gameObject().SetActive(true);
        rod->SetTrigger(trigger);
    }
}

}  // namespace BrindleMark::NPC
