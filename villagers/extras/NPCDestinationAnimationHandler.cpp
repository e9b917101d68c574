/*
 * Ties the villager's animator to its mover: Awake finds both parts and subscribes to the mover's
 * ready and cleared events, and OnDestroy undoes this. The clips loaded by Configure serve as a
 * lookup table in which the position is the value sent to the animator. Subclasses supply the
 * names and may override the part lookup and the cleared reaction.
 */
#include "villagers/extras/NPCDestinationAnimationHandler.h"

#include "platform/animation/Animator.h"
#include "platform/engine/ConfigNode.h"
#include "villagers/npc/NPCMovement.h"

namespace BrindleMark::NPC {

void NPCDestinationAnimationHandler::Configure(const engine::ConfigNode& fields) {
    clips.clear();
    // An entry is added for each name whatever Find returns, so the third name stays at 2 even if
    // the second finds no clip.
    for (const std::string& name : ClipNames()) clips.push_back(engine::AnimationClips::Find(fields.String(name)));
}

void NPCDestinationAnimationHandler::FindParts() {
    npcMovement = GetComponent<NPCMovement>();
    animator = GetComponent<engine::Animator>();
}

void NPCDestinationAnimationHandler::Awake() {
    FindParts();
    NPCMovement* movement = npcMovement.get();
    if (!movement) return;
    movement->SpecialAnimationReadyToBeApplied.Subscribe(
        this, &NPCDestinationAnimationHandler::SetAnimatorVariablesForSpecialAnimation);
    movement->SpecialAnimationCleared.Subscribe(
        this, &NPCDestinationAnimationHandler::SetAnimatorVariablesOnSpecialAnimationCleared);
    subscribed = true;
}

void NPCDestinationAnimationHandler::OnDestroy() {
    NPCMovement* movement = npcMovement.get();
    if (!subscribed || !movement) return;
    movement->SpecialAnimationReadyToBeApplied.Unsubscribe(
        this, &NPCDestinationAnimationHandler::SetAnimatorVariablesForSpecialAnimation);
    movement->SpecialAnimationCleared.Unsubscribe(
        this, &NPCDestinationAnimationHandler::SetAnimatorVariablesOnSpecialAnimationCleared);
    subscribed = false;
}

void NPCDestinationAnimationHandler::SetAnimatorVariablesForSpecialAnimation(const engine::ClipRef& clip) {
    // An empty clip is turned away first, or it could equal an empty entry in the list.
    if (!clip || !animator) return;
    for (size_t i = 0; i < clips.size(); ++i)
        if (clips[i] == clip) {
            animator->SetInteger("eventIndex", static_cast<int>(i));
            return;
        }
}

}  // namespace BrindleMark::NPC
