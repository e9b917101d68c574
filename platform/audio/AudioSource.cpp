#include "platform/audio/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "platform/audio/AudioListener.h"
#include "platform/audio/AudioPlayback.h"
#include "platform/engine/Content.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"

namespace engine {

HOLLOWMERE_REGISTER_COMPONENT(AudioSource)

void AudioSource::Configure(const ConfigNode& fields) {
    if (fields.Has("clip")) clip_ = AudioClips::Find(fields.String("clip"));
    SetVolume(fields.Float("volume", volume_));
    SetPitch(fields.Float("pitch", pitch_));
    loop_ = fields.Bool("loop", loop_);
    mute_ = fields.Bool("mute", mute_);
    playOnAwake_ = fields.Bool("playOnAwake", playOnAwake_);
    mixerGroup_ = fields.String("outputAudioMixerGroup", mixerGroup_);
}

void AudioSource::OnEnable() {
    if (playOnAwake_) Play();
}

void AudioSource::OnDisable() {
    Stop();
}

double AudioSource::Now() const {
    return Time::realtimeSinceStartupAsDouble();
}

void AudioSource::SetClip(AudioClipRef clip) {
    if (clip == clip_) return;
    Stop();
    clip_ = std::move(clip);
}

void AudioSource::SetVolume(float volume) {
    volume_ = std::isfinite(volume) ? std::clamp(volume, 0.0f, 1.0f) : 1.0f;
}

void AudioSource::SetPitch(float pitch) {
    pitch_ = std::isfinite(pitch) ? std::clamp(pitch, -3.0f, 3.0f) : 1.0f;
}

float AudioSource::Elapsed() const {
    return static_cast<float>(Now() - startedAt_) * std::fabs(pitch_);
}

float AudioSource::time() const {
    if (!clip_) return 0;
    if (!playing_) return offset_;
    const float length = clip_->length();
    const float at = offset_ + Elapsed();
    if (loop_) return length > 0 ? std::fmod(at, length) : 0;
    return std::min(at, length);
}

void AudioSource::SetTime(float seconds) {
    const float length = clip_ ? clip_->length() : 0;
    offset_ = std::isfinite(seconds) && length > 0 ? std::clamp(seconds, 0.0f, std::nextafter(length, 0.0f)) : 0;
    timeSet_ = true;
    if (playing_) Play();
}

bool AudioSource::isPlaying() const {
    if (!playing_ || !clip_) return false;
    return loop_ || offset_ + Elapsed() < clip_->length();
}

void AudioSource::Play() {
    if (!clip_ || !isActiveAndEnabled()) return;
    if (playing_) EndRecord();
    if (!timeSet_) offset_ = 0;
    timeSet_ = false;
    playing_ = true;
    startedAt_ = Now();
    PlaybackRecord r;
    r.source = gameObject().name();
    r.clip = clip_->name();
    r.clipLength = clip_->length();
    r.volume = volume_;
    r.pitch = pitch_;
    r.startOffset = offset_;
    r.loop = loop_;
    r.mute = mute_;
    r.masterVolume = AudioListener::volume();
    r.mixerGroup = mixerGroup_;
    r.startTime = startedAt_;
    if (!loop_ && pitch_ != 0) r.naturalEnd = startedAt_ + (clip_->length() - offset_) / std::fabs(pitch_);
    record_ = AudioPlayback::Begin(std::move(r));
}

void AudioSource::EndRecord() {
    if (record_ != 0) AudioPlayback::End(record_, Now());
    record_ = 0;
}

void AudioSource::Stop() {
    if (playing_) EndRecord();
    playing_ = false;
    offset_ = 0;
    timeSet_ = false;
}

}  // namespace engine
