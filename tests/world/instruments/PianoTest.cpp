/*
 * Tests the floor piano that sounds keys under the walking player, the loading of notes, and the
 * piano menu that opens a screen over the game. FloorPianoTest moves a physics body and reads the
 * renderers, the audio source and the static playback records. PianoMenuTest drives the menu state
 * machine, hands the menu to the piano and follows the recorded line from the screen to the piano
 * on closing and back on the next opening. ShippedPianoTest loads the game's own templates in
 * place of registered ones.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/audio/AudioManager.h"
#include "menus/states/MenuLocator.h"
#include "menus/states/MenuStateMachine.h"
#include "menus/states/NoneMenuState.h"
#include "menus/states/PianoMenuState.h"
#include "platform/audio/AudioPlayback.h"
#include "platform/engine/Log.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/ui/Button.h"
#include "platform/ui/ExecuteEvents.h"
#include "player/Player.h"
#include "support/EngineFixture.h"
#include "support/ModePlayer.h"
#include "support/TestPaths.h"
#include "world/instruments/InstrumentFixtures.h"
#include "world/instruments/Piano.h"
#include "world/instruments/PianoUI.h"

using namespace engine;
using BrindleMark::Menu::Menu;
using BrindleMark::Menu::MenuStateMachine;
using BrindleMark::Menu::PianoMenuState;

namespace {

// Equal to highlighNoteColor in the floor piano template below; the two must change together.
const Color kHighlight{1, 0, 0, 1};

// Keys C4, D4, E4 side by side, one unit wide, centred at x = 0, 1, 2.
void RegisterFloorPiano(const std::string& secondNote = "Data/Notes/D") {
    // With centres one apart and a width of 1, neighbours share an edge: KeyC covers x from -0.5
    // to 0.5 and KeyD from 0.5 to 1.5.
    auto key = [](const std::string& name, int x) {
        return R"({"name": ")" + name + R"(", "position": [)" + std::to_string(x) + R"(, 0, 0], "components": [
            {"type": "BoxCollider2D", "isTrigger": true, "size": [1, 1]}, {"type": "TriggerSensor"},
            {"type": "SpriteRenderer"}]})";
    };
    // One AudioSource on the root serves all keys. Only the middle key's note can be replaced,
    // which lets a test break one key and leave its neighbours whole.
    Content::RegisterTemplate("TestFloorPiano", R"({"name": "FloorPiano", "components": [
        {"type": "AudioSource"},
        {"type": "Piano", "highlighNoteColor": [1, 0, 0, 1], "audioSource": ".", "notesAndTriggers": [
            {"spriteRenderer": "KeyC", "sensor": "KeyC", "note": "Data/Notes/C"},
            {"spriteRenderer": "KeyD", "sensor": "KeyD", "note": ")" +
                                                    secondNote + R"("},
            {"spriteRenderer": "KeyE", "sensor": "KeyE", "note": "Data/Notes/E"}]}],
      "children": [)" + key("KeyC", 0) + "," + key("KeyD", 1) +
                                                    "," + key("KeyE", 2) + "]}");
}

std::vector<std::string> PlayedClips() {
    std::vector<std::string> clips;
    for (const PlaybackRecord& r : AudioPlayback::records()) clips.push_back(r.clip);
    return clips;
}

class FloorPianoTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The records are static and could still hold notes from an earlier test.
        AudioPlayback::Clear();
        instrumenttest::RegisterNotes();
        RegisterFloorPiano();
        CreatePlayer();
        piano = Instantiate("TestFloorPiano")->GetComponent<Piano>();
        Tick(2);
    }

    void CreatePlayer() {
        GameObject* object = GameObject::Create("Player");
        object->SetTag("Player");
        // Starts well away from the keys, so nothing sounds before a test walks onto one.
        object->transform().SetPosition({10, 10, 0});
        object->AddComponent<BoxCollider2D>()->SetSize({0.4f, 0.4f});
        body = object->AddComponent<Rigidbody2D>();
        body->SetBodyType(RigidbodyType2D::Kinematic);
        object->AddComponent<Player>();
    }

    // Sets the position in one jump and runs three frames, so that the trigger contacts and the
    // piano's reaction are in place before the caller checks them.
    void WalkTo(float x, float y = 0) {
        body->SetPosition({x, y});
        Tick(3);
    }

    SpriteRenderer* Renderer(const std::string& key) const {
        return piano->gameObject().FindChild(key)->GetComponent<SpriteRenderer>();
    }
    AudioSource* Source() const { return piano->audioSource.get(); }

    Piano* piano = nullptr;
    Rigidbody2D* body = nullptr;
};

}  // namespace

// The key plays for as long as the player stays, yet it is recorded as played once: the ten
// further frames finish the highlight fade without starting the clip again. Walking off undoes it
// all: sound, renderer, colour and trigger count.
TEST_F(FloorPianoTest, AKeySoundsOnceWhileThePivotIsOnItAndStopsWhenItLeaves) {
    WalkTo(0);
    ASSERT_TRUE(Source()->isPlaying());
    EXPECT_EQ(Source()->clip()->name(), "note_c");
    EXPECT_TRUE(Renderer("KeyC")->enabled());
    Tick(10);
    EXPECT_EQ(Renderer("KeyC")->color(), kHighlight) << "the highlight fades in over 0.1 s of game time";
    EXPECT_EQ(PlayedClips(), std::vector<std::string>{"note_c"}) << "standing on a key sounds it once";

    WalkTo(10, 10);
    EXPECT_FALSE(Source()->isPlaying());
    EXPECT_FALSE(Renderer("KeyC")->enabled());
    EXPECT_EQ(Renderer("KeyC")->color(), Color::white());
    EXPECT_EQ(piano->TriggeredCount(), 0u);
}

TEST_F(FloorPianoTest, ThePivotPointNotTheBodyDecidesWhichKeySounds) {
    // The body reaches over both keys; the pivot lies on C, then on D.
    WalkTo(0.45f);
    // The body is 0.4 wide, so at x = 0.45 it spans 0.25 to 0.65 and touches both keys, while 0.45
    // itself lies left of the edge at 0.5.
    EXPECT_EQ(piano->TriggeredCount(), 2u);
    EXPECT_EQ(Source()->clip()->name(), "note_c");
    EXPECT_FALSE(Renderer("KeyD")->enabled());

    // Now the span is 0.35 to 0.75: still over both keys, but the pivot has crossed 0.5 and the
    // sound passes from C to D.
    WalkTo(0.55f);
    EXPECT_TRUE(Source()->isPlaying());
    EXPECT_EQ(Source()->clip()->name(), "note_d");
    EXPECT_FALSE(Renderer("KeyC")->enabled());
    EXPECT_TRUE(Renderer("KeyD")->enabled());
    EXPECT_EQ(PlayedClips(), (std::vector<std::string>{"note_c", "note_d"}));
}

TEST_F(FloorPianoTest, SteppingOffAKeyAndBackOntoItSoundsItAgain) {
    WalkTo(0);
    WalkTo(10, 10);
    WalkTo(0);
    EXPECT_EQ(PlayedClips(), (std::vector<std::string>{"note_c", "note_c"}));
    EXPECT_TRUE(Source()->isPlaying());
}

TEST_F(FloorPianoTest, StopAllSoundsSilencesTheKeyUnderThePlayer) {
    WalkTo(2);
    ASSERT_TRUE(Source()->isPlaying());
    // No frame runs between this call and the checks, so the sound and the drawn key must go at
    // once, though the player still stands there.
    piano->StopAllSounds();
    EXPECT_FALSE(Source()->isPlaying());
    EXPECT_FALSE(Renderer("KeyE")->enabled());
}

TEST_F(FloorPianoTest, AKeyWithABrokenNoteIsSkippedWithAnErrorAndTheOthersPlay) {
    LogCapture log;
    Content::RegisterResource("Data/Notes/Bad", R"({"text": "D 4", "sound": "note_d"})");
    // Registering under the same name changes only pianos made from now on; the one from SetUp
    // keeps its good notes.
    RegisterFloorPiano("Data/Notes/Bad");
    // Five units up, so that walking at y = 5 touches this piano and not the first, whose keys end
    // at y = 0.5.
    Piano* second = Instantiate("TestFloorPiano", {0, 5, 0})->GetComponent<Piano>();
    Tick(2);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "hold no blank"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "without a sensor or a note is skipped"));
    WalkTo(1, 5);
    EXPECT_FALSE(second->audioSource->isPlaying());
    WalkTo(2, 5);
    EXPECT_EQ(second->audioSource->clip()->name(), "note_e");
}

// A recorded line separates note names by blanks, as in "C4 E4 D4", so a name with a blank inside
// could not be read back as one note. A missing sound does not stop a note from loading.
TEST(NoteInfoTest, OnlyNotesWithASingleWordNameLoad) {
    struct Case {
        const char* text;
        bool loads;
    };
    // In the raw string \t stays two characters and becomes a tab only when the JSON is parsed,
    // which covers a blank other than the space.
    const Case cases[] = {
        {R"({"text": "C4", "sound": "x"})", true},
        {R"({"text": "C#4"})", true},
        {R"({"text": ""})", false},
        {R"({"text": "C 4"})", false},
        {R"({"text": "C4\t"})", false},
        {R"({"sound": "x"})", false},
        {R"({"text": 4})", false},
        {"not json", false},
    };
    for (const Case& c : cases) {
        Content::RegisterResource("Data/Notes/Case", c.text);
        LogCapture log;
        const auto note = NoteInfo::Load("Data/Notes/Case");
        EXPECT_EQ(note != nullptr, c.loads) << c.text;
        if (!c.loads) {
            EXPECT_TRUE(log.Contains(LogLevel::Error, "Data/Notes/Case")) << c.text;
        }
    }
    Content::ClearRegistered();
    LogCapture log;
    EXPECT_EQ(NoteInfo::Load("Data/Notes/Missing"), nullptr);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "not found"));
}

namespace {

// The piano menu as the game wires it: a machine with the None and piano states, a locator,
// and a placed piano whose interactable asks for the menu.
class PianoMenuTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        testsupport::MakeModePlayer();
        instrumenttest::RegisterNotes();
        instrumenttest::RegisterScreen("TestPianoScreen", "template");
        RegisterFloorPiano();
        GameObject* menus = GameObject::Create("Menus");
        menus->AddComponent<BrindleMark::Menu::NoneMenuState>();
        pianoState = menus->AddComponent<PianoMenuState>();
        pianoState->pianoMenu = "TestPianoScreen";
        pianoState->parentTransform = GameObject::Create("UICanvas");
        machine = menus->AddComponent<MenuStateMachine>();
        menus->AddComponent<BrindleMark::Menu::MenuLocator>();
        piano = Instantiate("TestFloorPiano")->GetComponent<Piano>();
        Tick();
    }

    // What the piano's interactable does.
    void OpenFromPiano() {
        // The order matters: the machine opens the screen first, because SetPianoUI needs an open
        // one and an error is logged without it.
        BrindleMark::Menu::MenuLocator::Instance()->MenuStateMachine()->HandleInput(Menu::Piano);
        piano->SetPianoUI(machine->pianoMenu());
        Tick();
    }
    // The frame after the input is needed for the screen object to go: it is destroyed at the end
    // of a frame, not inside HandleInput.
    void Close() {
        machine->HandleInput(Menu::None);
        Tick();
    }
    PianoUI* Screen() const { return pianoState->pianoUI(); }
    // Presses and releases with no frame between, so the line must be recorded in the pointer
    // events themselves. Works only while the menu is open, as the keys are looked up in its
    // instance.
    void PlayKeys(const std::vector<std::string>& keys) const {
        for (const std::string& key : keys) {
            GameObject* object = pianoState->PianoMenuInstance()->FindChild(key);
            ui::PointerEvents::Down(object);
            ui::PointerEvents::Up(object);
        }
    }

    MenuStateMachine* machine = nullptr;
    PianoMenuState* pianoState = nullptr;
    Piano* piano = nullptr;
};

}  // namespace

TEST_F(PianoMenuTest, OpeningPausesGameTimeAndSwitchesToThePianoMode) {
    OpenFromPiano();
    ASSERT_NE(pianoState->PianoMenuInstance(), nullptr);
    EXPECT_EQ(pianoState->PianoMenuInstance()->parent(), pianoState->parentTransform.get());
    EXPECT_EQ(Time::timeScale(), 0);
    EXPECT_EQ(testsupport::CurrentGameMode(), GameMode::MenuPiano);
    EXPECT_EQ(piano->pianoUI(), Screen());
    EXPECT_EQ(Screen()->GetNotes(), "template") << "nothing saved yet: the template's text stays";

    Close();
    EXPECT_EQ(pianoState->PianoMenuInstance(), nullptr);
    EXPECT_EQ(Time::timeScale(), 1);
    EXPECT_EQ(testsupport::CurrentGameMode(), GameMode::Default);
    EXPECT_EQ(piano->pianoMenu(), nullptr);
    EXPECT_EQ(pianoState->OnClose.SubscriberCount(), 0u) << "both handlers remove themselves";
}

// Recording drops the template's text, three keys give "C4 E4 D4", closing copies the line to the
// piano and the next opening shows it again. Recording itself does not carry over.
TEST_F(PianoMenuTest, ThePianoKeepsTheLineRecordedOnTheScreenAcrossOpenings) {
    OpenFromPiano();
    Screen()->InputRecord();
    PlayKeys({"KeyC", "KeyE", "KeyD"});
    ASSERT_TRUE(Screen()->recordingActive());
    // By ID: a new copy may take the freed copy's address.
    const int firstCopy = pianoState->PianoMenuInstance()->GetInstanceID();
    Close();
    EXPECT_EQ(piano->GetNotes(), "C4 E4 D4");

    OpenFromPiano();
    EXPECT_NE(pianoState->PianoMenuInstance()->GetInstanceID(), firstCopy) << "a new copy on every opening";
    EXPECT_EQ(Screen()->GetNotes(), "C4 E4 D4");
    EXPECT_FALSE(Screen()->recordingActive());

    // Clearing must overwrite the saved line, not count as nothing to save, or the old notes would
    // return on the next opening.
    Screen()->InputClear();
    Close();
    EXPECT_EQ(piano->GetNotes(), "") << "a clear is kept too";
    OpenFromPiano();
    EXPECT_EQ(Screen()->GetNotes(), "template") << "an empty saved line leaves the template's text";
}

TEST_F(PianoMenuTest, ClosingWhileRecordingTurnsRecordingOffAndKeepsTheLine) {
    OpenFromPiano();
    // A Ref turns false once its object is destroyed, so it can be tested after the screen has
    // gone, where a raw pointer would dangle.
    const Ref<PianoUI> screen = Screen();
    screen->InputRecord();
    PlayKeys({"KeyD"});
    // Not Close(), which would also run the frame: the checks before Tick need the closed but
    // still existing screen.
    machine->HandleInput(Menu::None);
    ASSERT_TRUE(screen) << "the screen goes at the end of the frame";
    EXPECT_FALSE(screen->recordingActive());
    EXPECT_EQ(screen->pianoMenuState(), nullptr);
    EXPECT_EQ(piano->GetNotes(), "D4");
    Tick();
    EXPECT_FALSE(screen);
}

TEST_F(PianoMenuTest, SceneMusicHoldsWhileThePianoIsOpen) {
    AudioManager* audio = GameObject::Create("AudioManager")->AddComponent<AudioManager>();
    OpenFromPiano();
    EXPECT_TRUE(audio->IsStopMusic());
    Close();
    EXPECT_FALSE(audio->IsStopMusic());
}

TEST_F(PianoMenuTest, TheTransparentBackgroundClosesTheMenu) {
    OpenFromPiano();
    GameObject* closer = pianoState->PianoMenuInstance()->FindChild(PianoMenuState::kCloseControlName);
    ASSERT_TRUE(closer->GetComponent<ui::Button>()->Click());
    EXPECT_EQ(machine->menu(), Menu::None);
    EXPECT_FALSE(pianoState->opened());
    EXPECT_EQ(Time::timeScale(), 1);
}

TEST_F(PianoMenuTest, GamepadActionsReachTheScreenThroughTheMenuState) {
    OpenFromPiano();
    pianoState->InputRecord();
    EXPECT_TRUE(Screen()->recordingActive());
    pianoState->JoystickSubmitDown();
    pianoState->JoystickSubmitUp();
    EXPECT_EQ(Screen()->GetNotes(), "C4") << "the initially selected key";
    pianoState->InputPlay();
    EXPECT_FALSE(Screen()->recordingActive());
    EXPECT_TRUE(Screen()->IsPlayingSequence());
    pianoState->InputClear();
    EXPECT_EQ(Screen()->GetNotes(), "");
}

TEST_F(PianoMenuTest, ARemovedPianoIsNotCalledWhenTheMenuCloses) {
    OpenFromPiano();
    // Removed at once, the piano must take its handler off OnClose; otherwise closing would call
    // into a destroyed object.
    DestroyImmediate(&piano->gameObject());
    EXPECT_EQ(pianoState->OnClose.SubscriberCount(), 1u) << "only the screen still listens";
    Close();
    EXPECT_FALSE(pianoState->opened());
}

TEST_F(PianoMenuTest, AScreenTemplateThatCannotBeMadeLogsAndLeavesTheMenu) {
    pianoState->pianoMenu = "NoSuchScreen";
    LogCapture log;
    machine->HandleInput(Menu::Piano);
    piano->SetPianoUI(machine->pianoMenu());
    EXPECT_TRUE(log.Contains(LogLevel::Error, "NoSuchScreen"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "no open screen"));
    // The machine may take a frame to fall back to None; a time scale still at 0 would leave the
    // game paused with no menu to close.
    Tick(2);
    EXPECT_EQ(machine->menu(), Menu::None);
    EXPECT_EQ(Time::timeScale(), 1);
}

namespace {

// Reads templates from the content directory in place of registered ones, so it also fails when
// the game's data and the code drift apart.
class ShippedPianoTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Content::SetRoot(testsupport::ContentDir());
        AudioPlayback::Clear();
    }
};

}  // namespace

TEST_F(ShippedPianoTest, TheGamesPianoAndScreenTemplatesLoadWithEveryKeyPlayable) {
    LogCapture log;
    Piano* floor = Instantiate("Piano")->GetComponent<Piano>();
    GameObject* screenObject = Instantiate("PianoMenu");
    PianoUI* screen = screenObject->GetComponent<PianoUI>();
    Tick();
    EXPECT_EQ(log.Count(LogLevel::Error), 0u);
    EXPECT_EQ(log.Count(LogLevel::Warning), 0u);
    ASSERT_EQ(floor->notesAndTriggers.size(), 8u);
    for (const NoteObjectInfo& key : floor->notesAndTriggers)
        EXPECT_FALSE(key.spriteRenderer->enabled()) << "a key is drawn only while it sounds";
    ASSERT_EQ(screen->noteObjectsInfoUI.size(), 13u);
    EXPECT_EQ(screen->GetNotes(), "") << "the note label starts empty";
    ASSERT_NE(screenObject->FindChild(PianoMenuState::kCloseControlName), nullptr);

    std::string line;
    for (const NoteObjectInfoUI& key : screen->noteObjectsInfoUI) {
        ASSERT_TRUE(key.note && key.note->sound) << key.sensor->gameObject().name();
        line += (line.empty() ? "" : " ") + key.note->text;
    }
    screen->SetNotes(line);
    screen->InputPlay();
    // 13 notes of 0.5 s are 6.5 s, or 130 frames of 0.05 s; two more frames let the last note end.
    Tick(static_cast<int>(13 * 0.5 / 0.05) + 2, 0.05);
    EXPECT_EQ(AudioPlayback::records().size(), 13u);
    EXPECT_FALSE(screen->IsPlayingSequence());
}
