/*
 * Tests the comparison that tells where two saves part, both on saves in memory and on file bytes.
 * Each case changes one thing in a second copy of the same two-record save and looks for the text
 * that names the record, scene, map and key. The byte comparison gives the same kind of text when
 * both files can be read, and falls back to a byte position when one cannot.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "core/save/SaveComparison.h"
#include "core/save/SaveFileFormat.h"

namespace {

// A farm record and a player record, as two runs of one input would both write them.
std::unique_ptr<GameSave> TwoRecords() {
    auto save = std::make_unique<GameSave>();
    auto farm = std::make_shared<GameObjectSave>();
    SceneSave& field = farm->sceneData["Scene1_Farm"];
    field.Strings().Set("chest", "{\"id\":\"1f0c2b9e\",\"items\":[1,2,3]}");
    field.Bools().Set("gateOpen", true);
    field.Ints().Set("crops", 3);
    save->gameObjectData.Set("farm-record", farm);
    auto player = std::make_shared<GameObjectSave>();
    player->sceneData["PersistentScene"].IntArrays().Set("position", {12, 9, 0});
    save->gameObjectData.Set("player-record", player);
    return save;
}

}  // namespace

TEST(SaveComparisonTest, NamesTheFirstRecordWhereTwoSavesPart) {
    struct Case {
        const char* what;
        // Edits the second save only, so a thing it adds is reported as only in the second save
        // and a thing it removes as only in the first.
        std::function<void(GameSave&)> change;
        const char* expected;
    };
    const Case cases[] = {
        {"a text",
         [](GameSave& s) {
             // Both texts begin with the same seven characters, indexes 0 to 6, up to the quote
             // that opens the ID. They part at index 7, where 1 stands against 7.
             s.gameObjectData.Find("farm-record")
                 ->get()
                 ->sceneData["Scene1_Farm"]
                 .Strings()
                 .Set("chest", "{\"id\":\"77777777\",\"items\":[1,2,3]}");
         },
         "record farm-record scene Scene1_Farm stringDictionary \"chest\": \"{\"id\":\"1f0c2b9e\",\"items\":[1,2,3]}\" "
         "against \"{\"id\":\"77777777\",\"items\":[1,2,3]}\" (from character 7)"},
        {"a flag",
         [](GameSave& s) {
             s.gameObjectData.Find("farm-record")->get()->sceneData["Scene1_Farm"].Bools().Set("gateOpen", false);
         },
         "record farm-record scene Scene1_Farm boolDictionary \"gateOpen\": \"True\" against \"False\""},
        {"a number list",
         [](GameSave& s) {
             s.gameObjectData.Find("player-record")
                 ->get()
                 ->sceneData["PersistentScene"]
                 .IntArrays()
                 .Set("position", {12, 10, 0});
         },
         "record player-record scene PersistentScene intArrayDictionary \"position\": \"[12 9 0]\" against \"[12 10 "
         "0]\""},
        {"a record more", [](GameSave& s) { s.gameObjectData.Set("new-record", nullptr); },
         "record new-record: only in the second save"},
        {"a record less", [](GameSave& s) { s.gameObjectData.Remove("farm-record"); },
         "record farm-record: only in the first save"},
        {"a scene more", [](GameSave& s) { s.gameObjectData.Find("player-record")->get()->sceneData["Scene2_Town"]; },
         "record player-record scene Scene2_Town: only in the second save"},
        {"an entry less",
         [](GameSave& s) {
             s.gameObjectData.Find("farm-record")->get()->sceneData["Scene1_Farm"].Ints().Remove("crops");
         },
         "record farm-record scene Scene1_Farm intDictionary \"crops\": only in the first save (\"3\")"},
    };
    const auto first = TwoRecords();
    // Two saves built separately must compare equal first, so that a difference found below can
    // only come from the change of its case.
    EXPECT_EQ(SaveComparison::FirstDifference(*first, *TwoRecords()), std::nullopt);
    for (const Case& c : cases) {
        // A fresh copy for each case keeps the changes from adding up.
        auto second = TwoRecords();
        c.change(*second);
        const auto difference = SaveComparison::FirstDifference(*first, *second);
        ASSERT_TRUE(difference) << c.what;
        // Only a part of the text is looked for, since some expected texts leave out the character
        // position at the end.
        EXPECT_NE(difference->find(c.expected), std::string::npos) << c.what << ": " << *difference;
    }
}

TEST(SaveComparisonTest, FilesAreComparedByTheirBytesAndAFileThatCannotBeReadIsNamed) {
    const auto bytes = SaveFileFormat::Write(*TwoRecords());
    ASSERT_TRUE(bytes);
    EXPECT_EQ(SaveComparison::CompareFiles(*bytes, *bytes), std::nullopt);

    auto other = TwoRecords();
    // One count goes from 3 to 4, a single character, so the expected text says the values part at
    // character 0.
    other->gameObjectData.Find("farm-record")->get()->sceneData["Scene1_Farm"].Ints().Set("crops", 4);
    const auto otherBytes = SaveFileFormat::Write(*other);
    ASSERT_TRUE(otherBytes);
    const auto difference = SaveComparison::CompareFiles(*bytes, *otherBytes);
    ASSERT_TRUE(difference);
    EXPECT_EQ(*difference,
              "record farm-record scene Scene1_Farm intDictionary \"crops\": \"3\" against \"4\" (from character 0)");

    // Half a file no longer decodes as a save, so no record can be named. The result then starts
    // with a byte position and adds in brackets which save could not be read and why.
    std::vector<uint8_t> cut(bytes->begin(), bytes->begin() + bytes->size() / 2);
    const auto broken = SaveComparison::CompareFiles(*bytes, cut);
    ASSERT_TRUE(broken);
    EXPECT_NE(broken->find("(the second save cannot be read; "), std::string::npos) << *broken;
    EXPECT_EQ(broken->rfind("byte ", 0), 0u) << *broken;
}
