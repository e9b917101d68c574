/*
 * Turns the JSON text of an animator graph into the indexed form that Animator plays, and caches
 * the result by name. Load decides whether the cached graph still stands; if not, FromJson builds
 * a new one, reading the parameters first and then each layer, because conditions are checked
 * against declared parameters. State names become indexes and parameter names become hashes, so
 * playback needs no name lookup for transitions. A faulty entry is logged and left out while the
 * rest of the graph loads. Graphs are shared and compared by identity, so an unchanged text must
 * keep yielding the same object.
 */
#include "platform/animation/AnimatorController.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>
#include <unordered_map>

#include "platform/animation/Animator.h"
#include "platform/engine/Content.h"
#include "platform/engine/Log.h"

namespace engine {

namespace {

// The text doubles as the mark that an entry has been filled. The graph may be null beside a text:
// that text failed to parse, and the failure is remembered until the text changes. The version
// tells when the text was last checked.
struct CachedGraph {
    uint64_t contentVersion = 0;
    std::shared_ptr<const std::string> text;
    std::shared_ptr<const AnimatorController> graph;
};

// Load keeps a reference to an entry while it builds a graph; references into an unordered_map
// stay valid when other entries are added.
std::unordered_map<std::string, CachedGraph>& GraphCache() {
    static std::unordered_map<std::string, CachedGraph> cache;
    return cache;
}

struct ModeName {
    AnimatorConditionMode mode;
    std::string_view name;
};

constexpr ModeName kModes[] = {
    {AnimatorConditionMode::If, "If"},           {AnimatorConditionMode::IfNot, "IfNot"},
    {AnimatorConditionMode::Greater, "Greater"}, {AnimatorConditionMode::Less, "Less"},
    {AnimatorConditionMode::Equals, "Equals"},   {AnimatorConditionMode::NotEqual, "NotEqual"},
};

// Names must match exactly, including case. When none does, out is left as it was.
bool ParseMode(std::string_view text, AnimatorConditionMode& out) {
    for (const ModeName& m : kModes)
        if (m.name == text) {
            out = m.mode;
            return true;
        }
    return false;
}

// Faster than this, a state's clock would overflow within a frame.
constexpr float kMaxSpeed = 1000;

// A number beyond float's range reads as 0 rather than infinity.
float FiniteFloat(const nlohmann::json& number) {
    const float value = number.get<float>();
    return std::isfinite(value) ? value : 0.0f;
}

// Splits the parameter types by the modes they accept: If and IfNot belong to these two, the four
// comparisons to Float and Int.
bool IsFlag(AnimatorControllerParameterType type) {
    return type == AnimatorControllerParameterType::Bool || type == AnimatorControllerParameterType::Trigger;
}

// Gives an index rather than a pointer, because the states vector still grows while a layer is
// read and an index survives that. Returns -1 when no state has the name.
int StateIndex(const AnimatorControllerLayer& layer, const std::string& name) {
    for (size_t i = 0; i < layer.states.size(); ++i)
        if (layer.states[i].name == name) return static_cast<int>(i);
    return -1;
}

}  // namespace

// Each clip of the graph is passed through ClipInEffect, so the list shows what would really play.
// Nulls are dropped, and two graph clips that resolve to the same object are listed once.
std::vector<ClipRef> RuntimeAnimatorController::animationClips() const {
    std::vector<ClipRef> clips;
    const auto root = graph();
    if (!root) return clips;
    for (const ClipRef& clip : root->GraphClips()) {
        ClipRef inEffect = ClipInEffect(clip);
        if (inEffect && std::find(clips.begin(), clips.end(), inEffect) == clips.end())
            clips.push_back(std::move(inEffect));
    }
    return clips;
}

// The pointer leads into parameters_ and would dangle if the vector grew. ReadLayer may hold one
// because all parameters have been read by then.
const AnimatorControllerParameter* AnimatorController::FindParameter(int nameHash) const {
    for (const AnimatorControllerParameter& p : parameters_)
        if (p.nameHash == nameHash) return &p;
    return nullptr;
}

void AnimatorController::ReadParameters(const nlohmann::json& list) {
    const std::string where = "Animator graph '" + name_ + "'";
    for (const auto& entry : list) {
        AnimatorControllerParameter p;
        // The order of these tests matters: operator[] on a const JSON object must not be used
        // with a missing key, so each contains comes before the access it guards.
        if (!entry.is_object() || !entry.contains("name") || !entry["name"].is_string() || !entry.contains("type") ||
            !entry["type"].is_string() ||
            !ParseAnimatorControllerParameterType(entry["type"].get<std::string>(), p.type)) {
            Log::Error(where + ": a parameter needs a \"name\" and a \"type\" (Float, Int, Bool or Trigger)");
            continue;
        }
        p.name = entry["name"].get<std::string>();
        p.nameHash = Animator::StringToHash(p.name);
        // Duplicates are found by hash, since that is all Animator knows a parameter by. Two
        // different names with the same hash would share one value, so the second is refused as
        // well.
        if (FindParameter(p.nameHash)) {
            Log::Error(where + ": the parameter '" + p.name + "' is declared twice; the first one counts");
            continue;
        }
        // The value's own type decides which defaults it fills. A 3 sets both the int and the
        // float default; a 2.5 sets only the float, so an Int parameter keeps its initial default.
        // Animator later reads the one that fits the declared type and starts triggers unset
        // whatever stands here.
        if (const auto it = entry.find("default"); it != entry.end()) {
            if (it->is_boolean()) p.defaultBool = it->get<bool>();
            if (it->is_number_integer()) p.defaultInt = it->get<int>();
            if (it->is_number()) p.defaultFloat = FiniteFloat(*it);
        }
        parameters_.push_back(std::move(p));
    }
}

// States are read first, because the default state and the transitions name states that must
// already have an index.
void AnimatorController::ReadLayer(const nlohmann::json& entry) {
    AnimatorControllerLayer layer;
    // An unnamed layer is called after the number of layers already read, so the first one becomes
    // "Layer 0".
    layer.name = entry.contains("name") && entry["name"].is_string() ? entry["name"].get<std::string>()
                                                                     : "Layer " + std::to_string(layers_.size());
    const std::string where = "Animator graph '" + name_ + "', layer '" + layer.name + "'";

    if (const auto states = entry.find("states"); states != entry.end() && states->is_array()) {
        for (const auto& s : *states) {
            if (!s.is_object() || !s.contains("name") || !s["name"].is_string()) {
                Log::Error(where + ": a state needs a \"name\"");
                continue;
            }
            AnimatorState state;
            state.name = s["name"].get<std::string>();
            if (StateIndex(layer, state.name) >= 0) {
                Log::Error(where + ": the state '" + state.name + "' is named twice; the first one counts");
                continue;
            }
            state.nameHash = Animator::StringToHash(state.name);
            // A state may lack a clip: motion then stays null, and Animator treats the state as
            // one of length 0.
            if (const auto clip = s.find("clip"); clip != s.end() && clip->is_string())
                state.motion = AnimationClips::Find(clip->get<std::string>());
            // Clamping to 0 or more keeps a state's clock from running backwards; a speed of 0
            // holds it still. 1500 becomes 1000.
            if (const auto speed = s.find("speed"); speed != s.end() && speed->is_number())
                state.speed = std::clamp(FiniteFloat(*speed), 0.0f, kMaxSpeed);
            if (const auto list = s.find("behaviours"); list != s.end() && list->is_array())
                for (const auto& b : *list) {
                    if (!b.is_object() || !b.contains("type") || !b["type"].is_string()) {
                        Log::Error(where + ", state '" + state.name + "': a behaviour needs a \"type\"");
                        continue;
                    }
                    // The behaviour gets its own copy of its JSON object, because the parsed
                    // document is gone once FromJson returns, while animators configure behaviours
                    // from these fields later.
                    state.behaviours.push_back(
                        {b["type"].get<std::string>(), std::make_shared<const nlohmann::json>(b)});
                }
            layer.states.push_back(std::move(state));
        }
    }
    if (layer.states.empty()) Log::Error(where + ": the layer has no states");

    // An unknown name is logged and leaves the layer's initial default state in place.
    if (const auto def = entry.find("defaultState"); def != entry.end() && def->is_string()) {
        const int index = StateIndex(layer, def->get<std::string>());
        if (index < 0)
            Log::Error(where + ": the default state '" + def->get<std::string>() + "' is no state of the layer");
        else
            layer.defaultState = index;
    }

    const auto transitions = entry.find("transitions");
    if (transitions != entry.end() && transitions->is_array())
        for (const auto& t : *transitions) {
            if (!t.is_object() || !t.contains("to") || !t["to"].is_string()) {
                Log::Error(where + ": a transition needs a state \"to\"");
                continue;
            }
            const std::string to = t["to"].get<std::string>();
            AnimatorStateTransition transition;
            transition.destinationState = StateIndex(layer, to);
            if (transition.destinationState < 0) {
                Log::Error(where + ": a transition leads to '" + to + "', no state of the layer");
                continue;
            }
            // The flag lets the loop go on after a bad condition, so that all of them are logged
            // before the transition is dropped.
            bool broken = false;
            if (const auto conditions = t.find("conditions"); conditions != t.end() && conditions->is_array())
                for (const auto& c : *conditions) {
                    AnimatorCondition condition;
                    const AnimatorControllerParameter* parameter = nullptr;
                    if (c.is_array() && c.size() >= 2 && c[0].is_string() && c[1].is_string())
                        parameter = FindParameter(Animator::StringToHash(c[0].get<std::string>()));
                    // Reading c[1] relies on the short circuit: a parameter is found only when the
                    // entry is an array starting with two strings.
                    if (!parameter || !ParseMode(c[1].get<std::string>(), condition.mode)) {
                        Log::Error(where + ": a condition of the transition to '" + to +
                                   "' needs a declared parameter and a mode: " + c.dump());
                        broken = true;
                        continue;
                    }
                    condition.parameterHash = parameter->nameHash;
                    condition.parameterType = parameter->type;
                    const bool flagMode =
                        condition.mode == AnimatorConditionMode::If || condition.mode == AnimatorConditionMode::IfNot;
                    // If and IfNot need a flag and the comparisons need a number, so the two sides
                    // must agree. A Float with "If" is refused, as is a Bool with "Greater".
                    // Animator::Holds picks the value map on the strength of this check.
                    if (flagMode != IsFlag(parameter->type)) {
                        Log::Error(where + ": the condition " + c.dump() + " does not fit a " +
                                   std::string(AnimatorControllerParameterTypeName(parameter->type)) + " parameter");
                        broken = true;
                        continue;
                    }
                    if (c.size() >= 3 && c[2].is_number()) condition.threshold = FiniteFloat(c[2]);
                    transition.conditions.push_back(condition);
                }
            // A transition with a broken condition would be taken more often than authored.
            if (broken) continue;
            // The exit time counts clip lengths and may exceed 1: since Animator does not wrap its
            // time, 2.5 means halfway through the third pass of a looping clip. Negative values
            // become 0, which is met at once.
            if (const auto exit = t.find("exitTime"); exit != t.end() && exit->is_number()) {
                transition.hasExitTime = true;
                transition.exitTime = std::max(0.0f, FiniteFloat(*exit));
            }
            // With nothing to test, Animator::Holds would accept such a transition in every frame.
            if (transition.conditions.empty() && !transition.hasExitTime) {
                Log::Error(where + ": the transition to '" + to + "' has neither conditions nor an exit time");
                continue;
            }
            if (const auto self = t.find("canTransitionToSelf"); self != t.end() && self->is_boolean())
                transition.canTransitionToSelf = self->get<bool>();

            // "from" may be one name or a list of names; entries in the list that are not strings
            // are passed over.
            std::vector<std::string> from;
            if (const auto f = t.find("from"); f != t.end() && f->is_string())
                from.push_back(f->get<std::string>());
            else if (f != t.end() && f->is_array())
                for (const auto& name : *f)
                    if (name.is_string()) from.push_back(name.get<std::string>());
            if (from.empty()) Log::Error(where + ": the transition to '" + to + "' comes from no state");
            // Every source gets its own copy of the transition. Copies are appended in reading
            // order, which Animator uses as priority. "Any" is tested before the state names, so a
            // state called that cannot be named as a source.
            for (const std::string& source : from) {
                if (source == "Any") {
                    layer.anyStateTransitions.push_back(transition);
                    continue;
                }
                const int index = StateIndex(layer, source);
                if (index < 0)
                    Log::Error(where + ": a transition comes from '" + source + "', no state of the layer");
                else
                    layer.states[index].transitions.push_back(transition);
            }
        }

    // Gathers the clips of all layers without repeats, in order of first use. This has to happen
    // before the layer is moved away below.
    for (const AnimatorState& state : layer.states)
        if (state.motion && std::find(clips_.begin(), clips_.end(), state.motion) == clips_.end())
            clips_.push_back(state.motion);
    layers_.push_back(std::move(layer));
}

// Parsing is told not to throw, so malformed text arrives as a discarded value. Only that, or a
// document that is not an object, gives null; a graph without layers is logged but still returned.
std::shared_ptr<AnimatorController> AnimatorController::FromJson(const std::string& name, const std::string& text) {
    const nlohmann::json doc = nlohmann::json::parse(text, nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) {
        Log::Error("Animator graph '" + name + "' should be a JSON object");
        return nullptr;
    }
    auto graph = std::make_shared<AnimatorController>();
    graph->name_ = name;
    // The keys are looked up by name, so parameters are read first even if the text places them
    // after the layers.
    if (const auto it = doc.find("parameters"); it != doc.end() && it->is_array()) graph->ReadParameters(*it);
    if (const auto it = doc.find("layers"); it != doc.end() && it->is_array())
        for (const auto& layer : *it)
            if (layer.is_object()) graph->ReadLayer(layer);
    if (graph->layers_.empty()) Log::Error("Animator graph '" + name + "' has no layers");
    return graph;
}

// While the content version stands still, the cached result is returned without loading the text.
// After a change of version the text is loaded and compared, and only a different one is parsed. A
// missing text gives null but leaves the old entry, so the same graph object comes back if the
// same text does.
std::shared_ptr<const AnimatorController> AnimatorController::Load(const std::string& name) {
    CachedGraph& cached = GraphCache()[name];
    const uint64_t version = Content::Version();
    if (cached.text && cached.contentVersion == version) return cached.graph;
    const std::shared_ptr<const std::string> text = Content::LoadSharedText("Animators/" + name);
    if (!text) {
        Log::Error("Animator graph '" + name + "' not found");
        return nullptr;
    }
    // Comparing the pointers first spares a comparison of the characters. Returning the old graph
    // here is what lets Animator see that nothing changed and keep its layers where they are.
    if (cached.text && (cached.text == text || *cached.text == *text)) {
        cached.contentVersion = version;
        cached.text = text;
        return cached.graph;
    }
    cached = {version, text, FromJson(name, *text)};
    return cached.graph;
}

}  // namespace engine
