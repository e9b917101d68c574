#pragma once

#include <string>
#include <vector>

#include "platform/animation/AnimationClip.h"
#include "platform/animation/AnimationEventReceiver.h"
#include "platform/animation/Animator.h"
#include "platform/animation/AnimatorController.h"
#include "platform/animation/StateMachineBehaviour.h"
#include "platform/engine/ConfigNode.h"
#include "support/EngineFixture.h"

namespace animationtest {

// Writes down every clip event its object's animator sends.
class EventLog : public engine::Component, public engine::AnimationEventReceiver {
public:
    bool OnAnimationEvent(const engine::AnimationEvent& e) override {
        if (e.functionName == "Ignored") return false;
        calls.push_back(e.functionName);
        return true;
    }
    std::vector<std::string> calls;
};

// Writes down what a state tells its behaviours, into one list shared by every instance.
class Tally : public engine::StateMachineBehaviour {
public:
    static inline std::vector<std::string> told;
    void Configure(const engine::ConfigNode& fields) override { label = fields.String("label", "?"); }
    void OnStateEnter(engine::Animator&, const engine::AnimatorStateInfo& info, int) override {
        told.push_back(label + " enter " + info.name);
    }
    void OnStateUpdate(engine::Animator&, const engine::AnimatorStateInfo& info, int) override {
        told.push_back(label + " update " + info.name);
    }
    void OnStateExit(engine::Animator&, const engine::AnimatorStateInfo& info, int) override {
        told.push_back(label + " exit " + info.name);
    }
    std::string label;
};

// A hero that idles, walks while "isWalking" holds and chops once on "chop".
class AnimationTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Tally::told.clear();
        engine::Content::RegisterResource("Animations/Hero", R"({"clips": [
            {"name": "Idle", "length": 1, "loop": true},
            {"name": "Walk", "length": 0.4, "loop": true,
             "events": [{"time": 0.3, "function": "Step"}, {"time": 0.1, "function": "Step"}]},
            {"name": "Chop", "length": 0.5,
             "events": [{"time": 0.5, "function": "Done"}, {"time": 0.25, "function": "Hit"},
                        {"time": 0.3, "function": "Ignored"}]},
            {"name": "AxeChop", "length": 0.5},
            {"name": "HoeChop", "length": 0.5}]})");
        engine::Content::RegisterResource("Animators/Hero", R"({
            "parameters": [{"name": "isWalking", "type": "Bool"}, {"name": "direction", "type": "Int", "default": -1},
                           {"name": "chop", "type": "Trigger"}, {"name": "speed", "type": "Float", "default": 0.5}],
            "layers": [{"name": "Body", "defaultState": "Idle",
                "states": [{"name": "Idle", "clip": "Hero/Idle"}, {"name": "Walk", "clip": "Hero/Walk"},
                           {"name": "Chop", "clip": "Hero/Chop", "behaviours": [{"type": "Tally", "label": "t"}]}],
                "transitions": [{"from": "Idle", "to": "Walk", "conditions": [["isWalking", "If"]]},
                                {"from": "Walk", "to": "Idle", "conditions": [["isWalking", "IfNot"]]},
                                {"from": "Any", "to": "Chop", "conditions": [["chop", "If"]]},
                                {"from": "Chop", "to": "Idle", "exitTime": 1}]}]})");
    }

    engine::Animator* MakeHero(const std::string& name = "Hero") {
        engine::GameObject* object = engine::GameObject::Create(name);
        log = object->AddComponent<EventLog>();
        engine::Animator* animator = object->AddComponent<engine::Animator>();
        animator->SetRuntimeAnimatorController(engine::AnimatorController::Load("Hero"));
        return animator;
    }

    static std::string State(const engine::Animator& animator) { return animator.GetCurrentAnimatorStateInfo(0).name; }
    static std::string Clip(const engine::Animator& animator) {
        const auto clips = animator.GetCurrentAnimatorClipInfo(0);
        return clips.empty() ? "" : clips.front().clip->name();
    }

    EventLog* log = nullptr;
};

}  // namespace animationtest
