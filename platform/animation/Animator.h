#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/animation/AnimatorStateInfo.h"
#include "platform/animation/RuntimeAnimatorController.h"
#include "platform/animation/StateMachineBehaviour.h"
#include "platform/engine/Component.h"

namespace engine {

class AnimatorController;
struct AnimatorStateTransition;

// Plays a controller's graph on its object: parameters by name or hash, one current state per
// layer, the clips in effect for the states, the clips' events and the states' behaviours.
// Without a controller it only keeps its parameters and the triggers set, in order.
//
// Every frame, per layer: the first transition that holds is taken (those from any state
// first), consuming the triggers its conditions test; then the state's clip time advances by the
// scaled frame time, its events in that span are sent to the object's AnimationEventReceivers,
// and its behaviours get their update. A trigger stays set until a transition consumes it or it
// is reset.
class Animator : public Component {
public:
    // 32-bit FNV-1a of the name's bytes: stable across runs, as the game's constants expect.
    static int StringToHash(std::string_view name);

    // "controller" (a graph under "Animators/"), "logStateChanges" (each new state of the first
    // layer is logged as "Animator <object>: <state>").
    void Configure(const ConfigNode& fields) override;
    void Update() override;

    void SetTrigger(int id);
    void SetTrigger(std::string_view name) { SetTrigger(StringToHash(name)); }
    void ResetTrigger(int id);
    void ResetTrigger(std::string_view name) { ResetTrigger(StringToHash(name)); }
    // Whether the trigger is set and not yet consumed or reset.
    bool IsTriggerSet(int id) const;
    bool IsTriggerSet(std::string_view name) const { return IsTriggerSet(StringToHash(name)); }
    // Every trigger set, first to last (kept to the latest kMaxHistory).
    const std::vector<int>& triggerHistory() const { return history_; }
    void ClearTriggerHistory() { history_.clear(); }

    void SetBool(int id, bool value) { bools_[id] = value; }
    void SetBool(std::string_view name, bool value) { SetBool(StringToHash(name), value); }
    bool GetBool(int id) const;
    bool GetBool(std::string_view name) const { return GetBool(StringToHash(name)); }
    void SetFloat(int id, float value) { floats_[id] = value; }
    void SetFloat(std::string_view name, float value) { SetFloat(StringToHash(name), value); }
    float GetFloat(int id) const;
    float GetFloat(std::string_view name) const { return GetFloat(StringToHash(name)); }
    void SetInteger(int id, int value) { ints_[id] = value; }
    void SetInteger(std::string_view name, int value) { SetInteger(StringToHash(name), value); }
    int GetInteger(int id) const;
    int GetInteger(std::string_view name) const { return GetInteger(StringToHash(name)); }

    const std::shared_ptr<const RuntimeAnimatorController>& runtimeAnimatorController() const { return controller_; }
    // Another controller of the same graph swaps the clips and keeps every layer where it stands;
    // another graph starts each layer over in its default state. The graph's parameters that
    // have no value yet take their defaults; values already set are kept.
    void SetRuntimeAnimatorController(std::shared_ptr<const RuntimeAnimatorController> controller);

    int layerCount() const { return static_cast<int>(layers_.size()); }
    // An empty record for a layer the graph lacks.
    AnimatorStateInfo GetCurrentAnimatorStateInfo(int layerIndex) const;
    // The clip the layer's state plays, when it has one.
    std::vector<AnimatorClipInfo> GetCurrentAnimatorClipInfo(int layerIndex) const;
    // Enters the named state of the layer now, at a normalised time; false (logged) for a state
    // the layer lacks.
    bool Play(std::string_view stateName, int layerIndex = 0, float normalizedTime = 0);

    // The first behaviour of that type among the states' behaviours.
    template <class T>
    T* GetBehaviour() const {
        for (const LayerRun& layer : layers_)
            for (const auto& list : layer.behaviours)
                for (const auto& b : list)
                    if (auto* t = dynamic_cast<T*>(b.get())) return t;
        return nullptr;
    }

    static constexpr size_t kMaxHistory = 256;

private:
    struct LayerRun {
        int state = -1;
        float time = 0;  // seconds of the clip played, speed included
        bool entered = false;
        bool freshEntry = false;  // entered since the clip last advanced
        std::vector<std::vector<std::unique_ptr<StateMachineBehaviour>>> behaviours;  // per state
    };

    std::string Where() const;
    const AnimatorController* Graph() const;
    ClipRef ClipOf(int layerIndex, int state) const;
    bool Holds(const AnimatorStateTransition& transition, float normalizedTime) const;
    void Consume(const AnimatorStateTransition& transition);
    void Enter(int layerIndex, int state, float time);
    void StepLayer(int layerIndex, float deltaTime);
    void FireEvents(const AnimationClip& clip, float from, float to, bool fromStart);
    void SendEvent(const AnimationClip& clip, const AnimationEvent& animationEvent);
    void BuildLayers();

    std::map<int, bool> bools_;
    std::map<int, float> floats_;
    std::map<int, int> ints_;
    std::map<int, bool> triggers_;
    std::vector<int> history_;
    std::shared_ptr<const RuntimeAnimatorController> controller_;
    // The graph the layers play: the controller's, except while a new one waits for the frame's end.
    std::shared_ptr<const AnimatorController> graph_;
    std::vector<LayerRun> layers_;
    bool stepping_ = false;
    bool graphPending_ = false;
    bool logStateChanges_ = false;
    std::set<std::string> unreceivedEvents_;
};

}  // namespace engine
