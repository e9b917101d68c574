#include "platform/audio/AudioMixer.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

#include "platform/engine/Content.h"
#include "platform/engine/Log.h"
#include "platform/engine/Time.h"

namespace engine {

void AudioMixerSnapshot::TransitionTo(float seconds) {
    mixer_.TransitionToSnapshot(*this, seconds);
}

std::shared_ptr<AudioMixer> AudioMixer::Load(const std::string& resourcePath) {
    const std::optional<std::string> text = Content::LoadText(resourcePath);
    if (!text) {
        Log::Error("Audio mixer '" + resourcePath + "' not found");
        return nullptr;
    }
    const nlohmann::json doc = nlohmann::json::parse(*text, nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) {
        Log::Error("Audio mixer '" + resourcePath + "' is not a JSON object");
        return nullptr;
    }
    const ConfigNode node(&doc, nullptr, "audio mixer " + resourcePath);
    std::map<std::string, float> exposed;
    if (const auto it = doc.find("exposedParameters"); it != doc.end() && it->is_object()) {
        for (const auto& [key, value] : it->items()) {
            if (value.is_number())
                exposed[key] = value.get<float>();
            else
                Log::Error("Audio mixer '" + resourcePath + "': parameter '" + key +
                           "' should be a number of decibels");
        }
    }
    const UpdateMode mode =
        node.String("updateMode", "Normal") == "UnscaledTime" ? UpdateMode::UnscaledTime : UpdateMode::Normal;
    return std::make_shared<AudioMixer>(node.String("name", resourcePath), std::move(exposed),
                                        node.StringList("snapshots"), node.StringList("groups"), mode);
}

AudioMixer::AudioMixer(std::string name, std::map<std::string, float> exposedParameters,
                       const std::vector<std::string>& snapshots, std::vector<std::string> groups, UpdateMode mode)
    : name_(std::move(name)), exposed_(std::move(exposedParameters)), groups_(std::move(groups)), mode_(mode) {
    for (const std::string& s : snapshots)
        if (!s.empty() && !FindSnapshot(s)) snapshots_.push_back(std::make_unique<AudioMixerSnapshot>(*this, s));
}

bool AudioMixer::SetFloat(const std::string& parameter, float value) {
    const auto it = exposed_.find(parameter);
    if (it == exposed_.end() || !std::isfinite(value)) return false;
    it->second = value;
    return true;
}

bool AudioMixer::GetFloat(const std::string& parameter, float& value) const {
    const auto it = exposed_.find(parameter);
    if (it == exposed_.end()) return false;
    value = it->second;
    return true;
}

std::optional<float> AudioMixer::GetFloat(const std::string& parameter) const {
    float value = 0;
    if (!GetFloat(parameter, value)) return std::nullopt;
    return value;
}

AudioMixerSnapshot* AudioMixer::FindSnapshot(const std::string& name) const {
    for (const auto& s : snapshots_)
        if (s->name() == name) return s.get();
    return nullptr;
}

double AudioMixer::Clock() const {
    return mode_ == UpdateMode::UnscaledTime ? Time::realtimeSinceStartupAsDouble() : Time::timeAsDouble();
}

void AudioMixer::TransitionToSnapshot(const AudioMixerSnapshot& snapshot, float seconds) {
    if (&snapshot.audioMixer() != this) {
        Log::Error("Snapshot '" + snapshot.name() + "' belongs to another mixer than '" + name_ + "'");
        return;
    }
    target_ = &snapshot;
    if (transitions_.size() == kMaxTransitions) transitions_.pop_front();
    transitions_.push_back({snapshot.name(), std::isfinite(seconds) ? std::max(seconds, 0.0f) : 0.0f, Clock()});
}

float AudioMixer::TransitionProgress() const {
    if (transitions_.empty()) return 1;
    const Transition& t = transitions_.back();
    if (t.seconds <= 0) return 1;
    return static_cast<float>(std::clamp((Clock() - t.startTime) / t.seconds, 0.0, 1.0));
}

}  // namespace engine
