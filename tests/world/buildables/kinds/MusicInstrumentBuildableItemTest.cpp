/*
 * Checks that a placed musical instrument keeps its notes. The buildable passes notes to the
 * instrument found on a child object, and its save string carries them. One test hands that string
 * directly to a second piano, the other sends it through leaving and re-entering the farm scene.
 * Both also cover the edges: empty notes, damaged text and an object with no instrument at all.
 */
#include <gtest/gtest.h>

#include <string>

#include "KindsFixture.h"
#include "platform/engine/Log.h"
#include "world/buildables/kinds/MusicInstrumentBuildableItem.h"
#include "world/instruments/MusicalInstrument.h"

using namespace engine;
using namespace kindstest;

namespace {

using MusicInstrumentBuildableItemTest = KindsTest;

}  // namespace

TEST_F(MusicInstrumentBuildableItemTest, NotesGoThroughTheInstrumentAndRideInTheSaversText) {
    auto* piano = Place<MusicInstrumentBuildableItem>("Piano", 10, 3);
    ASSERT_NE(piano, nullptr);
    ASSERT_TRUE(piano->instrument) << "found on a child";
    EXPECT_EQ(piano->GetNotes(), "C4") << "the template's notes";
    piano->SetNotes("C4 E4 G4 C5");
    EXPECT_EQ(piano->instrument->GetNotes(), "C4 E4 G4 C5");

    const std::string text = piano->GetDataToSaveString();
    ASSERT_FALSE(text.empty());
    auto* other = Place<MusicInstrumentBuildableItem>("Piano", 16, 3);
    ASSERT_NE(other, nullptr);
    // The second piano starts with the template's "C4", so the four notes read back below can only
    // come from the loaded text.
    other->LoadData(text);
    EXPECT_EQ(other->GetNotes(), "C4 E4 G4 C5");

    // No notes stored comes back as no notes, not as the template's.
    piano->SetNotes("");
    other->LoadData(piano->GetDataToSaveString());
    EXPECT_EQ(other->GetNotes(), "");

    // A damaged text keeps what the instrument has.
    other->SetNotes("D4");
    LogCapture cap;
    // The JSON is cut off before its closing brace, so it cannot be parsed, and "D4" has to
    // survive.
    other->LoadData("{\"m_ObjectType\": 7");
    EXPECT_EQ(other->GetNotes(), "D4");
}

TEST_F(MusicInstrumentBuildableItemTest, APlacedPianoKeepsItsNotesAcrossAVisit) {
    auto* piano = Place<MusicInstrumentBuildableItem>("Piano", 10, 3);
    ASSERT_NE(piano, nullptr);
    piano->SetNotes("A4 B4");
    EXPECT_EQ(piano->occupiedTiles.size(), 8u) << "four columns, two rows";

    LeaveScene("Scene1_Farm");
    FreshGrid();
    EnterScene("Scene1_Farm");
    const auto pianos = manager->FindBuildings(BuildableItemType::FootPiano);
    ASSERT_TRUE(pianos && pianos->size() == 1);
    // The building is looked up again because re-entering the scene builds a new object; the old
    // pointer is not used after LeaveScene.
    auto* back = dynamic_cast<MusicInstrumentBuildableItem*>(pianos->front());
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->GetNotes(), "A4 B4");

    // An instrument-less object answers with no notes and keeps none.
    auto* bare = GameObject::Create("Bare")->AddComponent<MusicInstrumentBuildableItem>();
    LogCapture cap;
    bare->SetNotes("C4");
    EXPECT_EQ(bare->GetNotes(), "");
    EXPECT_TRUE(cap.Contains("no instrument"));
}
