#include <gtest/gtest.h>

#include "platform/audio/AudioMixer.h"
#include "platform/engine/Log.h"
#include "support/EngineFixture.h"

using namespace engine;

namespace {

class AudioMixerTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Content::RegisterResource("Audio/Mixer", R"({"name": "Game", "groups": ["Master", "Music"],
            "exposedParameters": {"MusicVolume": -10, "AmbientVolume": 0, "Broken": "loud"},
            "snapshots": ["Music", "Ambient", "Silence", "Music"]})");
    }
    void TearDown() override {
        Time::SetTimeScale(1);
        EngineTest::TearDown();
    }
};

}  // namespace

TEST_F(AudioMixerTest, ExposedParametersHoldDecibelsAndOthersAreRefused) {
    LogCapture cap;
    auto mixer = AudioMixer::Load("Audio/Mixer");
    ASSERT_TRUE(mixer);
    EXPECT_TRUE(cap.Contains(LogLevel::Error, "parameter 'Broken'"));
    EXPECT_EQ(mixer->GetFloat("MusicVolume"), -10.0f);
    EXPECT_TRUE(mixer->SetFloat("AmbientVolume", -42.5f));
    EXPECT_EQ(mixer->GetFloat("AmbientVolume"), -42.5f);
    EXPECT_FALSE(mixer->SetFloat("Volume", 3));
    EXPECT_FALSE(mixer->GetFloat("Volume"));
    EXPECT_FALSE(mixer->SetFloat("MusicVolume", std::numeric_limits<float>::quiet_NaN()));
    EXPECT_EQ(mixer->GetFloat("MusicVolume"), -10.0f);
}

TEST_F(AudioMixerTest, SnapshotTransitionsAreTimedOnGameTime) {
    auto mixer = AudioMixer::Load("Audio/Mixer");
    EXPECT_EQ(mixer->snapshots().size(), 3u);
    EXPECT_EQ(mixer->targetSnapshot(), nullptr);
    EXPECT_FLOAT_EQ(mixer->TransitionProgress(), 1);
    mixer->FindSnapshot("Silence")->TransitionTo(2);
    EXPECT_EQ(mixer->targetSnapshot()->name(), "Silence");
    Tick(50, 0.02);
    EXPECT_NEAR(mixer->TransitionProgress(), 0.5f, 1e-4f);
    Time::SetTimeScale(0);
    Tick(50, 0.02);
    EXPECT_NEAR(mixer->TransitionProgress(), 0.5f, 1e-4f);
    mixer->FindSnapshot("Music")->TransitionTo(0);
    EXPECT_FLOAT_EQ(mixer->TransitionProgress(), 1);
    ASSERT_EQ(mixer->transitions().size(), 2u);
    EXPECT_EQ(mixer->transitions()[0].snapshot, "Silence");
    EXPECT_FLOAT_EQ(mixer->transitions()[0].seconds, 2);
}

TEST_F(AudioMixerTest, EachLoadIsItsOwnMixerAndAMissingOneIsLogged) {
    auto a = AudioMixer::Load("Audio/Mixer");
    auto b = AudioMixer::Load("Audio/Mixer");
    a->SetFloat("MusicVolume", 0);
    EXPECT_EQ(b->GetFloat("MusicVolume"), -10.0f);
    LogCapture cap;
    EXPECT_FALSE(AudioMixer::Load("Audio/None"));
    EXPECT_TRUE(cap.Contains("Audio mixer 'Audio/None' not found"));
}
