#pragma once

#include <memory>
#include <string>
#include <vector>

namespace engine {

// A piece of recorded sound. Headless a clip is its name and length; no samples are held.
class AudioClip {
public:
    static constexpr float kMaxLength = 3600;

    AudioClip(std::string name, float length, int frequency = 44100, int channels = 2);

    const std::string& name() const { return name_; }
    // Seconds at pitch 1.
    float length() const { return length_; }
    int frequency() const { return frequency_; }
    int channels() const { return channels_; }
    int samples() const;

private:
    std::string name_;
    float length_;
    int frequency_;
    int channels_;
};

using AudioClipRef = std::shared_ptr<const AudioClip>;

// The game's clips, authored in the resource "Audio/Clips":
// {"clips": [{"name", "length" (seconds), "frequency", "channels"}]}.
class AudioClips {
public:
    static constexpr const char* kResource = "Audio/Clips";

    // Null, with a logged error, when no clip has that name; the empty name is no clip, silently.
    static AudioClipRef Find(const std::string& name);
    // Every clip listed, in authored order; entries without a name or a sane length are
    // skipped with a logged error.
    static std::vector<AudioClipRef> All();
};

}  // namespace engine
