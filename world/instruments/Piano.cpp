/*
 * Runs a piano whose keys are sensors the player walks over, and exchanges its recorded notes with
 * a piano menu. Start pairs usable keys with their sensors, the sensor callbacks keep
 * currentlyTriggered_ as the list of touched keys, and Update picks from the player's pivot which
 * of them sounds. currentPlayingNoteSensor_ marks the sounding key, so Update can repeat its calls
 * without restarting the clip. SetPianoUI hands savedNotes to the menu's screen, and the menu's
 * close event brings them back.
 */
#include "world/instruments/Piano.h"

#include <algorithm>

#include "menus/states/PianoMenuState.h"
#include "platform/engine/Content.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/tween/Tweener.h"
#include "player/Player.h"
#include "world/instruments/PianoUI.h"

using BrindleMark::Menu::PianoMenuState;
using BrindleMark::Utils::TriggerSensor;

void Piano::Configure(const engine::ConfigNode& fields) {
    MusicalInstrument::Configure(fields);
    highlighNoteColor = fields.Colour("highlighNoteColor", highlighNoteColor);
    fields.Reference("audioSource", audioSource);
    const auto keys = fields.List("notesAndTriggers");
    // Sized once: the deferred references below point into the elements.
    notesAndTriggers.assign(keys.size(), NoteObjectInfo{});
    for (size_t i = 0; i < keys.size(); ++i) {
        keys[i].Reference("spriteRenderer", notesAndTriggers[i].spriteRenderer);
        keys[i].Reference("sensor", notesAndTriggers[i].sensor);
        const std::string note = keys[i].String("note");
        // A note that fails to load stays null, and Start then skips the key.
        if (!note.empty()) notesAndTriggers[i].note = NoteInfo::Load(note);
    }
}

void Piano::Start() {
    if (!audioSource) audioSource = GetComponent<engine::AudioSource>();
    currentlyTriggered_.clear();
    noteDictionary_.clear();
    for (NoteObjectInfo& key : notesAndTriggers) {
        TriggerSensor* sensor = key.sensor.get();
        if (!sensor || !key.note) {
            engine::Log::Error("Piano " + gameObject().name() + ": a floor key without a sensor or a note is skipped");
            continue;
        }
        sensor->Init(this, "Player");
        // This stores a pointer into notesAndTriggers, so that vector must not be resized while
        // noteDictionary_ is in use.
        noteDictionary_.emplace_back(sensor, &key);
    }
}

NoteObjectInfo* Piano::KeyOf(const TriggerSensor& sensor) {
    for (auto& [keySensor, key] : noteDictionary_)
        if (keySensor.get() == &sensor) return key;
    return nullptr;
}

void Piano::OnSensorTriggerEnter2D(TriggerSensor& sensor, engine::Collider2D&) {
    NoteObjectInfo* key = KeyOf(sensor);
    if (!key) return;
    const bool recorded = std::any_of(currentlyTriggered_.begin(), currentlyTriggered_.end(),
                                      [key](const auto& entry) { return entry.first == key; });
    // Entering just records the key; Update sounds it once the pivot is inside. A repeated enter
    // adds no second entry.
    if (!recorded) currentlyTriggered_.emplace_back(key, sensor.GetCollider());
}

void Piano::OnSensorTriggerExit2D(TriggerSensor& sensor, engine::Collider2D&) {
    NoteObjectInfo* key = KeyOf(sensor);
    if (!key) return;
    std::erase_if(currentlyTriggered_, [key](const auto& entry) { return entry.first == key; });
    // Needed here because Update no longer visits a key that has left the list.
    StopNote(*key);
}

void Piano::Update() {
    if (currentlyTriggered_.empty()) return;
    const Player* player = Player::Instance();
    if (!player) return;
    const engine::Vector3 pivot = player->GetCharacterPivotPosition();
    // When the pivot moves from key A to key B while both are touched, either order works: if A
    // comes first it stops its sound and B then starts; if B comes first it takes over the source,
    // and A's StopNote finds that the sound is no longer its own.
    for (const auto& [key, collider] : currentlyTriggered_) {
        if (collider && collider->OverlapPoint({pivot.x, pivot.y}))
            PlayNote(*key);
        else
            StopNote(*key);
    }
}

void Piano::PlayNote(NoteObjectInfo& key) {
    // Update calls this each frame, and without the early return the clip would start over every
    // time.
    if (key.sensor.get() == currentPlayingNoteSensor_.get()) return;
    if (engine::AudioSource* source = audioSource.get()) {
        source->Stop();
        source->SetClip(key.note ? key.note->sound : nullptr);
        source->Play();
    }
    if (engine::SpriteRenderer* renderer = key.spriteRenderer.get()) {
        renderer->SetEnabled(true);
        // An earlier highlight still running would compete with the new one for the same colour.
        engine::Tweener::Kill(key.highlight);
        key.highlight = engine::Tweener::Colour(*renderer, highlighNoteColor, kHighlightSeconds);
    }
    currentPlayingNoteSensor_ = key.sensor;
}

void Piano::StopNote(NoteObjectInfo& key) {
    // Sound is stopped only by the key that owns it, while the highlight below is cleared in any
    // case.
    if (key.sensor && key.sensor.get() == currentPlayingNoteSensor_.get()) {
        if (engine::AudioSource* source = audioSource.get()) source->Stop();
        // Forgotten, so stepping off a key and back onto it sounds it again.
        currentPlayingNoteSensor_.reset();
    }
    // Ended before the colour is reset, since a running tween would tint the key again.
    engine::Tweener::Kill(key.highlight);
    if (engine::SpriteRenderer* renderer = key.spriteRenderer.get()) {
        renderer->SetEnabled(false);
        renderer->SetColor(engine::Color::white());
    }
}

void Piano::StopAllSounds() {
    if (!HasStarted()) return;
    // The keys stay in currentlyTriggered_, so an Update with the pivot still on one sounds it
    // again.
    for (const auto& [key, collider] : currentlyTriggered_) StopNote(*key);
}

void Piano::SetPianoUI(PianoMenuState* pianoMenu) {
    StopAllSounds();
    // Drops the subscription to a menu bound earlier, so binding the same one twice does not make
    // its close event call back twice.
    ForgetMenu();
    if (!pianoMenu) {
        engine::Log::Error("Piano " + gameObject().name() + ": no piano menu to bind");
        return;
    }
    pianoMenu_ = pianoMenu;
    pianoUI_ = pianoMenu->pianoUI();
    if (!pianoUI_) {
        engine::Log::Error("Piano " + gameObject().name() + ": the piano menu has no open screen");
        pianoMenu_.reset();
        return;
    }
    // An empty recording is not passed on, so the screen keeps whatever notes it has.
    if (!savedNotes.empty()) pianoUI_->SetNotes(savedNotes);
    pianoMenu->OnClose.Subscribe(this, &Piano::PianoMenu_OnClose);
}

void Piano::PianoMenu_OnClose() {
    // The notes must be fetched before ForgetMenu drops the reference to the screen.
    if (PianoUI* ui = pianoUI_.get()) savedNotes = ui->GetNotes();
    ForgetMenu();
}

void Piano::ForgetMenu() {
    if (PianoMenuState* menu = pianoMenu_.get()) menu->OnClose.Unsubscribe(this, &Piano::PianoMenu_OnClose);
    pianoMenu_.reset();
    pianoUI_.reset();
}

void Piano::OnDestroy() {
    // The menu state outlives a removed piano; it must not call back into it.
    ForgetMenu();
    for (NoteObjectInfo& key : notesAndTriggers) engine::Tweener::Kill(key.highlight);
}

HOLLOWMERE_REGISTER_COMPONENT(Piano)
