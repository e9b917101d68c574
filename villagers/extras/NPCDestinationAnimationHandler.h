#pragma once

#include <string>
#include <vector>

#include "platform/animation/AnimationClip.h"
#include "platform/engine/Component.h"
#include "platform/engine/Object.h"

namespace engine {
class Animator;
}

namespace BrindleMark::NPC {

class NPCMovement;

// Base of the per-villager handlers that tell the villager's animator which destination
// animation to play: when the mover is about to trigger one of the handler's clips, the
// animator integer "eventIndex" becomes that clip's index; any other clip changes nothing.
// Each handler names its clips as content fields ("clip name": "Sheet/Clip").
class NPCDestinationAnimationHandler : public engine::Component {
public:
    engine::Ref<NPCMovement> npcMovement;
    engine::Ref<engine::Animator> animator;
    // The handler's clips in index order.
    std::vector<engine::ClipRef> clips;

    void Configure(const engine::ConfigNode& fields) override;
    void Awake() override;
    void OnDestroy() override;

    void SetAnimatorVariablesForSpecialAnimation(const engine::ClipRef& clip);
    virtual void SetAnimatorVariablesOnSpecialAnimationCleared() {}

protected:
    // The content field names of the clips, in index order.
    virtual std::vector<std::string> ClipNames() const = 0;
    // Where the mover and the animator are looked for.
    virtual void FindParts();

private:
    bool subscribed = false;
};

}  // namespace BrindleMark::NPC
