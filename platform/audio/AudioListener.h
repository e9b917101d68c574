#pragma once

#include <cmath>

namespace engine {

// The master volume every sound is scaled by, 0..1.
class AudioListener {
public:
    static float volume() { return volume_; }
    // Kept within [0, 1]; a value that is not a number counts as full volume.
    static void SetVolume(float volume) {
        volume_ = std::isnan(volume) ? 1.0f : (volume < 0.0f ? 0.0f : (volume > 1.0f ? 1.0f : volume));
    }

private:
    static inline float volume_ = 1.0f;
};

}  // namespace engine
