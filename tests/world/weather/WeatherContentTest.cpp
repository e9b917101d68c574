/*
 * Checks the bundled weather, light and sound content by loading it through the game's own readers
 * instead of test data. The fixture points the content root at the bundled files, and each test
 * loads one group of them. A log capture made before the loading turns a logged error into a
 * failure, even where the reader still returned something.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <set>

#include "core/audio/SO_SceneSoundsList.h"
#include "core/audio/SO_SoundList.h"
#include "platform/audio/AudioMixer.h"
#include "platform/engine/Log.h"
#include "platform/render/TileAssets.h"
#include "support/EngineFixture.h"
#include "support/TestPaths.h"
#include "world/light/LightCurves.h"
#include "world/weather/WeatherSettings.h"

using namespace engine;

namespace {

// The bundled content of the weather, light and sound set-ups, read as the game reads it.
class WeatherContentTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Content::SetRoot(testsupport::ContentDir());
    }
};

}  // namespace

TEST_F(WeatherContentTest, TheSoundListsNameKnownSoundsAndClipsOncePerSoundAndScene) {
    LogCapture cap;
    const auto sounds = SO_SoundList::Load("Audio/SoundList");
    const auto scenes = SO_SceneSoundsList::Load("Audio/SceneSoundsList");
    ASSERT_TRUE(sounds && scenes);
    // Filled by the first loop and used by the scene loop below, so the sound list has to be
    // walked first.
    std::set<SoundName> listed;
    for (const SoundItem& item : sounds->soundDetails) {
        // Inserting reports false for a name already in the set, which is how a duplicate shows.
        EXPECT_TRUE(listed.insert(item.soundName).second) << SoundNameToString(item.soundName) << " twice";
        EXPECT_TRUE(item.soundClip) << SoundNameToString(item.soundName);
        EXPECT_GE(item.soundVolume, 0);
        EXPECT_LE(item.soundVolume, 1);
    }
    EXPECT_TRUE(listed.count(SoundName::NewLevelNewRecord));
    std::set<SceneName> scenesListed;
    for (const SceneSoundsItem& scene : scenes->sceneSoundsDetails) {
        EXPECT_TRUE(scenesListed.insert(scene.sceneName).second);
        for (const auto* entries : {&scene.ambient, &scene.music})
            for (const SceneSoundsEntry& e : *entries)
                EXPECT_TRUE(listed.count(e.soundName)) << SoundNameToString(e.soundName);
    }
    auto mixer = AudioMixer::Load("Audio/GameAudioMixer");
    ASSERT_TRUE(mixer);
    for (const char* s : {"GameMusic", "GameAmbient", "Silence"}) EXPECT_TRUE(mixer->FindSnapshot(s)) << s;
    EXPECT_TRUE(mixer->IsExposed("MusicVolume") && mixer->IsExposed("AmbientVolume"));
    EXPECT_EQ(cap.Count(LogLevel::Error), 0u);
}

TEST_F(WeatherContentTest, TheLightSetUpsAndPrecipitationTilesRead) {
    LogCapture cap;
    const auto setUps = Content::ListResources("Lights");
    // The lower bound keeps the test from passing on an empty list, for which the loop would check
    // nothing.
    EXPECT_GE(setUps.size(), 13u);
    for (const std::string& path : setUps) {
        // Cuts off five characters, the length of an extension such as ".json", because the
        // readers take the bare name.
        const std::string name = path.substr(0, path.size() - 5);
        // A hand-made node with a single field, so the set-up is looked up by name as it would be
        // from a component's data.
        nlohmann::json fields = {{"value", name}};
        const ConfigNode node(&fields, nullptr, "test");
        // The name decides the reader: one ending in "Color" is read as a gradient, others as a
        // curve. A new set-up has to follow this naming.
        if (name.ends_with("Color")) {
            const Gradient g = LightCurves::ReadGradient(node, "value");
            EXPECT_FALSE(g.colorKeys().empty()) << name;
            // A step of 0.125 is exact in binary, so the loop takes nine samples and really
            // reaches 1.
            for (float t = 0; t <= 1; t += 0.125f) {
                const Color c = g.Evaluate(t);
                EXPECT_TRUE(c.r >= 0 && c.r <= 1 && c.g >= 0 && c.g <= 1 && c.b >= 0 && c.b <= 1) << name;
            }
        } else {
            const AnimationCurve curve = LightCurves::ReadCurve(node, "value");
            EXPECT_GE(curve.length(), 2u) << name;
            for (float t = 0; t <= 1; t += 0.125f) EXPECT_GE(curve.Evaluate(t), 0) << name;
        }
    }
    for (const char* tile : {"RainDrop", "SnowFlake", "LightRain", "HeavyRain", "LightSnowfall", "HeavySnowfall",
                             "SeasonGrass", "SeasonFlowers"})
        EXPECT_TRUE(TileAssets::Load(tile)) << tile;
    EXPECT_EQ(cap.Count(LogLevel::Error), 0u);
}

TEST_F(WeatherContentTest, TheSampleScenesCarryTheirWeatherSetUp) {
    for (const char* scene : {"Scene1_Farm", "Scene2_Town", "PrologueFlat"}) {
        SCOPED_TRACE(scene);
        LogCapture cap;
        ASSERT_TRUE(TickUntilDone(SceneManager::LoadSceneAsync(scene)));
        WeatherSettings* settings = nullptr;
        // Scenes load beside others, so the set-up is matched by its scene's name.
        for (WeatherSettings* s : FindObjectsOfType<WeatherSettings>())
            if (s->gameObject().scene().name() == scene) settings = s;
        ASSERT_TRUE(settings);
        EXPECT_TRUE(settings->precipitationDropsTilemap && settings->precipitationsTilemap &&
                    settings->boundsOfPrecipitationTilemap);
        EXPECT_FALSE(settings->boundsOfPrecipitationTilemap->cellBounds().Empty());
        // Of these scenes just PrologueFlat brings its own light; the other two must use the
        // global set-ups.
        EXPECT_EQ(settings->useGlobalLightSettings, std::string(scene) != "PrologueFlat");
        for (const LogLine& line : cap.Lines()) EXPECT_NE(line.level, LogLevel::Error) << line.text;
        ASSERT_TRUE(TickUntilDone(SceneManager::UnloadSceneAsync(scene)));
    }
}
