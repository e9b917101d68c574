#pragma once

#include <deque>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {

class AudioMixer;

// A stored state of a mixer's levels, reached by a timed transition.
class AudioMixerSnapshot {
public:
    AudioMixerSnapshot(AudioMixer& mixer, std::string name) : mixer_(mixer), name_(std::move(name)) {}

    const std::string& name() const { return name_; }
    AudioMixer& audioMixer() const { return mixer_; }
    // Moves the mixer to this snapshot over the given seconds (0 or less: at once).
    void TransitionTo(float seconds);

private:
    AudioMixer& mixer_;
    std::string name_;
};

// The mixer the game's sources play through: groups, named exposed parameters (levels in
// decibels) and snapshots. Headless it keeps the parameters and every snapshot transition.
// A loaded mixer is its own object: two loads of one resource do not share state.
class AudioMixer {
public:
    enum class UpdateMode { Normal, UnscaledTime };

    struct Transition {
        std::string snapshot;
        float seconds = 0;
        double startTime = 0;  // on the mixer's clock (game time or real time by its mode)
    };
    static constexpr size_t kMaxTransitions = 1024;

    // The resource {"name", "groups": [...], "exposedParameters": {"Name": dB, ...},
    // "snapshots": [...], "updateMode": "Normal" | "UnscaledTime"}; null (logged) when missing or broken.
    static std::shared_ptr<AudioMixer> Load(const std::string& resourcePath);

    AudioMixer(std::string name, std::map<std::string, float> exposedParameters,
               const std::vector<std::string>& snapshots, std::vector<std::string> groups = {},
               UpdateMode mode = UpdateMode::Normal);
    AudioMixer(const AudioMixer&) = delete;
    AudioMixer& operator=(const AudioMixer&) = delete;

    const std::string& name() const { return name_; }
    const std::vector<std::string>& groups() const { return groups_; }
    UpdateMode updateMode() const { return mode_; }

    // False, and nothing changes, for a name that is not exposed or a value that is no number.
    bool SetFloat(const std::string& parameter, float value);
    bool GetFloat(const std::string& parameter, float& value) const;
    std::optional<float> GetFloat(const std::string& parameter) const;
    bool IsExposed(const std::string& parameter) const { return exposed_.count(parameter) > 0; }

    AudioMixerSnapshot* FindSnapshot(const std::string& name) const;
    const std::vector<std::unique_ptr<AudioMixerSnapshot>>& snapshots() const { return snapshots_; }
    void TransitionToSnapshot(const AudioMixerSnapshot& snapshot, float seconds);

    // The snapshot of the latest transition (the one the mixer is at or moving to), or none.
    const AudioMixerSnapshot* targetSnapshot() const { return target_; }
    const std::deque<Transition>& transitions() const { return transitions_; }
    // How far the latest transition has come, 0..1 (1 when there was none).
    float TransitionProgress() const;

private:
    double Clock() const;

    std::string name_;
    std::map<std::string, float> exposed_;
    std::vector<std::unique_ptr<AudioMixerSnapshot>> snapshots_;
    std::vector<std::string> groups_;
    UpdateMode mode_;
    const AudioMixerSnapshot* target_ = nullptr;
    std::deque<Transition> transitions_;
};

}  // namespace engine
