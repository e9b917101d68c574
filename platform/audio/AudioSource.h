#pragma once

#include <cstdint>
#include <string>

#include "platform/audio/AudioClip.h"
#include "platform/engine/Component.h"

namespace engine {

// Plays one clip at a time in real time (game pauses do not stop it). Headless it keeps its
// play position and records every play in AudioPlayback.
class AudioSource : public Component {
public:
    // "clip" (a name in Audio/Clips), "volume", "pitch", "loop", "mute", "playOnAwake",
    // "outputAudioMixerGroup".
    void Configure(const ConfigNode& fields) override;
    void OnEnable() override;
    void OnDisable() override;

    const AudioClipRef& clip() const { return clip_; }
    // A new clip stops the one playing.
    void SetClip(AudioClipRef clip);
    float volume() const { return volume_; }
    // Kept within [0, 1].
    void SetVolume(float volume);
    float pitch() const { return pitch_; }
    // Kept within [-3, 3].
    void SetPitch(float pitch);
    bool loop() const { return loop_; }
    void SetLoop(bool loop) { loop_ = loop; }
    bool mute() const { return mute_; }
    void SetMute(bool mute) { mute_ = mute; }
    bool playOnAwake() const { return playOnAwake_; }
    void SetPlayOnAwake(bool play) { playOnAwake_ = play; }
    const std::string& outputAudioMixerGroup() const { return mixerGroup_; }
    void SetOutputAudioMixerGroup(std::string group) { mixerGroup_ = std::move(group); }

    // The play position in seconds; set before Play it is where the play starts.
    float time() const;
    // Kept within [0, clip length); while playing the play jumps there.
    void SetTime(float seconds);

    // Plays the clip from its start, or from the position set since the last play; nothing
    // without a clip or while disabled. A play while playing starts over.
    void Play();
    void Stop();
    bool isPlaying() const;

private:
    double Now() const;
    float Elapsed() const;
    void EndRecord();

    AudioClipRef clip_;
    float volume_ = 1;
    float pitch_ = 1;
    bool loop_ = false;
    bool mute_ = false;
    bool playOnAwake_ = false;
    std::string mixerGroup_;

    bool playing_ = false;
    bool timeSet_ = false;
    float offset_ = 0;
    double startedAt_ = 0;
    uint64_t record_ = 0;
};

}  // namespace engine
