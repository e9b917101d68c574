#pragma once

#include <string>

#include "platform/engine/Object.h"
#include "world/buildables/BuildableItemBase.h"

class MusicalInstrument;
class MusicInstrumentNotesSaver;

// A placed musical instrument; its recorded notes ride in its saver's text.
// Content fields: those of BuildableItemBase, and "instrument" (path; else the first
// MusicalInstrument on the object or below).
class MusicInstrumentBuildableItem : public BuildableItemBase {
public:
    // The MusicInstrumentNotesSaver of the same object, taken when created; none when absent.
    engine::Ref<MusicInstrumentNotesSaver> saver;
    engine::Ref<MusicalInstrument> instrument;

    MusicInstrumentBuildableItem();

    // The empty text without an instrument.
    std::string GetNotes() const;
    void SetNotes(const std::string& notes);

    void LoadData(const std::string& data) override;
    std::string GetDataToSaveString() const override;

    void Configure(const engine::ConfigNode& fields) override;
    void Awake() override;
};
