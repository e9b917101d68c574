#include "platform/audio/AudioClip.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

#include "platform/engine/Content.h"
#include "platform/engine/Log.h"

namespace engine {

namespace {

struct Library {
    std::string text;
    bool loaded = false;
    std::vector<AudioClipRef> clips;
};

Library& Cache() {
    static Library library;
    return library;
}

AudioClipRef ReadClip(const nlohmann::json& entry) {
    if (!entry.is_object() || !entry.contains("name") || !entry["name"].is_string() || !entry.contains("length") ||
        !entry["length"].is_number()) {
        Log::Error(std::string(AudioClips::kResource) + ": a clip needs a \"name\" and a \"length\" in seconds");
        return nullptr;
    }
    const std::string name = entry["name"].get<std::string>();
    const float length = entry["length"].get<float>();
    if (name.empty() || !std::isfinite(length) || length <= 0 || length > AudioClip::kMaxLength) {
        Log::Error(std::string(AudioClips::kResource) + ": clip '" + name + "' has no usable length");
        return nullptr;
    }
    int frequency = 44100, channels = 2;
    if (const auto it = entry.find("frequency"); it != entry.end() && it->is_number_integer())
        frequency = it->get<int>();
    if (const auto it = entry.find("channels"); it != entry.end() && it->is_number_integer()) channels = it->get<int>();
    return std::make_shared<const AudioClip>(name, length, frequency, channels);
}

const std::vector<AudioClipRef>& Load() {
    Library& lib = Cache();
    const std::optional<std::string> text = Content::LoadText(AudioClips::kResource);
    if (!text) {
        if (!lib.loaded || !lib.text.empty()) Log::Error(std::string(AudioClips::kResource) + " not found");
        lib = {"", true, {}};
        return lib.clips;
    }
    if (lib.loaded && lib.text == *text) return lib.clips;
    lib = {*text, true, {}};
    const nlohmann::json doc = nlohmann::json::parse(*text, nullptr, false);
    if (doc.is_discarded() || !doc.is_object() || !doc.contains("clips") || !doc["clips"].is_array()) {
        Log::Error(std::string(AudioClips::kResource) + " should be a JSON object with a list \"clips\"");
        return lib.clips;
    }
    for (const auto& entry : doc["clips"])
        if (AudioClipRef clip = ReadClip(entry)) lib.clips.push_back(std::move(clip));
    return lib.clips;
}

}  // namespace

AudioClip::AudioClip(std::string name, float length, int frequency, int channels)
    : name_(std::move(name)),
      length_(std::isfinite(length) ? std::clamp(length, 0.0f, kMaxLength) : 0.0f),
      frequency_(std::max(frequency, 1)),
      channels_(std::max(channels, 1)) {}

int AudioClip::samples() const {
    return static_cast<int>(std::lround(static_cast<double>(length_) * frequency_));
}

AudioClipRef AudioClips::Find(const std::string& name) {
    if (name.empty()) return nullptr;
    for (const AudioClipRef& clip : Load())
        if (clip->name() == name) return clip;
    Log::Error("Audio clip '" + name + "' not found");
    return nullptr;
}

std::vector<AudioClipRef> AudioClips::All() {
    return Load();
}

}  // namespace engine
