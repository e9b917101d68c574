/*
 * Checks the table of longest catches per fish and its way through a saved game. New lengths go in
 * through SetNewRecord, which keeps the longer one; saving wraps the table as JSON text under a
 * key in the persistent scene's data, and loading puts it back by item ID. Some tests send the
 * save through the real file format, so writing and reading are covered as well. An empty list in
 * a save and a missing one mean different things, and each has its own test.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/save/GameSave.h"
#include "core/save/SaveFileFormat.h"
#include "platform/engine/GameObject.h"
#include "platform/inventory/InvRegistry.h"
#include "platform/inventory/InvSerializationRecord.h"
#include "player/fishing/FishingRecordsSaver.h"
#include "tests/player/fishing/FishingFixture.h"

namespace {

using Records = std::vector<FishingRecordsSaver::Record>;

class FishingRecordsSaverTest : public fishingtest::FishingSceneTest {
protected:
    void SetUp() override {
        FishingSceneTest::SetUp();
        saver = engine::GameObject::Create("FishingRecordsSaver")->AddComponent<FishingRecordsSaver>();
        // A fixed ID makes the save key predictable: the key is the text FishRecords followed by
        // this ID.
        saver->SetISaveableUniqueID("3f0d2c4e-8a71-4b5e-9c2d-6e1f0a9b8c7d");
        carp = engine::InvRegistry::GetItemDefinition(std::string_view("Carp"));
        pike = engine::InvRegistry::GetItemDefinition(std::string_view("Pike"));
        // The tests dereference both definitions, so a missing one stops the test here.
        ASSERT_NE(carp, nullptr);
        ASSERT_NE(pike, nullptr);
    }
    // The save as the file gives it back.
    GameSave SavedThroughTheFile() {
        GameSave save;
        save.gameObjectData.Add(saver->ISaveableUniqueID(), saver->ISaveableSave());
        const auto bytes = SaveFileFormat::Write(save);
        // The fatal assertions of GoogleTest work only in functions returning void, so this helper
        // uses the non-fatal kind.
        EXPECT_TRUE(bytes);
        auto read = SaveFileFormat::Read(bytes.Get());
        EXPECT_TRUE(read);
        return std::move(*read.Get());
    }
    const std::string* SavedText() {
        const auto record = saver->ISaveableSave();
        if (!record) return nullptr;
        const SceneSave* scene = record->sceneData.Find("PersistentScene");
        if (!scene || !scene->stringDictionary) return nullptr;
        return scene->stringDictionary->Find(saver->SAVE_DATA_KEY());
    }

    FishingRecordsSaver* saver = nullptr;
    const engine::InvItemDefinition* carp = nullptr;
    const engine::InvItemDefinition* pike = nullptr;
};

TEST_F(FishingRecordsSaverTest, AnEqualLengthIsNoRecordThoughItWouldBeStored) {
    // With no entry for the fish, a length of any size counts, even 0.5.
    EXPECT_TRUE(saver->IsRecord(*carp, 0.5f)) << "a first catch is always a record";
    saver->SetNewRecord(*carp, 40);
    const struct {
        float length;
        bool record;
    } cases[] = {{39.99f, false}, {40, false}, {40.01f, true}};
    // The comparison is strict: against a stored 40, a catch of 40 is no record and 40.01 is one.
    for (const auto& c : cases) EXPECT_EQ(saver->IsRecord(*carp, c.length), c.record) << c.length;
    // SetNewRecord does its own comparison, so a caller that has not asked IsRecord first cannot
    // lower the stored length.
    saver->SetNewRecord(*carp, 30);
    EXPECT_EQ(saver->RecordOf(*carp).value_or(-1), 40.0f) << "a shorter one never replaces the record";
    saver->SetNewRecord(*carp, 40);
    EXPECT_EQ(saver->RecordOf(*carp).value_or(-1), 40.0f);
    EXPECT_FALSE(saver->HasEntryInRecordTable(*pike));
}

TEST_F(FishingRecordsSaverTest, RecordsComeBackByDefinitionIDInTheOrderCaught) {
    EXPECT_EQ(saver->SAVE_DATA_KEY(), "FishRecords3f0d2c4e-8a71-4b5e-9c2d-6e1f0a9b8c7d");
    // Pike is entered before carp, and the final comparison expects that order, so the table must
    // not be sorted on the way.
    saver->SetNewRecord(*pike, 61.25f);
    saver->SetNewRecord(*carp, 40.5f);
    const GameSave save = SavedThroughTheFile();
    // Emptied first, so that what is found after loading can only have come from the save.
    saver->SetFishLengthRecords({});
    ASSERT_TRUE(saver->GetFishLengthRecords().empty());
    saver->ISaveableLoad(save);
    EXPECT_EQ(saver->GetFishLengthRecords(), (Records{{pike->ID(), 61.25f}, {carp->ID(), 40.5f}}));
}

TEST_F(FishingRecordsSaverTest, AnIDTheDatabaseLacksIsDroppedOnLoad) {
    // The unknown ID sits between two known ones, showing that it is skipped without ending the
    // import or disturbing the order of the rest.
    saver->SetFishLengthRecords({{carp->ID(), 12}, {99999, 50}, {pike->ID(), 70}});
    EXPECT_EQ(saver->GetFishLengthRecords(), (Records{{carp->ID(), 12}, {pike->ID(), 70}}));
}

TEST_F(FishingRecordsSaverTest, AnEmptyTableIsWrittenAsAnEmptyListAndLoadingItClearsTheTable) {
    const std::string* text = SavedText();
    ASSERT_NE(text, nullptr) << "an empty table is still written";
    FishingRecordsSaver::SaveData data;
    // A dummy entry is put in first. It has to be gone after unwrapping, which shows that the text
    // really holds an empty list and does not merely leave the field out.
    data.fishIdAndWeight.push_back({1, 1});
    ASSERT_TRUE(engine::inv::UnwrapFromJson(*text, data));
    EXPECT_TRUE(data.fishIdAndWeight.empty());

    // Saved while the table is still empty. Loading it after a catch must replace the table, not
    // merge into it.
    const GameSave empty = SavedThroughTheFile();
    saver->SetNewRecord(*carp, 33);
    saver->ISaveableLoad(empty);
    EXPECT_TRUE(saver->GetFishLengthRecords().empty());
}

TEST_F(FishingRecordsSaverTest, ASaveWithoutTheRecordKeepsTheTable) {
    saver->SetNewRecord(*carp, 33);
    GameSave other;
    // The first save knows the object but holds no scene data for it, and the second does not know
    // the object at all. Both leave the carp record standing, unlike a save with an empty list.
    other.gameObjectData.Add(saver->ISaveableUniqueID(), std::make_shared<GameObjectSave>());
    saver->ISaveableLoad(other);
    saver->ISaveableLoad(GameSave{});
    EXPECT_EQ(saver->GetFishLengthRecords(), (Records{{carp->ID(), 33}}));
}

}  // namespace
