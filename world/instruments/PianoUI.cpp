/*
 * Turns presses on screen keys into sound, highlight and, while recording, a line of note names,
 * and can play that line back. Start ties each usable key's sensor to its index in
 * noteObjectsInfoUI, and presses, releases and playback reach keys through that table. The text
 * label is the only store of the recorded line: SaveNote appends to it and PlayRecord parses it
 * again. Recording, clearing and playback each go through SetDefaultPianoState, so starting one
 * ends a running playback. One audio source serves all keys, so a new note cuts off the last.
 */
#include "world/instruments/PianoUI.h"

#include <algorithm>

#include "menus/states/PianoMenuState.h"
#include "platform/engine/Content.h"
#include "platform/engine/Log.h"
#include "platform/tween/Tweener.h"
#include "platform/ui/EventData.h"
#include "platform/ui/EventSystem.h"

using BrindleMark::Menu::PianoMenuState;
using BrindleMark::Utils::PointerUpAndDownSensor;

void PianoUI::Configure(const engine::ConfigNode& fields) {
    fields.Reference("recordButton", recordButton);
    fields.Reference("clearButton", clearButton);
    fields.Reference("playButton", playButton);
    recordActiveColor = fields.Colour("recordActiveColor", recordActiveColor);
    recordInactiveColor = fields.Colour("recordInactiveColor", recordInactiveColor);
    clearActiveColor = fields.Colour("clearActiveColor", clearActiveColor);
    clearInactiveColor = fields.Colour("clearInactiveColor", clearInactiveColor);
    playActiveColor = fields.Colour("playActiveColor", playActiveColor);
    playInactiveColor = fields.Colour("playInactiveColor", playInactiveColor);
    fields.Reference("noteText", noteText);
    fields.Reference("initiallySelectedGO", initiallySelectedGO);
    highlighNoteColor = fields.Colour("highlighNoteColor", highlighNoteColor);
    fields.Reference("audioSource", audioSource);
    const auto keys = fields.List("noteObjectsInfoUI");
    // Sized once: the deferred references below point into the elements.
    noteObjectsInfoUI.assign(keys.size(), NoteObjectInfoUI{});
    for (size_t i = 0; i < keys.size(); ++i) {
        keys[i].Reference("image", noteObjectsInfoUI[i].image);
        keys[i].Reference("sensor", noteObjectsInfoUI[i].sensor);
        // An empty note name leaves the key's note null, and Start then leaves that key out.
        const std::string note = keys[i].String("note");
        if (!note.empty()) noteObjectsInfoUI[i].note = NoteInfo::Load(note);
    }
}

// KeyOf and KeysForLine search the table built here, so a key left out of it neither reacts to
// presses nor takes part in playback.
void PianoUI::Start() {
    if (!audioSource) audioSource = GetComponent<engine::AudioSource>();
    currentlyTriggered_.clear();
    noteDictionary_.clear();
    for (size_t i = 0; i < noteObjectsInfoUI.size(); ++i) {
        NoteObjectInfoUI& key = noteObjectsInfoUI[i];
        if (!key.sensor || !key.note) {
            engine::Log::Error("Piano screen: a key without a sensor or a note is skipped");
            continue;
        }
        key.sensor->Init(this);
        // Stores the key's index in noteObjectsInfoUI, not its place in this table: if key 1 of
        // keys 0 to 2 is skipped, the entries hold 0 and 2.
        noteDictionary_.emplace_back(key.sensor, i);
    }
    if (recordButton) recordButton->onClick.AddListener([this] { ActivateDeactivateRecording(); });
    if (clearButton) clearButton->onClick.AddListener([this] { ClearRecording(); });
    if (playButton) playButton->onClick.AddListener([this] { PlayRecord(); });
    // A missing button leaves its image null, which Paint ignores, so the screen works with any of
    // the three absent.
    recordButtonImage_ = recordButton ? recordButton->GetComponent<engine::ui::Image>() : nullptr;
    playButtonImage_ = playButton ? playButton->GetComponent<engine::ui::Image>() : nullptr;
    clearButtonImage_ = clearButton ? clearButton->GetComponent<engine::ui::Image>() : nullptr;
    Paint(recordButtonImage_, recordInactiveColor);
    Paint(playButtonImage_, playInactiveColor);
    Paint(clearButtonImage_, clearInactiveColor);
    if (initiallySelectedGO) engine::ui::EventSystem::current().SetSelectedGameObject(initiallySelectedGO.get());
}

void PianoUI::OnDestroy() {
    if (playingSequence_.IsRunning()) StopRoutine(playingSequence_);
    // Real-time tweens outlive the pause; none may call back into a destroyed screen.
    for (const engine::TweenHandle& tween : tweens_) engine::Tweener::Kill(tween);
    tweens_.clear();
    ForgetMenu();
}

// Drops the former menu first, so the screen is subscribed to one menu at a time; passing null
// just detaches it.
void PianoUI::SetMenu(PianoMenuState* pianoMenuState) {
    ForgetMenu();
    pianoMenuState_ = pianoMenuState;
    if (pianoMenuState) pianoMenuState->OnClose.Subscribe(this, &PianoUI::PianoMenuState_OnClose);
}

void PianoUI::PianoMenuState_OnClose() {
    // The call is a toggle, so it is made only while recording; otherwise closing the menu would
    // start a new recording and wipe the line.
    if (recordingActive_) ActivateDeactivateRecording();
    ForgetMenu();
}

// Can be called repeatedly: once the reference is reset, a further call finds no menu and does
// nothing.
void PianoUI::ForgetMenu() {
    if (PianoMenuState* menu = pianoMenuState_.get()) menu->OnClose.Unsubscribe(this, &PianoUI::PianoMenuState_OnClose);
    pianoMenuState_.reset();
}

// Goes through the button's own click, so the gamepad runs the listener that Start attached
// instead of a second path to PlayRecord.
void PianoUI::InputPlay() {
    if (playButton) playButton->Click();
}

void PianoUI::InputRecord() {
    if (recordButton) recordButton->Click();
}

void PianoUI::InputClear() {
    if (clearButton) clearButton->Click();
}

// The sensor last reported through OnSelect may no longer hold the selection, so it is compared
// with what the event system has selected now.
bool PianoUI::SelectedIsCurrentSensor() const {
    const PointerUpAndDownSensor* sensor = currentlySelectedSensor_.get();
    return sensor && engine::ui::EventSystem::current().currentSelectedGameObject() == &sensor->gameObject();
}

void PianoUI::JoystickSubmitDown() {
    if (SelectedIsCurrentSensor()) OnPointerDown(*currentlySelectedSensor_);
}

void PianoUI::JoystickSubmitUp() {
    if (!SelectedIsCurrentSensor()) return;
    PointerUpAndDownSensor& sensor = *currentlySelectedSensor_;
    OnPointerUp(sensor);
    // Selection returns to the released key, so the next gamepad submit acts on the same key.
    engine::ui::EventSystem::current().SetSelectedGameObject(&sensor.gameObject());
    engine::ui::BaseEventData data;
    data.selectedObject = &sensor.gameObject();
    sensor.OnSelect(data);
}

// Returns null for a sensor that Start did not register. The pointer aims into noteObjectsInfoUI,
// so it holds only as long as that vector is not resized.
NoteObjectInfoUI* PianoUI::KeyOf(const PointerUpAndDownSensor& sensor) {
    for (auto& [keySensor, index] : noteDictionary_)
        if (keySensor.get() == &sensor) return &noteObjectsInfoUI[index];
    return nullptr;
}

void PianoUI::OnPointerDown(PointerUpAndDownSensor& sensor) {
    NoteObjectInfoUI* key = KeyOf(sensor);
    if (!key) return;
    const auto index = static_cast<size_t>(key - noteObjectsInfoUI.data());
    // A key already held is ignored until a release, so repeated down events neither restart its
    // sound nor record its note twice.
    if (std::find(currentlyTriggered_.begin(), currentlyTriggered_.end(), index) != currentlyTriggered_.end()) return;
    currentlyTriggered_.push_back(index);
    PlayKey(*key);
    // The note can be dereferenced here because Start registers only keys that have one.
    if (recordingActive_) SaveNote(*key->note);
    engine::ui::EventSystem::current().SetSelectedGameObject(&sensor.gameObject());
}

// Releasing any registered key stops every held one, since they share one audio source and
// stopping it silences them all.
void PianoUI::OnPointerUp(PointerUpAndDownSensor& sensor) {
    if (!KeyOf(sensor)) return;
    for (size_t index : currentlyTriggered_) StopKey(noteObjectsInfoUI[index]);
    currentlyTriggered_.clear();
}

void PianoUI::OnSelect(PointerUpAndDownSensor& sensor) {
    currentlySelectedSensor_ = &sensor;
}

// Starts the highlight fade and the sound together; the key counts as active until StopKey or
// SetDefaultPianoState clears the flag.
void PianoUI::PlayKey(NoteObjectInfoUI& key) {
    key.active = true;
    if (engine::ui::Image* image = key.image.get()) {
        const auto index = static_cast<size_t>(&key - noteObjectsInfoUI.data());
        // The callback keeps a reference and an index instead of the key itself, and checks both
        // when the fade ends, as the screen may be gone by then.
        engine::Ref<PianoUI> self(this);
        TrackTween(engine::Tweener::Colour(*image, highlighNoteColor, kKeyHighlightSeconds,
                                           engine::TweenOptions().SetRealTime().OnComplete([self, index] {
                                               PianoUI* ui = self.get();
                                               if (!ui || index >= ui->noteObjectsInfoUI.size()) return;
                                               const NoteObjectInfoUI& done = ui->noteObjectsInfoUI[index];
                                               // A key released before the 0.1 second fade is over
                                               // was painted idle while the fade still ran, so it
                                               // is painted idle again here. A key still held keeps
                                               // its highlight.
                                               if (!done.active) Paint(done.image, kKeyIdleColor);
                                           })));
    }
    if (engine::AudioSource* source = audioSource.get()) {
        source->Stop();
        source->SetClip(key.note ? key.note->sound : nullptr);
        source->Play();
    }
}

void PianoUI::StopKey(NoteObjectInfoUI& key) {
    if (engine::AudioSource* source = audioSource.get()) source->Stop();
    key.active = false;
    Paint(key.image, kKeyIdleColor);
}

// Names are joined by single blanks, which KeysForLine splits on: "C" followed by "D" gives "C D".
// With the limit of 14, the fourteenth note is added at a count of 13 and a fifteenth is dropped,
// though its key still sounds.
void PianoUI::SaveNote(const NoteInfo& note) {
    if (notesRecorded_ >= MAX_RECORDABLE_NOTES) return;
    std::string line = GetNotes();
    if (!line.empty()) line += ' ';
    line += note.text;
    SetNotes(line);
    ++notesRecorded_;
}

// Stopping keeps the recorded line; starting erases it and sets the count back to 0, so a
// recording never continues an older one.
void PianoUI::ActivateDeactivateRecording() {
    const bool wasRecording = recordingActive_;
    SetDefaultPianoState();
    if (wasRecording) {
        recordingActive_ = false;
        return;
    }
    Paint(recordButtonImage_, recordActiveColor);
    recordingActive_ = true;
    SetNotes("");
    notesRecorded_ = 0;
}

void PianoUI::ClearRecording() {
    SetDefaultPianoState();
    recordingActive_ = false;
    SetNotes("");
    engine::ui::Image* image = clearButtonImage_.get();
    if (!image) return;
    // A repeated press replaces the running flash, so two fades do not drive the same image.
    engine::Tweener::Kill(clearFlash_);
    engine::Ref<PianoUI> self(this);
    clearFlash_ = engine::Tweener::Colour(*image, clearActiveColor, kClearFlashSeconds,
                                          engine::TweenOptions().SetRealTime().OnComplete([self] {
                                              if (PianoUI* ui = self.get())
                                                  Paint(ui->clearButtonImage_, ui->clearInactiveColor);
                                          }));
    TrackTween(clearFlash_);
}

// Leaves recordingActive_ and the recorded line alone; callers set those themselves, which lets
// PlayRecord reset the screen and still have its line.
void PianoUI::SetDefaultPianoState() {
    if (playingSequence_.IsRunning()) StopRoutine(playingSequence_);
    playingSequence_ = {};
    Paint(recordButtonImage_, recordInactiveColor);
    Paint(playButtonImage_, playInactiveColor);
    Paint(clearButtonImage_, clearInactiveColor);
    // A playback stopped in the middle of a note never reaches its StopKey, so the keys are reset
    // and the sound stopped here.
    for (NoteObjectInfoUI& key : noteObjectsInfoUI) {
        Paint(key.image, kKeyIdleColor);
        key.active = false;
    }
    if (engine::AudioSource* source = audioSource.get()) source->Stop();
}

// An empty line returns before anything is reset, so a recording in progress goes on.
void PianoUI::PlayRecord() {
    const std::string line = GetNotes();
    if (line.empty()) return;
    SetDefaultPianoState();
    recordingActive_ = false;
    // Lit after recording is off, so the button shows the playback that follows.
    Paint(playButtonImage_, playActiveColor);
    playingSequence_ = StartRoutine(PlaySequence(KeysForLine(line)));
}

// Splits the line at blanks and looks up each name. For "C D" it takes "C" at 0, moves to 2, takes
// "D", then moves to 4, past the length of 3, and ends. Repeated blanks give empty parts, which
// are passed over.
std::vector<size_t> PianoUI::KeysForLine(const std::string& line) const {
    std::vector<size_t> keys;
    size_t start = 0;
    while (start <= line.size()) {
        // With no blank left, find returns npos; the minimum turns that into the line's end, so
        // the last name is taken whole and start cannot overflow.
        const size_t blank = std::min(line.find(' ', start), line.size());
        const std::string part = line.substr(start, blank - start);
        start = blank + 1;
        if (part.empty()) continue;
        const auto found = std::find_if(noteDictionary_.begin(), noteDictionary_.end(), [&](const auto& entry) {
            return noteObjectsInfoUI[entry.second].note->text == part;
        });
        if (found == noteDictionary_.end()) {
            // Only altered save data can hold such a name.
            engine::Log::Warning("Piano screen: no key plays the recorded note '" + part + "'; it is skipped");
            continue;
        }
        keys.push_back(found->second);
    }
    return keys;
}

// Takes the keys by value so that the coroutine owns them across its waits. Each note lasts half a
// second, so three notes take about 1.5 seconds; an empty list only turns the play button back to
// inactive.
engine::Routine PianoUI::PlaySequence(std::vector<size_t> keys) {
    for (size_t index : keys) {
        PlayKey(noteObjectsInfoUI[index]);
        co_await engine::WaitForSecondsRealtime(kSequenceNoteSeconds);
        StopKey(noteObjectsInfoUI[index]);
    }
    Paint(playButtonImage_, playInactiveColor);
}

void PianoUI::SetNotes(const std::string& notes) {
    if (engine::ui::TextLabel* label = noteText.get()) label->SetText(notes);
}

// Without a label this is always empty, so nothing can be played back.
std::string PianoUI::GetNotes() const {
    const engine::ui::TextLabel* label = noteText.get();
    return label ? label->text() : std::string();
}

void PianoUI::TrackTween(const engine::TweenHandle& tween) {
    // Finished fades are dropped so a long session does not pile them up.
    std::erase_if(tweens_, [](const engine::TweenHandle& t) { return !t.IsActive(); });
    tweens_.push_back(tween);
}

// Counts by state and not by list size, because finished fades stay in the list until the next
// TrackTween.
size_t PianoUI::RunningTweenCount() const {
    return static_cast<size_t>(
        std::count_if(tweens_.begin(), tweens_.end(), [](const engine::TweenHandle& t) { return t.IsActive(); }));
}

void PianoUI::Paint(const engine::Ref<engine::ui::Image>& image, const engine::Color& color) {
    if (engine::ui::Image* target = image.get()) target->SetColor(color);
}

HOLLOWMERE_REGISTER_COMPONENT(PianoUI)
