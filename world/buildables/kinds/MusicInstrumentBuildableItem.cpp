/*
 * Connects a placed instrument to its two helpers: notes go to and from the MusicalInstrument,
 * save text to and from the saver. Awake fetches both, so the calls that rely on them belong after
 * it.
 */
#include "world/buildables/kinds/MusicInstrumentBuildableItem.h"

#include "platform/engine/Content.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "world/buildables/savers/MusicInstrumentNotesSaver.h"
#include "world/instruments/MusicalInstrument.h"

MusicInstrumentBuildableItem::MusicInstrumentBuildableItem() {
    soundOnChopping = SoundName::ChopObject;
}

std::string MusicInstrumentBuildableItem::GetNotes() const {
    return instrument ? instrument->GetNotes() : std::string();
}

void MusicInstrumentBuildableItem::SetNotes(const std::string& notes) {
    // Without an instrument the notes are dropped with a warning, and GetNotes goes on returning
    // an empty text.
    if (instrument)
        instrument->SetNotes(notes);
    else
        engine::Log::Warning(gameObject().name() + ": no instrument to keep the notes");
}

void MusicInstrumentBuildableItem::LoadData(const std::string& data) {
    // Without a saver the loaded text is ignored.
    if (saver) saver->LoadFromString(data);
}

std::string MusicInstrumentBuildableItem::GetDataToSaveString() const {
    return saver ? saver->GetSaveString() : std::string();
}

void MusicInstrumentBuildableItem::Configure(const engine::ConfigNode& fields) {
    BuildableItemBase::Configure(fields);
    fields.Reference("instrument", instrument);
}

void MusicInstrumentBuildableItem::Awake() {
    saver = GetComponent<MusicInstrumentNotesSaver>();
    // The search runs just when Configure resolved no instrument, so an authored path takes
    // precedence.
    if (!instrument) instrument = GetComponentInChildren<MusicalInstrument>(true);
    if (!instrument) engine::Log::Error(gameObject().name() + ": the placed instrument has no MusicalInstrument");
}

HOLLOWMERE_REGISTER_COMPONENT(MusicInstrumentBuildableItem)
