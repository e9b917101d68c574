/*
 * Checks how the audio manager turns the scene, the clock and the weather into sounds, by loading
 * a small scene of managers from JSON and reading back what was played and which snapshot the
 * mixer heads for. The fixture registers the tables, loads the managers, then makes a farm scene
 * active at ten on a spring morning. A test changes one of these inputs, calls the manager or
 * raises an event, and advances the engine with Tick, by its default step or by half a second.
 * Expected clips and levels follow from the JSON tables at the top, so the two must be changed
 * together.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/audio/AudioManager.h"
#include "core/events/EventHandler.h"
#include "dungeon/levels/DungeonManager.h"
#include "dungeon/levels/Generator.h"
#include "platform/audio/AudioPlayback.h"
#include "platform/engine/Log.h"
#include "support/EngineFixture.h"
#include "world/time/TimeManager.h"
#include "world/weather/WeatherManager.h"

using namespace engine;
using BrindleMark::Dungeon::DungeonManager;

namespace {

// Lengths are in seconds. The 0.4 s of "hoe" decides how long its pooled object stays out in the
// one-shot test.
constexpr const char* kClips = R"({"clips": [
    {"name": "hoe", "length": 0.4}, {"name": "day", "length": 30}, {"name": "night", "length": 30},
    {"name": "winter_day", "length": 30}, {"name": "winter_night", "length": 30}, {"name": "rain", "length": 30},
    {"name": "snow", "length": 30}, {"name": "theme", "length": 90}, {"name": "cave", "length": 20}, {"name": "deep", "length": 20}]})";

// The decibel levels expected below follow from soundVolume as 100 * volume - 80, so 0.7 gives -10
// and 0.25 gives -55. The entry keyed 4001 gives its sound by number instead of by name; the night
// cases reach it as AmbientNightDryForest. Hoe1 stands twice, first with "hoe" and last with
// "day", which makes eleven entries but ten sounds.
constexpr const char* kSounds = R"({"soundDetails": [
    {"soundName": "Hoe1", "soundClip": "hoe", "soundVolume": 0.6, "soundPitchRandomVariationMin": 0.9, "soundPitchRandomVariationMax": 1.1},
    {"soundName": "AmbientDayDryForest", "soundClip": "day", "soundVolume": 0.7},
    {"soundName": 4001, "soundClip": "night", "soundVolume": 0.5},
    {"soundName": "AmbientWinterDayDryForest", "soundClip": "winter_day", "soundVolume": 0.4},
    {"soundName": "AmbientWinterNightDryForest", "soundClip": "winter_night", "soundVolume": 0.3},
    {"soundName": "AmbientLightRain", "soundClip": "rain", "soundVolume": 0.8},
    {"soundName": "AmbientHeavySnow", "soundClip": "snow", "soundVolume": 0.9},
    {"soundName": "AmbientCave1", "soundClip": "cave", "soundVolume": 0.5},
    {"soundName": "AmbientCave2", "soundClip": "deep", "soundVolume": 0.5},
    {"soundName": "MusicFarm", "soundClip": "theme", "soundVolume": 0.25},
    {"soundName": "Hoe1", "soundClip": "day", "soundVolume": 1}]})";

// The lower-case scene2_town must still be found as Scene2_Town. That scene has ambience without
// music, PrologueFlat has music without ambience, and the farm has both.
constexpr const char* kSceneSounds = R"({"sceneSoundsDetails": [
    {"sceneName": "Scene1_Farm", "ambient": [
        {"condition": "DryDay", "soundName": "AmbientDayDryForest"}, {"condition": "DryNight", "soundName": "AmbientNightDryForest"},
        {"condition": "DryWinterDay", "soundName": "AmbientWinterDayDryForest"}, {"condition": "DryWinterNight", "soundName": "AmbientWinterNightDryForest"},
        {"condition": "WeatherLightRain", "soundName": "AmbientLightRain"}, {"condition": "WeatherHeavySnow", "soundName": "AmbientHeavySnow"}],
     "music": [{"condition": "Default", "soundName": "MusicFarm"}]},
    {"sceneName": "scene2_town", "ambient": [{"condition": "Default", "soundName": "AmbientCave1"}], "music": []},
    {"sceneName": "PrologueFlat", "ambient": [], "music": [{"condition": "Default", "soundName": "MusicFarm"}]}]})";

class AudioManagerTest : public testsupport::EngineTest {
protected:
    // The tables and the template are registered before the scene that refers to them is loaded.
    // The farm is made active after that; the managers stay loaded in their own scene when a test
    // changes the active one.
    void SetUp() override {
        EngineTest::SetUp();
        // Playback records are shared by the whole process, so those of an earlier test would
        // otherwise upset a test that expects none.
        AudioPlayback::Clear();
        Content::RegisterResource("Audio/Clips", kClips);
        Content::RegisterResource("Audio/SoundList", kSounds);
        Content::RegisterResource("Audio/SceneSoundsList", kSceneSounds);
        Content::RegisterResource("Audio/Mixer", R"({"exposedParameters": {"MusicVolume": 0, "AmbientVolume": 0},
            "snapshots": ["Music", "Ambient", "Silence"]})");
        Content::RegisterTemplate(
            "TestSound", R"({"name": "TestSound", "components": [{"type": "AudioSource"}, {"type": "Sound"}]})");
        // The two audio sources are named by path, "AudioManager/Ambient" and
        // "AudioManager/Music", so renaming a child means changing its path too. The three
        // snapshot names must likewise match the list in Audio/Mixer.
        Content::RegisterScene("Managers", R"({"objects": [
            {"name": "ObjectPoolManager", "components": [{"type": "ObjectPoolManager",
                "m_poolLibrary": [{"name": "Sound", "template": "TestSound", "maximum": 2}]}]},
            {"name": "TimeManager", "components": [{"type": "GenerateGUID", "GUID": "c0ffee00-0000-4000-8000-000000000001"}, {"type": "TimeManager"}]},
            {"name": "DungeonManager", "components": [{"type": "DungeonManager"}]},
            {"name": "AudioManager", "components": [{"type": "AudioManager", "soundPrefab": "TestSound",
                "ambientSoundAudioSource": "AudioManager/Ambient", "gameMusicAudioSource": "AudioManager/Music",
                "gameAudioMixer": "Audio/Mixer", "gameMusicSnapshot": "Music", "gameAmbientSnapshot": "Ambient",
                "silenceSnapshot": "Silence", "so_soundList": "Audio/SoundList", "so_sceneSoundsList": "Audio/SceneSoundsList"}],
             "children": [{"name": "Ambient", "components": [{"type": "AudioSource", "loop": true}]},
                          {"name": "Music", "components": [{"type": "AudioSource", "loop": true}]}]}]})");
        // Lives until SetUp returns, so it covers the load, the first tick and the change to the
        // farm.
        LogCapture quiet;
        ASSERT_TRUE(TickUntilDone(SceneManager::LoadSceneAsync("Managers")));
        Tick();
        audio = AudioManager::Instance();
        // A failed ASSERT in SetUp makes GoogleTest skip the test body, so the tests can use the
        // pointer without checking it.
        ASSERT_TRUE(audio);
        EnterScene("Scene1_Farm");
        SetMoment(Season::Spring, 10);
    }
    void TearDown() override {
        // Time scale is global, and the music test ends with it at 0, which would freeze game time
        // for the next test.
        Time::SetTimeScale(1);
        EngineTest::TearDown();
    }

    // The scene that was active before stays loaded, which is what lets the dungeon test go back
    // to the farm by name.
    static void EnterScene(const std::string& name) { SceneManager::SetActiveScene(SceneManager::CreateScene(name)); }
    // Writes straight into the time manager's own TimeInfo and raises no event, so a test must
    // still call PlaySceneSounds or raise an event for the change to be heard.
    static void SetMoment(Season season, int hour) {
        TimeInfo& t = TimeManager::Instance()->TimeInfo();
        t.gameSeason = season;
        t.gameHour = hour;
        t.gameMinute = 0;
    }
    // An empty string stands for no clip, so silence can be compared like a name.
    std::string AmbientClip() const {
        const auto& clip = audio->ambientSoundAudioSource->clip();
        return clip ? clip->name() : "";
    }
    // Gives the snapshot the mixer is heading for, not the one it has reached, so it can be
    // checked while a fade of several seconds is still running.
    std::string MixerAt() const {
        const auto* s = audio->gameAudioMixer->targetSnapshot();
        return s ? s->name() : "";
    }
    // The parameter must be one the mixer exposes, because the result is dereferenced without a
    // check.
    float Level(std::string_view parameter) const { return *audio->gameAudioMixer->GetFloat(std::string(parameter)); }

    AudioManager* audio = nullptr;
};

// A scene whose only background object is a WeatherManager's weather.
class WithWeather : public AudioManagerTest {
protected:
    // The base comes first, so that the weather object is created with the managers loaded and the
    // farm active.
    void SetUp() override {
        AudioManagerTest::SetUp();
        LogCapture quiet;  // no unique ID, no clock-driven scene set-up: not what these tests look at
        weather = GameObject::Create("WeatherManager")->AddComponent<WeatherManager>();
    }
    WeatherManager* weather = nullptr;
};

}  // namespace

// Follows one pooled object from PlaySound to its release. The clip lasts 0.4 s: the object is
// still out after 19 default ticks of running game time and back after 21, which fits a step of
// 0.02 s (0.38 s and 0.42 s).
TEST_F(AudioManagerTest, AOneShotComesFromThePoolAndGoesBackAfterItsClipInGameTime) {
    audio->PlaySound(SoundName::Hoe1);
    const PlaybackRecord* played = AudioPlayback::LastOf("hoe");
    ASSERT_TRUE(played);
    EXPECT_FLOAT_EQ(played->volume, 0.6f);
    EXPECT_GE(played->pitch, 0.9f);
    EXPECT_LE(played->pitch, 1.1f);
    // The pooled object is recognised by the clip on its source. The search includes inactive
    // objects, so one that was released too early is still found and fails the active check with a
    // clear message.
    GameObject* pooled = nullptr;
    for (Sound* sound : FindObjectsOfType<Sound>(true))
        if (sound->audioSource() && sound->audioSource()->clip() && sound->audioSource()->clip()->name() == "hoe")
            pooled = &sound->gameObject();
    ASSERT_TRUE(pooled);
    EXPECT_TRUE(pooled->activeSelf());

    // A hundred ticks would outlast the clip several times over if the release were timed by real
    // time.
    Time::SetTimeScale(0);
    Tick(100);
    EXPECT_TRUE(pooled->activeSelf()) << "released while game time stood still";
    Time::SetTimeScale(1);
    Tick(19);
    EXPECT_TRUE(pooled->activeSelf());
    Tick(2);
    EXPECT_FALSE(pooled->activeSelf());
}

// ChopTree has no entry in the sound list. Asking for it twice gives one error in total, and None
// adds no error of its own.
TEST_F(AudioManagerTest, AMissingSoundIsLoggedOnceAndNothingPlays) {
    LogCapture cap;
    audio->PlaySound(SoundName::ChopTree);
    audio->PlaySound(SoundName::ChopTree);
    audio->PlaySound(SoundName::None);
    EXPECT_TRUE(AudioPlayback::records().empty());
    EXPECT_EQ(cap.Count(LogLevel::Error), 1u);
    EXPECT_TRUE(cap.Contains("sound ChopTree (3001) is not in the sound list"));
}

TEST_F(AudioManagerTest, TheFirstOfTwoEntriesForOneSoundIsKept) {
    // Clip "hoe" shows that the first entry won; the later duplicate would have given "day".
    EXPECT_EQ(audio->soundDictionary().at(SoundName::Hoe1).soundClip->name(), "hoe");
    EXPECT_EQ(audio->soundDictionary().size(), 10u);
    EXPECT_TRUE(audio->sceneSoundsDictionary().count(SceneName::Scene2_Town));
}

// Hours 6 and 20 are where day and night begin, and 5 is still night. The last two rows show that
// rain and snow win over season and hour. Each level comes from the sound's volume, for example
// 0.9 for heavy snow: 100 * 0.9 - 80 = 10.
TEST_F(WithWeather, AmbienceFollowsSceneSeasonHourAndWeatherWithItsLevelInDecibels) {
    struct Case {
        Season season;
        int hour;
        Weather weather;
        const char* clip;
        float decibels;
    } cases[] = {
        {Season::Spring, 10, Weather::Dry, "day", -10},       {Season::Summer, 5, Weather::Dry, "night", -30},
        {Season::Winter, 6, Weather::Dry, "winter_day", -40}, {Season::Winter, 20, Weather::Dry, "winter_night", -50},
        {Season::Winter, 0, Weather::LightRain, "rain", 0},   {Season::Winter, 13, Weather::HeavySnow, "snow", 10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.clip);
        SetMoment(c.season, c.hour);
        // Set directly, without an event, so the explicit PlaySceneSounds below is what picks up
        // the new row.
        weather->currentWeather = c.weather;
        audio->PlaySceneSounds();
        EXPECT_EQ(AmbientClip(), c.clip);
        EXPECT_TRUE(audio->ambientSoundAudioSource->isPlaying());
        EXPECT_NEAR(Level(AudioManager::AMBIENT_VOLUME_EXPOSED), c.decibels, 1e-4f);
        EXPECT_EQ(MixerAt(), "Ambient");
    }
}

// With no matching entry the clip is cleared, the background routine is not running and the mixer
// goes to Silence.
TEST_F(WithWeather, AWeatherWithoutAnEntryLeavesTheSceneSilent) {
    weather->currentWeather = Weather::HeavyRain;  // the farm lists no heavy rain and no Default ambience
    audio->PlaySceneSounds();
    EXPECT_EQ(AmbientClip(), "");
    EXPECT_FALSE(audio->BackgroundRunning());
    EXPECT_EQ(MixerAt(), "Silence");
}

TEST_F(AudioManagerTest, SceneNamesMatchIgnoringCaseAndAnUnknownSceneFadesToSilence) {
    EnterScene("SCENE2_TOWN");
    audio->PlaySceneSounds();
    EXPECT_EQ(AmbientClip(), "cave");

    // Neither scene has an entry in the scene list, and both get the same fade of half a second.
    for (const char* scene : {"Nowhere", "Scene5_NorthForest"}) {
        SCOPED_TRACE(scene);
        EnterScene(scene);
        audio->PlaySceneSounds();
        EXPECT_EQ(MixerAt(), "Silence");
        EXPECT_FLOAT_EQ(audio->gameAudioMixer->transitions().back().seconds, 0.5f);
    }
}

TEST_F(AudioManagerTest, MusicWithoutAmbienceStaysSilent) {
    EnterScene("PrologueFlat");
    audio->PlaySceneSounds();
    // Fifty seconds is longer than the longest wait before a music turn, so music that was merely
    // delayed would have started by now.
    Tick(100, 0.5);
    EXPECT_FALSE(audio->gameMusicAudioSource->isPlaying());
    EXPECT_FALSE(audio->BackgroundRunning());
}

// Steps of half a second make the tick counts easy to read: 39 ticks are 19.5 s, just short of the
// shortest wait, and 81 are 40.5 s, one step past the longest.
TEST_F(AudioManagerTest, MusicTurnsComeAfterTwentyToFortyGameSecondsAndLastTheirPlayTimeInRealTime) {
    audio->PlaySceneSounds();
    Tick(39, 0.5);  // 19.5 s
    EXPECT_FALSE(audio->gameMusicAudioSource->isPlaying());
    // The wait is random within its range, so the loop looks for the start tick by tick; the cap
    // of 90 ends it if music does not come.
    int waited = 39;
    while (!audio->gameMusicAudioSource->isPlaying() && waited < 90) Tick(1, 0.5), ++waited;
    ASSERT_LE(waited, 81) << "music started after more than 40 s";
    EXPECT_EQ(MixerAt(), "Music");
    EXPECT_FLOAT_EQ(audio->gameAudioMixer->transitions().back().seconds, 8);
    EXPECT_NEAR(Level(AudioManager::MUSIC_VOLUME_EXPOSED), -55, 1e-4f);

    // The turn runs its 120 s although game time stands still.
    Time::SetTimeScale(0);
    // 239 ticks are 119.5 s of real time, still inside the turn; two more make 120.5 s and end it.
    Tick(239, 0.5);
    EXPECT_EQ(MixerAt(), "Music");
    Tick(2, 0.5);
    EXPECT_EQ(MixerAt(), "Ambient");
    // The wait before the next turn does not advance while paused.
    const size_t transitions = audio->gameAudioMixer->transitions().size();
    // A hundred seconds is far beyond the 40 s maximum, so a wait counted in real time would have
    // added a transition here.
    Tick(200, 0.5);
    EXPECT_EQ(audio->gameAudioMixer->transitions().size(), transitions);
}

// Stopping the music does not cancel the turns. After 82 ticks (41 s) the music source is playing,
// yet the mixer already heads back to Ambient, so the turn is not heard in the mix.
TEST_F(AudioManagerTest, StoppedMusicGoesBackToTheAmbienceAtOnceOnEachTurn) {
    audio->StopSceneMusic();
    audio->PlaySceneSounds();
    Tick(82, 0.5);
    ASSERT_TRUE(audio->gameMusicAudioSource->isPlaying());
    EXPECT_EQ(MixerAt(), "Ambient");
    audio->ContinueSceneMusic();
    EXPECT_FALSE(audio->IsStopMusic());
}

TEST_F(AudioManagerTest, TheEveningFadesOutThenInOverFourSecondsEach) {
    // The clock is set before the event, because the ambience chosen after the fade-out depends on
    // the hour: 20 gives the night clip.
    SetMoment(Season::Spring, 20);
    EventHandler::CallEveningStarted();
    // A reference, not a copy, so back() below also sees the transitions added by later ticks.
    const auto& transitions = audio->gameAudioMixer->transitions();
    EXPECT_EQ(transitions.back().snapshot, "Silence");
    EXPECT_FLOAT_EQ(transitions.back().seconds, 4);
    // Seven ticks are 3.5 s, inside the fade-out; two more make 4.5 s, when the fade-in has begun.
    Tick(7, 0.5);
    EXPECT_EQ(MixerAt(), "Silence");
    Tick(2, 0.5);
    EXPECT_EQ(MixerAt(), "Ambient");
    EXPECT_FLOAT_EQ(transitions.back().seconds, 4);
    EXPECT_EQ(AmbientClip(), "night");
}

TEST_F(AudioManagerTest, InTheDungeonOnlyLevelChangesChooseTheSound) {
    // The dungeon manager stands before the audio in the persistent scene, so the audio hears of
    // the cave from the same scene load.
    EnterScene("Scene4_Dungeon");
    GameObject* cave = GameObject::Create("Generator");
    cave->AddComponent<BrindleMark::Dungeon::Generator>();
    // Counted before the load event, so entering the cave must itself add no transition, nor may
    // the weather, evening and morning events that follow.
    const size_t before = audio->gameAudioMixer->transitions().size();
    EventHandler::CallAfterSceneLoadEvent("Scene4_Dungeon");
    EXPECT_TRUE(DungeonManager::Instance()->IsInDungeon());
    EventHandler::CallWheatherChanged();
    EventHandler::CallEveningStarted();
    EventHandler::CallMorningStarted(TimeManager::Instance()->TimeInfo());
    EXPECT_EQ(audio->gameAudioMixer->transitions().size(), before);

    // The cave object is removed and the farm made active before the second load event, so that
    // the dungeon manager finds itself outside and the audio goes back to the farm's ambience.
    DestroyImmediate(cave);
    SceneManager::SetActiveScene(SceneManager::GetSceneByName("Scene1_Farm"));
    EventHandler::CallAfterSceneLoadEvent("Scene1_Farm");
    EXPECT_FALSE(DungeonManager::Instance()->IsInDungeon());
    EXPECT_EQ(AmbientClip(), "day");
}

// The conversion is static and needs no fixture. It is linear, 100 * fraction - 80: silence is
// -80, 0.8 leaves the level unchanged at 0, and 1 amplifies by 20.
TEST(AudioManagerVolumeTest, FractionsBecomeDecibels) {
    struct Case {
        float fraction, decibels;
    } cases[] = {{0, -80}, {0.5f, -30}, {0.8f, 0}, {1, 20}};
    for (const Case& c : cases)
        EXPECT_FLOAT_EQ(AudioManager::ConvertSoundVolumeDecimalFractionToDecibels(c.fraction), c.decibels);
}
