#pragma once

#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

#include "platform/animation/AnimatorControllerParameter.h"
#include "platform/animation/RuntimeAnimatorController.h"

namespace engine {

enum class AnimatorConditionMode : int32_t { If = 1, IfNot = 2, Greater = 3, Less = 4, Equals = 6, NotEqual = 7 };

// A test of one parameter: If and IfNot on bools and triggers, the others on numbers.
struct AnimatorCondition {
    AnimatorConditionMode mode = AnimatorConditionMode::If;
    int parameterHash = 0;
    AnimatorControllerParameterType parameterType = AnimatorControllerParameterType::Bool;
    float threshold = 0;
};

// Taken when every condition holds and, with an exit time, once the state's normalised time
// reached it. Transitions are instant.
struct AnimatorStateTransition {
    int destinationState = -1;
    std::vector<AnimatorCondition> conditions;
    bool hasExitTime = false;
    float exitTime = 1;
    // For transitions from any state: whether it may restart the state it leads to.
    bool canTransitionToSelf = false;
};

// A behaviour type a state runs, with its configured fields.
struct StateBehaviourSpec {
    std::string type;
    std::shared_ptr<const nlohmann::json> fields;
};

struct AnimatorState {
    std::string name;
    int nameHash = 0;
    ClipRef motion;
    float speed = 1;
    std::vector<AnimatorStateTransition> transitions;
    std::vector<StateBehaviourSpec> behaviours;
};

struct AnimatorControllerLayer {
    std::string name;
    std::vector<AnimatorState> states;
    int defaultState = 0;
    // Tried before the current state's own transitions, in order.
    std::vector<AnimatorStateTransition> anyStateTransitions;
};

// An authored graph: its parameters and its layers of states. Stored under
// "resources/Animators/<name>":
//   {"parameters": [{"name": "isWalking", "type": "Bool", "default": false}, ...],
//    "layers": [{"name": "Base Layer", "defaultState": "IdleDown",
//                "states": [{"name": "IdleDown", "clip": "Sheet/Clip", "speed": 1,
//                            "behaviours": [{"type": "SomeBehaviour", ...its fields}]}],
//                "transitions": [{"from": "Any" | "State" | ["State", ...], "to": "State",
//                                 "conditions": [["isWalking", "If"], ["direction", "Equals", -1]],
//                                 "exitTime": 0.9, "canTransitionToSelf": false}]}]}
// Broken parts are logged and left out; the rest of the graph plays.
class AnimatorController : public RuntimeAnimatorController, public std::enable_shared_from_this<AnimatorController> {
public:
    const std::string& name() const override { return name_; }
    // Null for a graph that no shared pointer owns.
    std::shared_ptr<const AnimatorController> graph() const override { return weak_from_this().lock(); }
    ClipRef ClipInEffect(const ClipRef& graphClip) const override { return graphClip; }

    const std::vector<AnimatorControllerParameter>& parameters() const { return parameters_; }
    const std::vector<AnimatorControllerLayer>& layers() const { return layers_; }
    const AnimatorControllerParameter* FindParameter(int nameHash) const;
    // The clips of the states, each once, in state order.
    const std::vector<ClipRef>& GraphClips() const { return clips_; }

    // Builds a graph from its text; null (logged) when the text is no JSON object.
    static std::shared_ptr<AnimatorController> FromJson(const std::string& name, const std::string& text);
    // The graph "Animators/<name>", shared; read again only when its text changes. Null (logged)
    // when missing or unreadable.
    static std::shared_ptr<const AnimatorController> Load(const std::string& name);

private:
    void ReadParameters(const nlohmann::json& list);
    void ReadLayer(const nlohmann::json& entry);

    std::string name_;
    std::vector<AnimatorControllerParameter> parameters_;
    std::vector<AnimatorControllerLayer> layers_;
    std::vector<ClipRef> clips_;
};

}  // namespace engine
