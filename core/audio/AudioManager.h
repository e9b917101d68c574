#pragma once

#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "core/audio/SO_SceneSoundsList.h"
#include "core/audio/SO_SoundList.h"
#include "core/audio/Sound.h"
#include "core/audio/SoundItem.h"
#include "core/scenes/SceneName.h"
#include "core/utils/Singleton.h"
#include "platform/audio/AudioMixer.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/Routine.h"
#include "platform/pool/ObjectTemplate.h"

class TimeInfo;

// The game's one sound service: one-shot sounds on pooled sound objects, and the active
// scene's never-ending background of ambience with a turn of music every 20 to 40 game seconds.
// Scene loads, the evening, the morning after sleep and weather changes choose the background
// again; in the dungeon only the dungeon's own ambience changes it.
class AudioManager : public BrindleMark::Utils::Singleton<AudioManager> {
public:
    static constexpr std::string_view MUSIC_VOLUME_EXPOSED = "MusicVolume";
    static constexpr std::string_view AMBIENT_VOLUME_EXPOSED = "AmbientVolume";

    // "soundPrefab" (template with a Sound), "ambientSoundAudioSource" and "gameMusicAudioSource"
    // (paths of objects with an AudioSource), "gameAudioMixer" (mixer resource), the snapshot
    // names "gameMusicSnapshot", "gameAmbientSnapshot", "silenceSnapshot", the resources
    // "so_soundList" and "so_sceneSoundsList", and the four timings.
    void Configure(const engine::ConfigNode& fields) override;
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    // One-shots. A name the list does not hold plays nothing (logged once per name; None is silent).
    void PlaySound(SoundName soundName);
    void PlaySound(const SoundItem& soundItem);
    void PlaySound(const engine::AudioClipRef& clip);
    void ActivateAndDisableWhenFinished(const SoundItem& soundItem, Sound& sound);
    void ActivateAndDisableWhenFinished(float length, Sound& sound);
    // None (logged) when there is no template or the pool cannot give one.
    Sound* GetSoundFromPool();

    // The scene's background, chosen for the moment, started without transitions; skipped in the dungeon.
    void PlaySceneSounds();
    void PlaySceneSounds(const TimeInfo& timeInfo);
    void PlaySceneSounds(const std::string& sceneName);
    // The same with 4-second stop and start transitions.
    void PlaySceneSoundsEveningStarted();
    void ForceUpdateSceneSounds() { PlaySceneSounds(); }
    // Stops the running background and starts one with these layers (both absent: the scene's choice).
    void PlaySceneSounds(std::optional<SoundItem> music, std::optional<SoundItem> ambient, float stopSoundTransition,
                         float startSoundTransition);
    // Stops the background routine and fades the mixer to silence.
    void StopSounds(float stopSoundTransition);
    void StopSceneMusic() { stopMusic = true; }
    void ContinueSceneMusic() { stopMusic = false; }

    void PlayMusicSoundClip(const SoundItem& soundItem, float transition);
    void PlayAmbientSoundClip(const SoundItem& soundItem, float transition);

    static float ConvertSoundVolumeDecimalFractionToDecibels(float volumeDecimalFraction) {
        return volumeDecimalFraction * 100 - 80;
    }

    // Configured
    engine::ObjectTemplate soundPrefab;
    engine::Ref<engine::AudioSource> ambientSoundAudioSource;
    engine::Ref<engine::AudioSource> gameMusicAudioSource;
    std::shared_ptr<engine::AudioMixer> gameAudioMixer;
    engine::AudioMixerSnapshot* gameMusicSnapshot = nullptr;
    engine::AudioMixerSnapshot* gameAmbientSnapshot = nullptr;
    engine::AudioMixerSnapshot* silenceSnapshot = nullptr;
    std::shared_ptr<const SO_SoundList> so_soundList;
    std::shared_ptr<const SO_SceneSoundsList> so_sceneSoundsList;
    float defaultSceneMusicPlayTimeSeconds = 120;
    float sceneMusicStartMinSecs = 20;
    float sceneMusicStartMaxSecs = 40;
    float musicTransitionSecs = 8;

    const std::map<SoundName, SoundItem>& soundDictionary() const { return soundDictionary_; }
    const std::map<SceneName, SceneSoundsItem>& sceneSoundsDictionary() const { return sceneSoundsDictionary_; }
    bool IsStopMusic() const { return stopMusic; }
    bool BackgroundRunning() const { return background_.IsRunning(); }

private:
    void FillDictionaries();
    const SoundItem* FindSound(SoundName soundName) const;
    void MoveTo(engine::AudioMixerSnapshot* snapshot, float seconds, const char* which);
    bool InDungeon() const;
    engine::Routine DisableWhenFinished(float length, engine::Ref<Sound> sound);
    engine::Routine PlaySceneSoundsRoutine(float musicPlaySeconds, std::optional<SoundItem> music,
                                           std::optional<SoundItem> ambient, float stopSoundTransition,
                                           float startSoundTransition);

    std::map<SoundName, SoundItem> soundDictionary_;
    std::map<SceneName, SceneSoundsItem> sceneSoundsDictionary_;
    engine::RoutineHandle background_;
    const engine::WaitForSecondsRealtime waitHalfSecond{0.5f};
    bool stopMusic = false;
    std::set<SoundName> reportedMissing_;
};
