/*
 * Pairs a small notes record with the component that writes it to text and reads it back.
 */
#pragma once

#include <string>
#include <string_view>

#include "core/save/GeneratedUniqueID.h"
#include "platform/engine/Component.h"
#include "platform/engine/Object.h"

class MusicInstrumentBuildableItem;

struct MusicInstrumentNotesSaverNoteSaveData {
    static constexpr std::string_view TypeName = "MusicInstrumentNotesSaver+NoteSaveData";
    std::string notes;
    template <class V>
    void Visit(V& v) {
        v("notes", notes);
    }
};

// A placed instrument's recorded notes.
class MusicInstrumentNotesSaver : public engine::Component, public GeneratedUniqueID {
public:
    using NoteSaveData = MusicInstrumentNotesSaverNoteSaveData;

    // Set in Awake; while it is empty, saving and loading search the object again and do not store
    // the result.
    engine::Ref<MusicInstrumentBuildableItem> musicInstrument;

    std::string GetSaveString() const;
    void LoadFromString(const std::string& serializedArrayOfIDs);

    void Awake() override;
};
