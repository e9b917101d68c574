#include "core/audio/Sound.h"

#include "platform/engine/Content.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Random.h"

HOLLOWMERE_REGISTER_COMPONENT(Sound)

void Sound::Awake() {
    audioSource_ = GetComponent<engine::AudioSource>();
    if (!audioSource_) engine::Log::Error("Sound '" + gameObject().name() + "' has no AudioSource");
}

void Sound::SetSound(const SoundItem& soundItem) {
    if (!audioSource_) return;
    audioSource_->SetPitch(
        engine::Random::Range(soundItem.soundPitchRandomVariationMin, soundItem.soundPitchRandomVariationMax));
    audioSource_->SetVolume(soundItem.soundVolume);
    audioSource_->SetClip(soundItem.soundClip);
}

void Sound::SetSound(const engine::AudioClipRef& clip) {
    if (!audioSource_) return;
    audioSource_->SetPitch(1);
    audioSource_->SetVolume(1);
    audioSource_->SetClip(clip);
}

void Sound::Activate() {
    if (audioSource_ && audioSource_->clip()) audioSource_->Play();
}

void Sound::Deactivate() {
    if (audioSource_ && audioSource_->clip()) audioSource_->Stop();
}
