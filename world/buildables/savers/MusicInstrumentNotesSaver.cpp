/*
 * Wraps an instrument's notes in a JSON record for saving and sets them again on load.
 */
#include "world/buildables/savers/MusicInstrumentNotesSaver.h"

#include "platform/engine/Content.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/inventory/InvSerializationRecord.h"
#include "world/buildables/kinds/MusicInstrumentBuildableItem.h"

std::string MusicInstrumentNotesSaver::GetSaveString() const {
    // An instrument added after Awake is looked up here; with none at all the record carries empty
    // notes.
    const MusicInstrumentBuildableItem* instrument =
        musicInstrument ? musicInstrument.get() : GetComponent<MusicInstrumentBuildableItem>();
    return engine::inv::WrapToJson(NoteSaveData{instrument ? instrument->GetNotes() : std::string()});
}

// Whatever the parameter's name suggests, the text is the JSON record that GetSaveString writes.
void MusicInstrumentNotesSaver::LoadFromString(const std::string& serializedArrayOfIDs) {
    MusicInstrumentBuildableItem* instrument =
        musicInstrument ? musicInstrument.get() : GetComponent<MusicInstrumentBuildableItem>();
    // Empty text changes nothing, whereas a readable record with empty notes does reach SetNotes.
    if (!instrument || serializedArrayOfIDs.empty()) return;
    NoteSaveData data;
    const auto read = engine::inv::UnwrapFromJson(serializedArrayOfIDs, data);
    if (!read) {
        engine::Log::Warning("MusicInstrumentNotesSaver on " + gameObject().name() +
                             ": the saved notes are not readable (" + read.error + "); the instrument keeps its notes");
        return;
    }
    instrument->SetNotes(data.notes);
}

void MusicInstrumentNotesSaver::Awake() {
    FindGenerateGUID(*this);
    musicInstrument = GetComponent<MusicInstrumentBuildableItem>();
}

HOLLOWMERE_REGISTER_COMPONENT(MusicInstrumentNotesSaver)
