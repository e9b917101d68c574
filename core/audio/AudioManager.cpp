#include "core/audio/AudioManager.h"

#include <algorithm>

#include "core/events/EventHandler.h"
#include "core/pool/ObjectPoolManager.h"
#include "core/types/TimeInfo.h"
#include "dungeon/levels/DungeonManager.h"
#include "platform/engine/Content.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Random.h"
#include "platform/engine/SceneManager.h"

HOLLOWMERE_REGISTER_COMPONENT(AudioManager)

namespace {

engine::AudioMixerSnapshot* Snapshot(const std::shared_ptr<engine::AudioMixer>& mixer, const std::string& name) {
    if (!mixer || name.empty()) return nullptr;
    engine::AudioMixerSnapshot* s = mixer->FindSnapshot(name);
    if (!s) engine::Log::Error("AudioManager: the mixer has no snapshot '" + name + "'");
    return s;
}

}  // namespace

void AudioManager::Configure(const engine::ConfigNode& fields) {
    soundPrefab = engine::ObjectTemplate(fields.String("soundPrefab"));
    fields.Reference("ambientSoundAudioSource", ambientSoundAudioSource);
    fields.Reference("gameMusicAudioSource", gameMusicAudioSource);
    if (fields.Has("gameAudioMixer")) gameAudioMixer = engine::AudioMixer::Load(fields.String("gameAudioMixer"));
    gameMusicSnapshot = Snapshot(gameAudioMixer, fields.String("gameMusicSnapshot"));
    gameAmbientSnapshot = Snapshot(gameAudioMixer, fields.String("gameAmbientSnapshot"));
    silenceSnapshot = Snapshot(gameAudioMixer, fields.String("silenceSnapshot"));
    if (fields.Has("so_soundList")) so_soundList = SO_SoundList::Load(fields.String("so_soundList"));
    if (fields.Has("so_sceneSoundsList"))
        so_sceneSoundsList = SO_SceneSoundsList::Load(fields.String("so_sceneSoundsList"));
    defaultSceneMusicPlayTimeSeconds =
        fields.Float("defaultSceneMusicPlayTimeSeconds", defaultSceneMusicPlayTimeSeconds);
    sceneMusicStartMinSecs = fields.Float("sceneMusicStartMinSecs", sceneMusicStartMinSecs);
    sceneMusicStartMaxSecs = fields.Float("sceneMusicStartMaxSecs", sceneMusicStartMaxSecs);
    musicTransitionSecs = fields.Float("musicTransitionSecs", musicTransitionSecs);
}

void AudioManager::Awake() {
    Singleton::Awake();
    if (!IsTheInstance()) return;
    FillDictionaries();
    if (soundPrefab.empty())
        engine::Log::Error("AudioManager: no sound object template is set; one-shot sounds stay silent");
}

void AudioManager::FillDictionaries() {
    soundDictionary_.clear();
    sceneSoundsDictionary_.clear();
    // A name listed twice keeps its first entry.
    if (so_soundList)
        for (const SoundItem& item : so_soundList->soundDetails)
            if (!soundDictionary_.emplace(item.soundName, item).second)
                engine::Log::Error("AudioManager: sound " + std::string(SoundNameToString(item.soundName)) +
                                   " is listed twice; the first entry is used");
    if (so_sceneSoundsList)
        for (const SceneSoundsItem& item : so_sceneSoundsList->sceneSoundsDetails)
            if (!sceneSoundsDictionary_.emplace(item.sceneName, item).second)
                engine::Log::Error("AudioManager: scene " + std::string(SceneNameToString(item.sceneName)) +
                                   " is listed twice in the scene sounds; the first entry is used");
}

void AudioManager::OnEnable() {
    if (!IsTheInstance()) return;
    EventHandler::OnEveningStarted.Subscribe(this, &AudioManager::PlaySceneSoundsEveningStarted);
    EventHandler::OnWeatherChanged.Subscribe(this, &AudioManager::ForceUpdateSceneSounds);
    EventHandler::MorningStarted.Subscribe(
        this, static_cast<void (AudioManager::*)(const TimeInfo&)>(&AudioManager::PlaySceneSounds));
    EventHandler::AfterSceneLoadEvent.Subscribe(
        this, static_cast<void (AudioManager::*)(const std::string&)>(&AudioManager::PlaySceneSounds));
}

void AudioManager::OnDisable() {
    if (!IsTheInstance()) return;
    EventHandler::OnEveningStarted.Unsubscribe(this, &AudioManager::PlaySceneSoundsEveningStarted);
    EventHandler::OnWeatherChanged.Unsubscribe(this, &AudioManager::ForceUpdateSceneSounds);
    EventHandler::MorningStarted.Unsubscribe(
        this, static_cast<void (AudioManager::*)(const TimeInfo&)>(&AudioManager::PlaySceneSounds));
    EventHandler::AfterSceneLoadEvent.Unsubscribe(
        this, static_cast<void (AudioManager::*)(const std::string&)>(&AudioManager::PlaySceneSounds));
}

const SoundItem* AudioManager::FindSound(SoundName soundName) const {
    const auto it = soundDictionary_.find(soundName);
    return it == soundDictionary_.end() ? nullptr : &it->second;
}

// ---- One-shots ----

void AudioManager::PlaySound(SoundName soundName) {
    const SoundItem* item = FindSound(soundName);
    if (!item) {
        if (soundName != SoundName::None && reportedMissing_.insert(soundName).second)
            engine::Log::Error("AudioManager: sound " + std::string(SoundNameToString(soundName)) + " (" +
                               std::to_string(static_cast<int32_t>(soundName)) + ") is not in the sound list");
        return;
    }
    if (soundPrefab.empty()) return;
    PlaySound(*item);
}

void AudioManager::PlaySound(const SoundItem& soundItem) {
    Sound* sound = GetSoundFromPool();
    if (!sound) return;
    sound->SetSound(soundItem);
    ActivateAndDisableWhenFinished(soundItem, *sound);
}

void AudioManager::PlaySound(const engine::AudioClipRef& clip) {
    Sound* sound = GetSoundFromPool();
    if (!sound) return;
    sound->SetSound(clip);
    ActivateAndDisableWhenFinished(clip ? clip->length() : 0.0f, *sound);
}

void AudioManager::ActivateAndDisableWhenFinished(const SoundItem& soundItem, Sound& sound) {
    ActivateAndDisableWhenFinished(soundItem.soundClip ? soundItem.soundClip->length() : 0.0f, sound);
}

void AudioManager::ActivateAndDisableWhenFinished(float length, Sound& sound) {
    sound.Activate();
    StartRoutine(DisableWhenFinished(length, &sound));
}

engine::Routine AudioManager::DisableWhenFinished(float length, engine::Ref<Sound> sound) {
    co_await engine::WaitForSeconds(length);
    if (!sound) co_return;
    sound->Deactivate();
    try {
        ObjectPoolManager::Instance().Release(engine::Ref<engine::GameObject>(&sound->gameObject()));
    } catch (const engine::ObjectPoolException&) {
        // logged by the pool
    }
}

Sound* AudioManager::GetSoundFromPool() {
    if (soundPrefab.empty()) return nullptr;
    engine::GameObject* object = nullptr;
    try {
        object = ObjectPoolManager::Instance().Acquire(soundPrefab, {0, 0, 0}, {0, 0, 0});
    } catch (const engine::ObjectPoolException&) {
        return nullptr;  // logged by the pool
    }
    if (!object) return nullptr;
    Sound* sound = object->GetComponent<Sound>();
    if (!sound) {
        engine::Log::Error("AudioManager: template '" + soundPrefab.name() + "' carries no Sound");
        ObjectPoolManager::Instance().Release(engine::Ref<engine::GameObject>(object));
    }
    return sound;
}

// ---- The background ----

bool AudioManager::InDungeon() const {
    const auto* dungeon = BrindleMark::Dungeon::DungeonManager::Instance();
    return dungeon && dungeon->IsInDungeon();
}

void AudioManager::PlaySceneSounds() {
    if (InDungeon()) return;
    PlaySceneSounds(std::nullopt, std::nullopt, 0, 0);
}

void AudioManager::PlaySceneSounds(const TimeInfo& /*timeInfo*/) {
    PlaySceneSounds();
}

void AudioManager::PlaySceneSounds(const std::string& /*sceneName*/) {
    PlaySceneSounds();
}

void AudioManager::PlaySceneSoundsEveningStarted() {
    if (InDungeon()) return;
    PlaySceneSounds(std::nullopt, std::nullopt, 4, 4);
}

void AudioManager::PlaySceneSounds(std::optional<SoundItem> music, std::optional<SoundItem> ambient,
                                   float stopSoundTransition, float startSoundTransition) {
    const std::optional<SceneName> scene = TryParseSceneName(engine::SceneManager::GetActiveScene().name(), true);
    const auto entry = scene ? sceneSoundsDictionary_.find(*scene) : sceneSoundsDictionary_.end();
    const bool chooseForScene = !music && !ambient;
    if (!scene || (chooseForScene && entry == sceneSoundsDictionary_.end())) {
        StopSounds(0.5f);
        return;
    }
    if (chooseForScene) {
        if (const SoundItem* m = FindSound(entry->second.GetMusicForScene())) music = *m;
        if (const SoundItem* a = FindSound(entry->second.GetAmbientSoundForScene())) ambient = *a;
    }
    StopSounds(stopSoundTransition);
    background_ = StartRoutine(PlaySceneSoundsRoutine(defaultSceneMusicPlayTimeSeconds, std::move(music),
                                                      std::move(ambient), stopSoundTransition, startSoundTransition));
}

void AudioManager::StopSounds(float stopSoundTransition) {
    StopRoutine(background_);
    background_ = {};
    MoveTo(silenceSnapshot, stopSoundTransition, "silence");
}

engine::Routine AudioManager::PlaySceneSoundsRoutine(float musicPlaySeconds, std::optional<SoundItem> music,
                                                     std::optional<SoundItem> ambient, float stopSoundTransition,
                                                     float startSoundTransition) {
    // A choice with music but no ambience stays silent.
    if (!ambient) co_return;
    if (stopSoundTransition != 0) co_await engine::WaitForSecondsRealtime(stopSoundTransition);
    PlayAmbientSoundClip(*ambient, startSoundTransition);
    if (!music) co_return;
    for (;;) {
        co_await engine::WaitForSeconds(engine::Random::Range(sceneMusicStartMinSecs, sceneMusicStartMaxSecs));
        PlayMusicSoundClip(*music, musicTransitionSecs);
        // Counted in real time: a turn already playing runs on through a pause.
        for (float played = 0; played < musicPlaySeconds && !stopMusic; played += 0.5f) co_await waitHalfSecond;
        PlayAmbientSoundClip(*ambient, musicTransitionSecs);
    }
}

void AudioManager::MoveTo(engine::AudioMixerSnapshot* snapshot, float seconds, const char* which) {
    if (snapshot)
        snapshot->TransitionTo(seconds);
    else if (gameAudioMixer)
        engine::Log::Warning(std::string("AudioManager: no ") + which + " snapshot to move to");
}

void AudioManager::PlayMusicSoundClip(const SoundItem& soundItem, float transition) {
    if (gameAudioMixer)
        gameAudioMixer->SetFloat(std::string(MUSIC_VOLUME_EXPOSED),
                                 ConvertSoundVolumeDecimalFractionToDecibels(soundItem.soundVolume));
    if (gameMusicAudioSource) {
        gameMusicAudioSource->SetClip(soundItem.soundClip);
        gameMusicAudioSource->Play();
    }
    MoveTo(gameMusicSnapshot, transition, "music");
}

void AudioManager::PlayAmbientSoundClip(const SoundItem& soundItem, float transition) {
    if (gameAudioMixer)
        gameAudioMixer->SetFloat(std::string(AMBIENT_VOLUME_EXPOSED),
                                 ConvertSoundVolumeDecimalFractionToDecibels(soundItem.soundVolume));
    if (ambientSoundAudioSource) {
        ambientSoundAudioSource->SetClip(soundItem.soundClip);
        const float length = soundItem.soundClip ? soundItem.soundClip->length() : 0.0f;
        ambientSoundAudioSource->SetTime(engine::Random::Range(0.0f, std::max(length - 0.001f, 0.0f)));
        ambientSoundAudioSource->Play();
    }
    MoveTo(gameAmbientSnapshot, transition, "ambient");
}
