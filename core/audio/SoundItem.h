#pragma once

#include <string>

#include "core/audio/SoundName.h"
#include "platform/audio/AudioClip.h"

namespace engine {
class ConfigNode;
}

// One sound of the sound list.
struct SoundItem {
    SoundName soundName = SoundName::None;
    engine::AudioClipRef soundClip;
    std::string soundDescription;
    float soundPitchRandomVariationMin = 1;
    float soundPitchRandomVariationMax = 1;
    // A fraction: 1 is full volume.
    float soundVolume = 0;
};

// A sound item as content writes it: "soundName", "soundClip", "soundDescription",
// "soundPitchRandomVariationMin", "soundPitchRandomVariationMax", "soundVolume".
SoundItem ReadSoundItem(const engine::ConfigNode& node);
