/*
 * Gives each test a fresh character and direct pointers to its clip swapper and its two animators.
 * SetUp stops before the first tick, so a test decides itself whether to act before or after the
 * components start. State and Clip report what an animator is playing at that moment.
 */
#pragma once

#include <string>

#include "platform/animation/Animator.h"
#include "platform/engine/Content.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectBuilder.h"
#include "player/animation/AnimationOverrides.h"
#include "support/EngineFixture.h"
#include "support/TestPaths.h"

namespace animationtest {

// The game's character, as content places it on the player: the clip swapper with the body and
// tool animators under it, on the game's own graphs, clips and registrations.
class CharacterTest : public testsupport::EngineTest {
protected:
    // The order matters: the content root and the template have to be in place before Instantiate
    // uses them, and the pointers can only be looked up afterwards.
    void SetUp() override {
        EngineTest::SetUp();
        engine::Content::SetRoot(testsupport::ContentDir());
        // Both children carry a movement control, so a single movement event drives body and tool
        // alike.
        engine::Content::RegisterTemplate("TestCharacter", R"({"name": "Character", "components": [
            {"type": "AnimationOverrides", "soAnimationTypeArray": ["BaseNone", "BaseCarry", "ToolNone", "ToolAxe",
                                                                    "ToolHoe"]}],
            "children": [
              {"name": "Base", "components": [{"type": "Animator", "controller": "Base"},
                                              {"type": "MovementAnimationParameterControl"}]},
              {"name": "Tool", "components": [{"type": "Animator", "controller": "Tool"},
                                              {"type": "MovementAnimationParameterControl"}]}]})");
        character = engine::Instantiate("TestCharacter");
        overrides = character->GetComponent<AnimationOverrides>();
        base = character->FindChild("Base")->GetComponent<engine::Animator>();
        tool = character->FindChild("Tool")->GetComponent<engine::Animator>();
    }

    static std::string State(const engine::Animator& animator) { return animator.GetCurrentAnimatorStateInfo(0).name; }
    // Gives the first clip playing on layer 0, with overrides applied, or an empty string when
    // none is playing.
    static std::string Clip(const engine::Animator& animator) {
        const auto clips = animator.GetCurrentAnimatorClipInfo(0);
        return clips.empty() ? "" : clips.front().clip->name();
    }

    // Null until SetUp has run; they point into the instantiated object and are not deleted here.
    engine::GameObject* character = nullptr;
    AnimationOverrides* overrides = nullptr;
    engine::Animator* base = nullptr;
    engine::Animator* tool = nullptr;
};

}  // namespace animationtest
