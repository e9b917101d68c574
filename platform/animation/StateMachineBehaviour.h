#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class Animator;
class ConfigNode;
struct AnimatorStateInfo;

// A script that a graph's state runs. Each animator has its own instance of every behaviour
// its graph's states name, made when the graph is set and kept while it plays.
class StateMachineBehaviour {
public:
    virtual ~StateMachineBehaviour() = default;

    // Reads the fields the state gives the behaviour in the graph.
    virtual void Configure(const ConfigNode& /*fields*/) {}
    // The frame the state is entered.
    virtual void OnStateEnter(Animator& /*animator*/, const AnimatorStateInfo& /*stateInfo*/, int /*layerIndex*/) {}
    // Every frame of the state, the entering one included.
    virtual void OnStateUpdate(Animator& /*animator*/, const AnimatorStateInfo& /*stateInfo*/, int /*layerIndex*/) {}
    // The frame another state takes over.
    virtual void OnStateExit(Animator& /*animator*/, const AnimatorStateInfo& /*stateInfo*/, int /*layerIndex*/) {}
};

// Behaviour types by the names graphs give them.
class StateMachineBehaviours {
public:
    using Factory = std::function<std::unique_ptr<StateMachineBehaviour>()>;
    // False when the name is taken; the first registration stays.
    static bool Register(const std::string& typeName, Factory factory);
    // Null for an unknown name.
    static std::unique_ptr<StateMachineBehaviour> Create(const std::string& typeName);
    static bool Has(const std::string& typeName);
    static std::vector<std::string> Names();
};

#define HOLLOWMERE_REGISTER_STATE_BEHAVIOUR(Type)                                                          \
    namespace {                                                                                            \
    const bool registeredBehaviour_##Type = ::engine::StateMachineBehaviours::Register(                    \
        #Type, [] { return std::unique_ptr<::engine::StateMachineBehaviour>(std::make_unique<Type>()); }); \
    }

}  // namespace engine
