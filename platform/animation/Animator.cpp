/*
 * Runs one state machine per layer of the controller's graph. Update walks the layers in index
 * order, and StepLayer does the work for each: it picks a transition with Holds, spends its
 * triggers with Consume, switches state with Enter, then advances the clip clock and lets
 * FireEvents send what came due. Behaviours and event receivers run in the middle of this and may
 * call back into the animator, so the clock and flags are written before they are called. The
 * stepping_ flag holds back a change of graph until all layers are done. The parameter maps are
 * shared by all layers.
 */
#include "platform/animation/Animator.h"

#include <cmath>
#include <cstdint>
#include <nlohmann/json.hpp>

#include "platform/animation/AnimationEventReceiver.h"
#include "platform/animation/AnimatorController.h"
#include "platform/engine/Content.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Time.h"

namespace engine {

HOLLOWMERE_REGISTER_COMPONENT(Animator)

namespace {

// A clip far shorter than a frame would otherwise send its events thousands of times a frame.
constexpr int kMaxLoopsPerFrame = 8;

// Uses find rather than operator[], so reading an unset parameter adds no entry. That matters
// because SetRuntimeAnimatorController gives defaults only to ids that have no entry yet.
template <class M, class V>
V Lookup(const M& map, int id, V fallback) {
    const auto it = map.find(id);
    return it == map.end() ? fallback : it->second;
}

// The result is not wrapped for looping clips: 1.5 s into a 0.6 s clip gives 2.5. Without a clip,
// or with one of zero length, it is 1, so an exit time of up to 1 is met at once.
float NormalizedTime(float time, const AnimationClip* clip) {
    return clip && clip->length() > 0 ? time / clip->length() : 1.0f;
}

}  // namespace

// The cast to unsigned char keeps bytes above 127 from being sign-extended, which would change the
// hash. The arithmetic is unsigned, so overflow wraps around by definition.
int Animator::StringToHash(std::string_view name) {
    std::uint32_t hash = 2166136261u;
    for (const char c : name) {
        hash ^= static_cast<unsigned char>(c);
        hash *= 16777619u;
    }
    return static_cast<int>(hash);
}

void Animator::Configure(const ConfigNode& fields) {
    logStateChanges_ = fields.Bool("logStateChanges", false);
    const std::string graphName = fields.String("controller");
    if (graphName.empty()) return;
    auto graph = AnimatorController::Load(graphName);
    if (graph) SetRuntimeAnimatorController(std::move(graph));
}

std::string Animator::Where() const {
    return "Animator " + gameObject().name();
}

// A trigger set twice before being consumed is still one set trigger, but it appears twice in the
// history. At 256 entries the oldest makes room for the new one.
void Animator::SetTrigger(int id) {
    triggers_[id] = true;
    if (history_.size() == kMaxHistory) history_.erase(history_.begin());
    history_.push_back(id);
}

void Animator::ResetTrigger(int id) {
    triggers_[id] = false;
}

bool Animator::IsTriggerSet(int id) const {
    return Lookup(triggers_, id, false);
}

bool Animator::GetBool(int id) const {
    return Lookup(bools_, id, false);
}

float Animator::GetFloat(int id) const {
    return Lookup(floats_, id, 0.0f);
}

int Animator::GetInteger(int id) const {
    return Lookup(ints_, id, 0);
}

const AnimatorController* Animator::Graph() const {
    return graph_.get();
}

// The controller is replaced at once, even during a step, while graph_ and the layers may have to
// wait. Parameters are seeded with emplace, which leaves an existing entry alone, so a value set
// before the controller arrived wins over the graph's default.
void Animator::SetRuntimeAnimatorController(std::shared_ptr<const RuntimeAnimatorController> controller) {
    controller_ = std::move(controller);
    std::shared_ptr<const AnimatorController> graph = controller_ ? controller_->graph() : nullptr;
    if (graph) {
        for (const AnimatorControllerParameter& p : graph->parameters()) {
            switch (p.type) {
                case AnimatorControllerParameterType::Float:
                    floats_.emplace(p.nameHash, p.defaultFloat);
                    break;
                case AnimatorControllerParameterType::Int:
                    ints_.emplace(p.nameHash, p.defaultInt);
                    break;
                case AnimatorControllerParameterType::Bool:
                    bools_.emplace(p.nameHash, p.defaultBool);
                    break;
                case AnimatorControllerParameterType::Trigger:
                    triggers_.emplace(p.nameHash, false);
                    break;
            }
        }
    }
    // Graphs are compared by identity. Controllers that share one graph leave the layers' states
    // and clocks untouched, and ClipOf picks up the new clips through controller_.
    if (graph == graph_) return;
    // A behaviour or clip event may swap the graph while the layers play; they change after the frame.
    if (stepping_) {
        graphPending_ = true;
        return;
    }
    graph_ = std::move(graph);
    BuildLayers();
}

// Layers and behaviour lists are built with the same indexes as the graph's, so one index serves
// both. Each animator creates its own behaviour instances. No state is entered here: entered stays
// false until the first StepLayer.
void Animator::BuildLayers() {
    layers_.clear();
    const AnimatorController* graph = Graph();
    if (!graph) return;
    const std::string where = Where() + ": ";
    for (const AnimatorControllerLayer& layer : graph->layers()) {
        LayerRun run;
        // A layer without states still gets a run, so that later layers keep their index; -1 makes
        // StepLayer pass over it.
        run.state = layer.states.empty() ? -1 : layer.defaultState;
        run.behaviours.resize(layer.states.size());
        for (size_t s = 0; s < layer.states.size(); ++s)
            for (const StateBehaviourSpec& declared : layer.states[s].behaviours) {
                auto behaviour = StateMachineBehaviours::Create(declared.type);
                if (!behaviour) {
                    Log::Error(where + "the state '" + layer.states[s].name + "' names the unknown behaviour '" +
                               declared.type + "'");
                    continue;
                }
                behaviour->Configure(ConfigNode(declared.fields.get(), nullptr, where + declared.type));
                run.behaviours[s].push_back(std::move(behaviour));
            }
        layers_.push_back(std::move(run));
    }
}

ClipRef Animator::ClipOf(int layerIndex, int state) const {
    const AnimatorController* graph = Graph();
    if (!graph || state < 0) return nullptr;
    return controller_->ClipInEffect(graph->layers()[layerIndex].states[state].motion);
}

// A state without a clip reports length 0 and normalised time 1. Enter relies on this reading the
// run's present state and time, calling it once before and once after the switch.
AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int layerIndex) const {
    AnimatorStateInfo info;
    if (layerIndex < 0 || layerIndex >= layerCount() || layers_[layerIndex].state < 0) return info;
    const LayerRun& run = layers_[layerIndex];
    const AnimatorState& state = Graph()->layers()[layerIndex].states[run.state];
    const ClipRef clip = ClipOf(layerIndex, run.state);
    info.name = state.name;
    info.shortNameHash = state.nameHash;
    info.speed = state.speed;
    info.length = clip ? clip->length() : 0;
    info.loop = clip && clip->isLooping();
    info.normalizedTime = NormalizedTime(run.time, clip.get());
    return info;
}

std::vector<AnimatorClipInfo> Animator::GetCurrentAnimatorClipInfo(int layerIndex) const {
    std::vector<AnimatorClipInfo> clips;
    if (layerIndex < 0 || layerIndex >= layerCount()) return clips;
    if (ClipRef clip = ClipOf(layerIndex, layers_[layerIndex].state)) clips.push_back({std::move(clip), 1});
    return clips;
}

bool Animator::Play(std::string_view stateName, int layerIndex, float normalizedTime) {
    const AnimatorController* graph = Graph();
    if (graph && layerIndex >= 0 && layerIndex < layerCount()) {
        const auto& states = graph->layers()[layerIndex].states;
        for (size_t s = 0; s < states.size(); ++s)
            if (states[s].name == stateName) {
                // Enter takes seconds, so the normalised time is scaled by the clip's length: 0.5
                // in a 0.6 s clip starts at 0.3 s. Negative times count as 0, and a state without
                // a clip starts at 0.
                const ClipRef clip = ClipOf(layerIndex, static_cast<int>(s));
                const float length = clip ? clip->length() : 0;
                Enter(layerIndex, static_cast<int>(s), std::max(0.0f, normalizedTime) * length);
                return true;
            }
    }
    Log::Error(Where() + ": no state '" + std::string(stateName) + "' in layer " + std::to_string(layerIndex));
    return false;
}

// All conditions must hold together with the exit time, if there is one. With an exit time of 0.9,
// a 0.6 s clip must have played 0.54 s. Nothing is cleared here, so a transition that fails on a
// later condition leaves its triggers set.
bool Animator::Holds(const AnimatorStateTransition& transition, float normalizedTime) const {
    if (transition.hasExitTime && normalizedTime < transition.exitTime) return false;
    for (const AnimatorCondition& c : transition.conditions) {
        const int id = c.parameterHash;
        switch (c.mode) {
            case AnimatorConditionMode::If:
            case AnimatorConditionMode::IfNot: {
                const bool set =
                    c.parameterType == AnimatorControllerParameterType::Trigger ? IsTriggerSet(id) : GetBool(id);
                if (set != (c.mode == AnimatorConditionMode::If)) return false;
                break;
            }
            default: {
                const float value = c.parameterType == AnimatorControllerParameterType::Int
                                        ? static_cast<float>(GetInteger(id))
                                        : GetFloat(id);
                const bool holds = c.mode == AnimatorConditionMode::Greater  ? value > c.threshold
                                   : c.mode == AnimatorConditionMode::Less   ? value < c.threshold
                                   : c.mode == AnimatorConditionMode::Equals ? value == c.threshold
                                                                             : value != c.threshold;
                if (!holds) return false;
            }
        }
    }
    return true;
}

// Triggers belong to the animator, not to a layer: one consumed by layer 0 is already gone when
// layer 1 is stepped in the same frame.
void Animator::Consume(const AnimatorStateTransition& transition) {
    for (const AnimatorCondition& c : transition.conditions)
        if (c.parameterType == AnimatorControllerParameterType::Trigger) triggers_[c.parameterHash] = false;
}

// The exit callbacks run while the run still describes the old state; the enter callbacks run
// after the new one is in place. A run that was never entered has nothing to leave, so its first
// entry skips the exit calls.
void Animator::Enter(int layerIndex, int state, float time) {
    LayerRun& run = layers_[layerIndex];
    if (run.entered && run.state >= 0) {
        const AnimatorStateInfo leaving = GetCurrentAnimatorStateInfo(layerIndex);
        for (const auto& b : run.behaviours[run.state]) b->OnStateExit(*this, leaving, layerIndex);
    }
    run.state = state;
    run.time = time;
    run.entered = true;
    run.freshEntry = true;
    if (logStateChanges_ && layerIndex == 0) Log::Info(Where() + ": " + Graph()->layers()[0].states[state].name);
    const AnimatorStateInfo entering = GetCurrentAnimatorStateInfo(layerIndex);
    for (const auto& b : run.behaviours[state]) b->OnStateEnter(*this, entering, layerIndex);
}

void Animator::StepLayer(int layerIndex, float deltaTime) {
    // These references rely on stepping_: while it is set, a callback that swaps the controller
    // cannot rebuild layers_ or replace graph_.
    LayerRun& run = layers_[layerIndex];
    if (run.state < 0) return;
    const AnimatorControllerLayer& layer = Graph()->layers()[layerIndex];
    // The first step only enters the default state; its transitions are first tested in the next
    // frame.
    if (!run.entered) {
        Enter(layerIndex, run.state, 0);
    } else {
        // Transitions are judged by the time reached in the previous frame, before this frame's
        // advance. In each list the first one that holds wins, so list order is priority.
        const float normalized = NormalizedTime(run.time, ClipOf(layerIndex, run.state).get());
        const AnimatorStateTransition* taken = nullptr;
        for (const AnimatorStateTransition& t : layer.anyStateTransitions)
            if ((t.destinationState != run.state || t.canTransitionToSelf) && Holds(t, normalized)) {
                taken = &t;
                break;
            }
        if (!taken)
            for (const AnimatorStateTransition& t : layer.states[run.state].transitions)
                if (Holds(t, normalized)) {
                    taken = &t;
                    break;
                }
        if (taken) {
            // Triggers are consumed before the callbacks in Enter run, so a trigger set again by a
            // behaviour there survives.
            Consume(*taken);
            Enter(layerIndex, taken->destinationState, 0);
        }
    }
    // The state is read after any transition, since an enter callback may itself have called Play.
    const int state = run.state;
    const float from = run.time;
    // The clock is advanced and freshEntry cleared before events go out. A receiver that calls
    // Play sets both anew; doing this afterwards would overwrite its start time and lose the
    // events at its start.
    run.time += deltaTime * layer.states[state].speed;
    const bool fromStart = run.freshEntry;
    run.freshEntry = false;
    if (const ClipRef clip = ClipOf(layerIndex, state)) FireEvents(*clip, from, run.time, fromStart);
    // A behaviour or a receiver may have moved the layer on; the update belongs to the state that played.
    if (run.state != state) return;
    const AnimatorStateInfo info = GetCurrentAnimatorStateInfo(layerIndex);
    for (const auto& b : run.behaviours[state]) b->OnStateUpdate(*this, info, layerIndex);
}

void Animator::FireEvents(const AnimationClip& clip, float from, float to, bool fromStart) {
    if (clip.events().empty() || to < from || (to == from && !fromStart)) return;
    const float length = clip.length();
    // The span excludes its start and includes its end, so an event on a frame boundary fires
    // once, not in both frames. Only a fresh entry also includes the start, which lets an event at
    // time 0 fire.
    auto due = [&](float at) { return (at > from || (fromStart && at == from)) && at <= to; };
    if (length <= 0) {
        if (fromStart)
            for (const AnimationEvent& e : clip.events()) SendEvent(clip, e);
        return;
    }
    // An event placed past the end is pulled back to it: at 0.7 in a 0.6 s clip it fires at 0.6.
    if (!clip.isLooping()) {
        for (const AnimationEvent& e : clip.events())
            if (due(std::min(e.time, length))) SendEvent(clip, e);
        return;
    }
    // Each pass shifts the event times by whole lengths. For a 0.6 s clip going from 0.8 to 1.0,
    // both bounds are pass 1, and an event at 0.3 falls at 0.9 and is sent. Passes beyond the cap
    // are dropped, not postponed, because the next frame starts from the new time.
    const int firstLoop = static_cast<int>(std::floor(from / length));
    const int lastLoop = std::min(static_cast<int>(std::floor(to / length)), firstLoop + kMaxLoopsPerFrame - 1);
    for (int loop = firstLoop; loop <= lastLoop; ++loop)
        for (const AnimationEvent& e : clip.events())
            if (e.time < length && due(static_cast<float>(loop) * length + e.time)) SendEvent(clip, e);
}

void Animator::SendEvent(const AnimationClip& clip, const AnimationEvent& animationEvent) {
    // The call stands before the || so that every receiver gets the event, even after one has
    // taken it. An event nobody takes is warned about once per function name.
    bool received = false;
    for (AnimationEventReceiver* receiver : gameObject().GetComponents<AnimationEventReceiver>())
        received = receiver->OnAnimationEvent(animationEvent) || received;
    if (!received && unreceivedEvents_.insert(animationEvent.functionName).second)
        Log::Warning(Where() + ": no component takes the event '" + animationEvent.functionName + "' of the clip '" +
                     clip.name() + "'");
}

void Animator::Update() {
    if (!Graph()) return;
    const float deltaTime = Time::deltaTime();
    stepping_ = true;
    for (int layer = 0; layer < layerCount(); ++layer) StepLayer(layer, deltaTime);
    stepping_ = false;
    // The graph is taken from the controller now in place, so after several swaps in one frame
    // only the last counts. Its default states are entered in the next Update.
    if (graphPending_) {
        graphPending_ = false;
        graph_ = controller_ ? controller_->graph() : nullptr;
        BuildLayers();
    }
}

}  // namespace engine
