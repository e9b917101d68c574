#pragma once

#include "platform/engine/Object.h"
#include "villagers/extras/NPCDestinationAnimationHandler.h"

namespace engine {
class SpriteRenderer;
}

namespace BrindleMark::NPC {

// Beryozich fishes and sits: "eventIndex" 0 fishDown, 1 fishRight, 2 sitLeft. His rod is an
// object of its own, hidden once the animation is cleared and shown by the casting events of
// the fishing clips. The handler may sit on a child of the villager: the mover is looked for
// up the parents, the animator down the children.
// Content: {"type": "NPCSpecialAnimationNPCHandler_Beryozich", "fishDown": "<clip>",
//   "fishRight": "<clip>", "sitLeft": "<clip>", "fisingRod": "<path>", "lineSpriteRenderer": "<path>"}
class NPCSpecialAnimationNPCHandler_Beryozich : public NPCDestinationAnimationHandler {
public:
    // Spelled as the content has it.
    engine::Ref<engine::Animator> fisingRod;
    engine::Ref<engine::SpriteRenderer> lineSpriteRenderer;

    void Configure(const engine::ConfigNode& fields) override;
    void SetAnimatorVariablesOnSpecialAnimationCleared() override;
    void CastDownLine() { CastLine("castDown"); }
    void CastRightLine() { CastLine("castRight"); }

protected:
    std::vector<std::string> ClipNames() const override { return {"fishDown", "fishRight", "sitLeft"}; }
    void FindParts() override;

private:
    void CastLine(const char* trigger);
};

}  // namespace BrindleMark::NPC
