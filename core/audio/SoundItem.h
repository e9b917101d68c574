#pragma once

#include <string>

#include "core/audio/SoundName.h"
#include "platform/audio/AudioClip.h"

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
