/*
 * Checks that an instrument's notes come back from its saver's text, an empty line included, and
 * that text which can't be read leaves them as they were.
 */
#include <gtest/gtest.h>

#include "SaversFixture.h"
#include "world/buildables/kinds/MusicInstrumentBuildableItem.h"
#include "world/buildables/savers/MusicInstrumentNotesSaver.h"
#include "world/instruments/MusicalInstrument.h"

using namespace engine;
using namespace saverstest;

TEST_F(SaversTest, AnInstrumentKeepsItsNotesAndAnEmptyLineStaysEmpty) {
    for (const std::string notes : {"C D E F G A B", ""}) {
        SCOPED_TRACE(notes);
        GameObject* o = GameObject::Create("Piano");
        o->AddComponent<GenerateGUID>();
        auto* instrument = o->AddComponent<MusicalInstrument>();
        auto* item = o->AddComponent<MusicInstrumentBuildableItem>();
        item->instrument = instrument;
        auto* saver = o->AddComponent<MusicInstrumentNotesSaver>();
        item->SetNotes(notes);
        const std::string text = saver->GetSaveString();
        // Overwritten so that only the load can bring the notes back, the empty ones too.
        item->SetNotes("X");
        saver->LoadFromString(text);
        EXPECT_EQ(item->GetNotes(), notes);

        LogCapture log;
        // The type field holds a number where text belongs.
        saver->LoadFromString("{\"m_ObjectType\": 5}");
        EXPECT_TRUE(log.Contains("not readable"));
        EXPECT_EQ(item->GetNotes(), notes);
    }
}
