#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "core/utils/ITriggerListener.h"
#include "core/utils/TriggerSensor.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/Math.h"
#include "platform/engine/Object.h"
#include "platform/physics/Collider2D.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/tween/TweenHandle.h"
#include "world/instruments/MusicalInstrument.h"
#include "world/instruments/NoteInfo.h"

class PianoUI;

namespace BrindleMark::Menu {
class PianoMenuState;
}

// A floor key: its trigger area, the highlight drawn while it sounds, and its note.
struct NoteObjectInfo {
    engine::Ref<engine::SpriteRenderer> spriteRenderer;
    engine::Ref<BrindleMark::Utils::TriggerSensor> sensor;
    std::shared_ptr<const NoteInfo> note;
    engine::TweenHandle highlight;
};

// A placed piano. Walked on, each key sounds while the player's pivot stands on it; through
// its interactable it opens the piano screen and keeps the line recorded there.
class Piano : public MusicalInstrument, public BrindleMark::Utils::ITriggerListener {
public:
    static constexpr float kHighlightSeconds = 0.1f;

    // "highlighNoteColor", "audioSource" (object path), "notesAndTriggers":
    // [{"spriteRenderer": path, "sensor": path, "note": note resource}], "savedNotes".
    void Configure(const engine::ConfigNode& fields) override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    void OnSensorTriggerEnter2D(BrindleMark::Utils::TriggerSensor& sensor, engine::Collider2D& collider) override;
    void OnSensorTriggerExit2D(BrindleMark::Utils::TriggerSensor& sensor, engine::Collider2D& collider) override;

    // Right after the piano menu was requested: shows the saved line on the new screen and
    // takes the screen's line back when the menu closes.
    void SetPianoUI(BrindleMark::Menu::PianoMenuState* pianoMenu);
    void PianoMenu_OnClose();
    void StopAllSounds();

    engine::Color highlighNoteColor = engine::Color::white();
    engine::Ref<engine::AudioSource> audioSource;
    std::vector<NoteObjectInfo> notesAndTriggers;

    PianoUI* pianoUI() const { return pianoUI_.get(); }
    BrindleMark::Menu::PianoMenuState* pianoMenu() const { return pianoMenu_.get(); }
    // The key that sounded last, none before any.
    BrindleMark::Utils::TriggerSensor* currentPlayingNoteSensor() const { return currentPlayingNoteSensor_.get(); }
    size_t TriggeredCount() const { return currentlyTriggered_.size(); }

private:
    NoteObjectInfo* KeyOf(const BrindleMark::Utils::TriggerSensor& sensor);
    void PlayNote(NoteObjectInfo& key);
    void StopNote(NoteObjectInfo& key);
    void ForgetMenu();

    std::vector<std::pair<engine::Ref<BrindleMark::Utils::TriggerSensor>, NoteObjectInfo*>> noteDictionary_;
    // Keys whose area holds the player, in the order they were entered, with each key's collider.
    std::vector<std::pair<NoteObjectInfo*, engine::Ref<engine::Collider2D>>> currentlyTriggered_;
    engine::Ref<BrindleMark::Utils::TriggerSensor> currentPlayingNoteSensor_;
    engine::Ref<PianoUI> pianoUI_;
    engine::Ref<BrindleMark::Menu::PianoMenuState> pianoMenu_;
};
