#include <gtest/gtest.h>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioListener.h"
#include "platform/audio/AudioPlayback.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/Log.h"
#include "support/EngineFixture.h"

using namespace engine;

namespace {

class AudioSourceTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        AudioPlayback::Clear();
        AudioListener::SetVolume(1);
        Content::RegisterResource("Audio/Clips", R"({"clips": [{"name": "chime", "length": 1.0},
            {"name": "loop", "length": 2.0}, {"name": "bad", "length": -1}, {"length": 3}]})");
        source = GameObject::Create("Speaker")->AddComponent<AudioSource>();
    }
    void TearDown() override {
        Time::SetTimeScale(1);
        AudioListener::SetVolume(1);
        EngineTest::TearDown();
    }
    static double Now() { return Time::realtimeSinceStartupAsDouble(); }
    AudioSource* source = nullptr;
};

}  // namespace

TEST_F(AudioSourceTest, APlayIsRecordedWithItsSettingsAndEndsWithTheClip) {
    AudioListener::SetVolume(0.5f);
    source->SetClip(AudioClips::Find("chime"));
    source->SetVolume(0.8f);
    source->SetPitch(2);
    source->Play();
    ASSERT_EQ(AudioPlayback::records().size(), 1u);
    const PlaybackRecord& r = AudioPlayback::records().back();
    EXPECT_EQ(r.source, "Speaker");
    EXPECT_EQ(r.clip, "chime");
    EXPECT_FLOAT_EQ(r.volume, 0.8f);
    EXPECT_FLOAT_EQ(r.masterVolume, 0.5f);
    Tick(20, 0.02);  // 0.4 s at double speed
    EXPECT_TRUE(source->isPlaying());
    EXPECT_NEAR(source->time(), 0.8f, 1e-4f);
    Tick(10, 0.02);
    EXPECT_FALSE(source->isPlaying());
    EXPECT_NEAR(AudioPlayback::records().back().DurationAt(Now()), 0.5, 1e-6);
}

TEST_F(AudioSourceTest, AStartOffsetShortensThePlayAndALoopRunsUntilStopped) {
    source->SetClip(AudioClips::Find("loop"));
    source->SetTime(1.5f);
    source->Play();
    EXPECT_NEAR(AudioPlayback::records().back().naturalEnd - AudioPlayback::records().back().startTime, 0.5, 1e-6);

    source->SetLoop(true);
    source->Play();
    EXPECT_FLOAT_EQ(AudioPlayback::records().back().startOffset, 0);
    Tick(150, 0.02);  // 3 s: past the clip's end
    EXPECT_TRUE(source->isPlaying());
    EXPECT_NEAR(source->time(), 1.0f, 1e-3f);
    source->Stop();
    EXPECT_FALSE(source->isPlaying());
    EXPECT_NEAR(AudioPlayback::records().back().DurationAt(Now() + 10), 3.0, 1e-6);
}

TEST_F(AudioSourceTest, SoundPlaysOnInRealTimeWhileTheGameIsPaused) {
    source->SetClip(AudioClips::Find("chime"));
    source->Play();
    Time::SetTimeScale(0);
    Tick(60, 0.02);
    EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioSourceTest, NothingPlaysWithoutAClipOrWhileDisabledAndDisablingStops) {
    source->Play();
    EXPECT_TRUE(AudioPlayback::records().empty());
    source->SetClip(AudioClips::Find("loop"));
    source->SetEnabled(false);
    source->Play();
    EXPECT_TRUE(AudioPlayback::records().empty());
    source->SetEnabled(true);
    source->Play();
    Tick();
    source->SetEnabled(false);
    EXPECT_FALSE(source->isPlaying());
    EXPECT_TRUE(AudioPlayback::records().back().stopTime);
}

TEST_F(AudioSourceTest, TheClipListSkipsBrokenEntriesAndLogsMisses) {
    // The list is read once per text, so its faults are reported once.
    Content::RegisterResource("Audio/Clips", R"({"clips": [{"name": "chime", "length": 1.0},
        {"name": "bad", "length": -1}, {"length": 3}, {"name": "long", "length": 7200}]})");
    LogCapture cap;
    EXPECT_EQ(AudioClips::All().size(), 1u);
    EXPECT_TRUE(cap.Contains(LogLevel::Error, "clip 'bad' has no usable length"));
    EXPECT_TRUE(cap.Contains(LogLevel::Error, "clip 'long' has no usable length"));
    EXPECT_TRUE(cap.Contains(LogLevel::Error, "a clip needs a \"name\""));
    EXPECT_FALSE(AudioClips::Find("nothing"));
    EXPECT_TRUE(cap.Contains("Audio clip 'nothing' not found"));
    EXPECT_EQ(AudioClips::Find("chime")->samples(), 44100);
}

TEST_F(AudioSourceTest, SettingsStayInTheirRanges) {
    source->SetVolume(3);
    EXPECT_FLOAT_EQ(source->volume(), 1);
    source->SetVolume(-1);
    EXPECT_FLOAT_EQ(source->volume(), 0);
    source->SetPitch(9);
    EXPECT_FLOAT_EQ(source->pitch(), 3);
    source->SetClip(AudioClips::Find("chime"));
    source->SetTime(5);
    EXPECT_LT(source->time(), 1.0f);
}
