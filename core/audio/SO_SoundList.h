#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/audio/SoundItem.h"

namespace engine {
class ConfigNode;
}

// The list of every sound, authored as a resource:
// {"soundDetails": [{"soundName": name or number, "soundClip": clip name, "soundDescription",
//   "soundPitchRandomVariationMin", "soundPitchRandomVariationMax", "soundVolume"}]}.
class SO_SoundList {
public:
    std::vector<SoundItem> soundDetails;

    // Null, with a logged error, when the resource is missing or not a list. Entries with an
    // unknown sound name are skipped with a logged error.
    static std::shared_ptr<const SO_SoundList> Load(const std::string& resourcePath);
    // A sound named in authored data by member name or by number; none when it names no sound.
    static std::optional<SoundName> ReadSoundName(const engine::ConfigNode& entry, const std::string& key);
};
