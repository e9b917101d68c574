#pragma once

#include "core/audio/SoundItem.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/Component.h"
#include "platform/engine/Object.h"

// The pooled one-shot: plays one sound on its object's audio source.
class Sound : public engine::Component {
public:
    void Awake() override;

    // Pitch drawn in the item's range (both ends included), the item's volume and clip.
    void SetSound(const SoundItem& soundItem);
    // Pitch 1, volume 1.
    void SetSound(const engine::AudioClipRef& clip);
    // Plays when there is a clip.
    void Activate();
    // Stops when there is a clip.
    void Deactivate();

    engine::AudioSource* audioSource() const { return audioSource_.get(); }

private:
    engine::Ref<engine::AudioSource> audioSource_;
};
