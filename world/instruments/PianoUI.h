#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/utils/IPointerUpAndDownListener.h"
#include "core/utils/PointerUpAndDownSensor.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Math.h"
#include "platform/engine/Object.h"
#include "platform/engine/Routine.h"
#include "platform/tween/TweenHandle.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/TextLabel.h"
#include "world/instruments/NoteInfo.h"

namespace BrindleMark::Menu {
class PianoMenuState;
}

// An on-screen key.
struct NoteObjectInfoUI {
    engine::Ref<engine::ui::Image> image;
    std::shared_ptr<const NoteInfo> note;
    engine::Ref<BrindleMark::Utils::PointerUpAndDownSensor> sensor;
    bool active = false;
};

// The piano screen: keys to play, and record, clear and play buttons for a line of up to
// MAX_RECORDABLE_NOTES note names. Game time stands still while it is open, so all its
// timing is real time.
class PianoUI : public engine::Component, public BrindleMark::Utils::IPointerUpAndDownListener {
public:
    static constexpr int MAX_RECORDABLE_NOTES = 14;
    static constexpr float kKeyHighlightSeconds = 0.1f;
    static constexpr float kClearFlashSeconds = 0.5f;
    static constexpr float kSequenceNoteSeconds = 0.5f;
    static constexpr engine::Color kKeyIdleColor{0, 0, 0, 0};

    // "recordButton", "clearButton", "playButton", "noteText", "initiallySelectedGO",
    // "audioSource" (object paths); the colours "recordActiveColor", "recordInactiveColor",
    // "clearActiveColor", "clearInactiveColor", "playActiveColor", "playInactiveColor",
    // "highlighNoteColor"; "noteObjectsInfoUI": [{"image": path, "note": note resource,
    // "sensor": path}].
    void Configure(const engine::ConfigNode& fields) override;
    void Start() override;
    void OnDestroy() override;

    // Called by the menu state that created the screen; the screen follows its close event.
    void SetMenu(BrindleMark::Menu::PianoMenuState* pianoMenuState);

    // The gamepad's piano actions: press a button, or submit on the selected key.
    void InputPlay();
    void InputRecord();
    void InputClear();
    void JoystickSubmitDown();
    void JoystickSubmitUp();

    void OnPointerDown(BrindleMark::Utils::PointerUpAndDownSensor& sensor) override;
    void OnPointerUp(BrindleMark::Utils::PointerUpAndDownSensor& sensor) override;
    void OnSelect(BrindleMark::Utils::PointerUpAndDownSensor& sensor) override;

    void PlayRecord();
    void ActivateDeactivateRecording();
    void ClearRecording();

    void SetNotes(const std::string& notes);
    std::string GetNotes() const;

    bool recordingActive() const { return recordingActive_; }
    int notesRecorded() const { return notesRecorded_; }
    bool IsPlayingSequence() const { return playingSequence_.IsRunning(); }
    BrindleMark::Menu::PianoMenuState* pianoMenuState() const { return pianoMenuState_.get(); }
    BrindleMark::Utils::PointerUpAndDownSensor* currentlySelectedSensor() const {
        return currentlySelectedSensor_.get();
    }
    // Running colour tweens of the screen.
    size_t RunningTweenCount() const;

    engine::Ref<engine::ui::Button> recordButton;
    engine::Ref<engine::ui::Button> clearButton;
    engine::Ref<engine::ui::Button> playButton;
    engine::Color recordActiveColor = engine::Color::white();
    engine::Color recordInactiveColor = engine::Color::white();
    engine::Color clearActiveColor = engine::Color::white();
    engine::Color clearInactiveColor = engine::Color::white();
    engine::Color playActiveColor = engine::Color::white();
    engine::Color playInactiveColor = engine::Color::white();
    engine::Ref<engine::ui::TextLabel> noteText;
    engine::Ref<engine::GameObject> initiallySelectedGO;
    engine::Color highlighNoteColor = engine::Color::white();
    engine::Ref<engine::AudioSource> audioSource;
    std::vector<NoteObjectInfoUI> noteObjectsInfoUI;

private:
    NoteObjectInfoUI* KeyOf(const BrindleMark::Utils::PointerUpAndDownSensor& sensor);
    void PlayKey(NoteObjectInfoUI& key);
    void StopKey(NoteObjectInfoUI& key);
    void SaveNote(const NoteInfo& note);
    void SetDefaultPianoState();
    void SetRecording(bool on);
    void PianoMenuState_OnClose();
    void ForgetMenu();
    void TrackTween(const engine::TweenHandle& tween);
    static void Paint(const engine::Ref<engine::ui::Image>& image, const engine::Color& color);
    bool SelectedIsCurrentSensor() const;
    // The first key of each recorded name, in order.
    std::vector<size_t> KeysForLine(const std::string& line) const;
    engine::Routine PlaySequence(std::vector<size_t> keys);

    std::vector<std::pair<engine::Ref<BrindleMark::Utils::PointerUpAndDownSensor>, size_t>> noteDictionary_;
    std::vector<size_t> currentlyTriggered_;
    engine::Ref<engine::ui::Image> recordButtonImage_;
    engine::Ref<engine::ui::Image> playButtonImage_;
    engine::Ref<engine::ui::Image> clearButtonImage_;
    engine::Ref<BrindleMark::Menu::PianoMenuState> pianoMenuState_;
    engine::Ref<BrindleMark::Utils::PointerUpAndDownSensor> currentlySelectedSensor_;
    bool recordingActive_ = false;
    int notesRecorded_ = 0;
    engine::RoutineHandle playingSequence_;
    engine::TweenHandle clearFlash_;
    std::vector<engine::TweenHandle> tweens_;
};
