/*
 * Tests the piano screen on its own, without menu or floor piano: recording, clearing, playback,
 * key highlights, pointer and gamepad input. The fixture instantiates the registered screen and
 * the tests call its input methods or send pointer events, then read the note line, the image
 * colours and the playback records. Playback and the clear button's flash run on real time, so
 * several tests set the time scale to 0 and still expect progress.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/audio/AudioPlayback.h"
#include "platform/engine/Log.h"
#include "platform/tween/Tweener.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/ExecuteEvents.h"
#include "support/EngineFixture.h"
#include "world/instruments/InstrumentFixtures.h"
#include "world/instruments/PianoUI.h"

using namespace engine;

namespace {

// The same values as in the template from RegisterScreen; a change there must be made here too.
const Color kRecordActive{1, 0, 0, 1}, kRecordInactive{0.5f, 0, 0, 1};
const Color kClearActive{0, 0, 1, 1}, kClearInactive{0, 0, 0.5f, 1};
const Color kPlayActive{0, 1, 0, 1}, kPlayInactive{0, 0.5f, 0, 1};
const Color kKeyHighlight{1, 1, 0, 1};

class PianoUITest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        AudioPlayback::Clear();
        instrumenttest::RegisterNotes();
        instrumenttest::RegisterScreen("TestPianoScreen");
        screenObject = Instantiate("TestPianoScreen");
        ui = screenObject->GetComponent<PianoUI>();
        // The first frame starts the screen, which selects KeyC; the gamepad test relies on that.
        Tick();
    }

    GameObject* Key(const std::string& name) const { return screenObject->FindChild(name); }
    Color ImageColour(const std::string& name) const { return Key(name)->GetComponent<ui::Image>()->color(); }
    // Held for a frame, so the note sounds before the release cuts it.
    void Tap(const std::string& name) const {
        ui::PointerEvents::Down(Key(name));
        Tick(1, 0.05);
        ui::PointerEvents::Up(Key(name));
    }
    // Real time passes while game time stands still, as with any open menu.
    static void PausedSeconds(double seconds) {
        // Adding 0.5 rounds to the nearest frame, so 0.25 s gives 5 frames even if the division
        // lands just under 5. The time scale is left to the caller.
        const int frames = static_cast<int>(seconds / 0.05 + 0.5);
        Tick(frames, 0.05);
    }
    std::string Playing() const {
        const AudioSource* source = ui->audioSource.get();
        return source->isPlaying() && source->clip() ? source->clip()->name() : "";
    }

    GameObject* screenObject = nullptr;
    PianoUI* ui = nullptr;
};

}  // namespace

TEST_F(PianoUITest, RecordingKeepsTheFirstFourteenNotesSeparatedBySingleBlanks) {
    ui->SetNotes("old line");
    ui->InputRecord();
    EXPECT_EQ(ui->GetNotes(), "") << "recording starts on an empty line";
    const std::vector<std::string> keys = {"KeyC", "KeyD", "KeyE"};
    const std::vector<std::string> names = {"C4", "D4", "E4"};
    std::string expected;
    // Indexes 0 to 13 are recorded, ending on D4; the fifteenth tap, i = 14, is an E4 that must
    // not reach the line.
    for (int i = 0; i < 15; ++i) {
        Tap(keys[i % 3]);
        if (i < PianoUI::MAX_RECORDABLE_NOTES) expected += (i ? " " : "") + names[i % 3];
    }
    EXPECT_EQ(ui->GetNotes(), expected);
    EXPECT_EQ(ui->notesRecorded(), 14);
    EXPECT_EQ(AudioPlayback::records().size(), 15u) << "the fifteenth key still sounds, it is only not recorded";

    ui->InputRecord();
    Tap("KeyC");
    EXPECT_EQ(ui->GetNotes(), expected) << "keys played after recording stopped leave the line alone";
}

TEST_F(PianoUITest, ClearEmptiesTheLineAndFlashesTheClearButtonInRealTime) {
    ui->InputRecord();
    Tap("KeyC");
    ui->InputClear();
    EXPECT_EQ(ui->GetNotes(), "");
    EXPECT_FALSE(ui->recordingActive());
    Tap("KeyD");
    EXPECT_EQ(ui->GetNotes(), "") << "clear also ends recording";

    Time::SetTimeScale(0);
    // The tap above already used one frame of the flash, so this looks about 0.3 s in and the next
    // check about 0.7 s in.
    PausedSeconds(0.25);
    const Color halfway = ImageColour("Clear");
    EXPECT_GT(halfway.b, kClearInactive.b);
    EXPECT_LT(halfway.b, kClearActive.b);
    PausedSeconds(0.4);
    EXPECT_EQ(ImageColour("Clear"), kClearInactive) << "back to inactive once the flash ends";
}

TEST_F(PianoUITest, ButtonStatesFollowRecordingAndPlayback) {
    struct Step {
        const char* action;
        bool recording;
        Color record, play;
    };
    // Each row holds the state expected after its action; "start" runs none and checks the initial
    // state. One recorded E4 plays for half a second, so the wait of 1 s outlasts it. After
    // "clear" the line is empty and "play" must not light its button.
    const Step steps[] = {
        {"start", false, kRecordInactive, kPlayInactive}, {"record", true, kRecordActive, kPlayInactive},
        {"key", true, kRecordActive, kPlayInactive},      {"record", false, kRecordInactive, kPlayInactive},
        {"record", true, kRecordActive, kPlayInactive},   {"key", true, kRecordActive, kPlayInactive},
        {"play", false, kRecordInactive, kPlayActive},    {"wait", false, kRecordInactive, kPlayInactive},
        {"clear", false, kRecordInactive, kPlayInactive}, {"play", false, kRecordInactive, kPlayInactive},
    };
    for (const Step& step : steps) {
        const std::string action = step.action;
        if (action == "record") ui->InputRecord();
        if (action == "play") ui->InputPlay();
        if (action == "clear") ui->InputClear();
        if (action == "key") Tap("KeyE");
        if (action == "wait") PausedSeconds(1);
        EXPECT_EQ(ui->recordingActive(), step.recording) << action;
        EXPECT_EQ(ImageColour("Record"), step.record) << action;
        EXPECT_EQ(ImageColour("Play"), step.play) << action;
    }
    EXPECT_FALSE(ui->IsPlayingSequence()) << "play with an empty line does nothing";
}

TEST_F(PianoUITest, PlaybackSoundsTheNotesInOrderHalfASecondOfRealTimeEach) {
    ui->SetNotes("C4 E4 D4");
    Time::SetTimeScale(0);
    const float gameTime = Time::time();
    ui->InputPlay();
    struct Sample {
        double at;
        const char* clip;
    };
    // Notes start at 0, 0.5 and 1 s, so the later samples fall mid-note and 1.75 s lies past the
    // end at 1.5 s. The first sample runs no frame: InputPlay itself must sound the first note.
    const Sample samples[] = {{0.0, "note_c"}, {0.25, "note_c"}, {0.75, "note_e"}, {1.25, "note_d"}, {1.75, ""}};
    double now = 0;
    for (const Sample& s : samples) {
        PausedSeconds(s.at - now);
        now = s.at;
        EXPECT_EQ(Playing(), s.clip) << "at " << s.at << " s";
    }
    EXPECT_EQ(Time::time(), gameTime) << "no game time passed";
    EXPECT_FALSE(ui->IsPlayingSequence());
    EXPECT_EQ(ImageColour("Play"), kPlayInactive);
    for (const char* key : {"KeyC", "KeyD", "KeyE"}) EXPECT_EQ(ImageColour(key), PianoUI::kKeyIdleColor) << key;
    ASSERT_EQ(AudioPlayback::records().size(), 3u);
    // Notes start on frame boundaries, so a gap may be off by one 0.05 s frame, plus a little for
    // rounding.
    EXPECT_NEAR(AudioPlayback::records()[1].startTime - AudioPlayback::records()[0].startTime, 0.5, 0.051);
    EXPECT_NEAR(AudioPlayback::records()[2].startTime - AudioPlayback::records()[1].startTime, 0.5, 0.051);
}

TEST_F(PianoUITest, APlayingKeyIsHighlightedUntilItStops) {
    ui->SetNotes("D4");
    ui->InputPlay();
    PausedSeconds(0.2);
    EXPECT_EQ(ImageColour("KeyD"), kKeyHighlight) << "the fade has ended while the key still plays";
    // This comes 0.2 s into a half-second note. The colour is checked with no frame run, so the
    // reset must set it back directly and not by a fade.
    ui->InputRecord();
    EXPECT_FALSE(ui->IsPlayingSequence()) << "a reset ends the playback";
    EXPECT_EQ(ImageColour("KeyD"), PianoUI::kKeyIdleColor);
    EXPECT_EQ(Playing(), "");
}

TEST_F(PianoUITest, RecordedNamesNoKeyPlaysAreSkippedWithAWarning) {
    LogCapture log;
    // The double blank makes no empty note, and X9 takes no time: D4 is heard at 0.75 s, in the
    // second half-second slot. If X9 held that slot, there would be silence.
    ui->SetNotes("C4  X9 D4");
    ui->InputPlay();
    PausedSeconds(0.25);
    EXPECT_EQ(Playing(), "note_c");
    PausedSeconds(0.5);
    EXPECT_EQ(Playing(), "note_d");
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "'X9'"));
}

TEST_F(PianoUITest, AHeldKeySoundsOnceAndAnyReleaseStopsEveryHeldKey) {
    ui::PointerEvents::Down(Key("KeyC"));
    ui->OnPointerDown(*Key("KeyC")->GetComponent<BrindleMark::Utils::PointerUpAndDownSensor>());
    EXPECT_EQ(AudioPlayback::records().size(), 1u);
    ui::PointerEvents::Down(Key("KeyE"));
    EXPECT_EQ(Playing(), "note_e");
    EXPECT_EQ(ui::EventSystem::current().currentSelectedGameObject(), Key("KeyE")) << "a pressed key is selected";
    // KeyC was never released by its own event; letting go of KeyE ends both.
    ui::PointerEvents::Up(Key("KeyE"));
    EXPECT_EQ(Playing(), "");
    PausedSeconds(0.2);
    EXPECT_EQ(ImageColour("KeyC"), PianoUI::kKeyIdleColor) << "released keys fade back to transparent";
}

TEST_F(PianoUITest, AGamepadSubmitPlaysTheSelectedKeyAndLeavesItSelected) {
    ASSERT_EQ(ui::EventSystem::current().currentSelectedGameObject(), Key("KeyC")) << "selected when the screen starts";
    ui::EventSystem::current().SetSelectedGameObject(Key("KeyD"));
    ui->JoystickSubmitDown();
    EXPECT_EQ(Playing(), "note_d");
    ui->JoystickSubmitUp();
    EXPECT_EQ(Playing(), "");
    EXPECT_EQ(ui::EventSystem::current().currentSelectedGameObject(), Key("KeyD"));
    EXPECT_EQ(ui->currentlySelectedSensor()->gameObject().name(), "KeyD");
    EXPECT_EQ(ImageColour("KeyD"), BrindleMark::Utils::PointerUpAndDownSensor::kSelectedTint);

    ui::EventSystem::current().SetSelectedGameObject(Key("Record"));
    ui->JoystickSubmitDown();
    EXPECT_EQ(Playing(), "") << "nothing when the selection is not on a key";
}

TEST_F(PianoUITest, DestroyingTheScreenKillsItsRealTimeTweensAndPlayback) {
    ui->SetNotes("C4 D4");
    // Starts the clear button's flash, so that a tween is running besides the playback when the
    // screen is destroyed. The line is set again below because clearing emptied it.
    ui->InputClear();
    Tap("KeyE");
    ui->SetNotes("C4 D4");
    ui->InputPlay();
    Time::SetTimeScale(0);
    PausedSeconds(0.05);
    ASSERT_GT(ui->RunningTweenCount(), 0u);
    ASSERT_GT(Tweener::ActiveCount(), 0);
    const auto sequence = ui->IsPlayingSequence();
    ASSERT_TRUE(sequence);
    DestroyImmediate(screenObject);
    EXPECT_EQ(Tweener::ActiveCount(), 0) << "killed at once, not left to find their targets gone";
    // ui no longer points to a live object here. With the records emptied, D4, due 0.5 s after the
    // start, would show up within the 1.5 s if the playback lived on.
    AudioPlayback::Clear();
    PausedSeconds(1.5);
    EXPECT_TRUE(AudioPlayback::records().empty()) << "the playback ended with the screen";
}
