/*
 * Tests the save file format from both ends: saves written and read back, and value trees or raw
 * bytes that stand for foreign or damaged files. The tree tests start from SaveShape::Build,
 * change one place and write the result with NrbfWriter, which lets shapes through that
 * SaveFileFormat::Write has no way to make. The errors are checked by a part of their text, mostly
 * the path to the wrong value. The last test covers the diagnostic listing, which depends on two
 * static hooks of GameSave.
 */
#include <gtest/gtest.h>

#include <functional>
#include <random>
#include <string>
#include <vector>

#include "core/save/SaveFileFormat.h"
#include "interop/SaveTree.h"
#include "platform/serialization/NrbfTestSupport.h"
#include "platform/serialization/nrbf/NrbfWriter.h"

namespace {

using namespace engine::nrbf;
using nrbf_test::SaveShape;

std::vector<uint8_t> WriteOk(const GameSave& save) {
    auto bytes = SaveFileFormat::Write(save);
    EXPECT_TRUE(bytes.IsOk()) << bytes.Error();
    // After a failed write the empty vector keeps the helper from moving out of a result that has
    // none.
    return bytes.IsOk() ? std::move(bytes.Get()) : std::vector<uint8_t>();
}

std::unique_ptr<GameSave> ReadOk(const std::vector<uint8_t>& bytes) {
    auto save = SaveFileFormat::Read(bytes);
    EXPECT_TRUE(save.IsOk()) << save.Error();
    // The pointer is never null, so callers can dereference it at once; a failed read is reported
    // and gives an empty save.
    return save.IsOk() ? std::move(save.Get()) : std::make_unique<GameSave>();
}

// Writes a tree as it stands, without the rules of SaveFileFormat, so a refusal in these tests
// comes from the reader.
std::vector<uint8_t> GraphBytes(const Value& root) {
    auto bytes = NrbfWriter().Write(root);
    EXPECT_TRUE(bytes.IsOk()) << bytes.Error();
    return bytes.IsOk() ? std::move(bytes.Get()) : std::vector<uint8_t>();
}

// A non-null live cell map without knowing its type: only its presence matters here.
std::shared_ptr<GridPropertyDetailsMap> SomeLiveCells() {
    // The pointer shares ownership with an empty shared_ptr, so nothing is counted or deleted when
    // it goes. The static token only lends a valid address that is not null; the result must never
    // be dereferenced.
    static int token = 0;
    return std::shared_ptr<GridPropertyDetailsMap>(std::shared_ptr<int>(),
                                                   reinterpret_cast<GridPropertyDetailsMap*>(&token));
}

// The result refers into the tree, so assigning to it is how the cases below do their damage. The
// member has to exist, as the pointers are not checked.
Value& Member(const Value& instance, const char* name) {
    return *instance.AsInstance()->Get(name);
}

// The first saver's first scene in SaveShape::Build().
Value& FirstScene(const Value& root) {
    // Goes down from the save to its savers, the first saver's record, that record's scenes and
    // the first scene. Each map keeps its entries as pairs in the array KeyValuePairs, so the
    // first entry is elements[0].
    const Value& savers = Member(root, "gameObjectData");
    const Value& saver = Member(Member(savers, "KeyValuePairs").AsArray()->elements[0], "value");
    const Value& scenes = Member(saver, "sceneData");
    return Member(Member(scenes, "KeyValuePairs").AsArray()->elements[0], "value");
}

// Makes an instance with one string member. The class and library names are what the reader is
// tested on; the content plays no part.
InstancePtr Foreign(const std::string& className, const std::string& library) {
    return InstanceBuilder(className, library).Member("payload", TypeSpec::String(), Value::String("calc.exe")).Build();
}

TEST(SaveFileFormatTest, RoundTripKeepsTheWholeTreeAndWritesTheSameBytesAgain) {
    const GameSave original = savetree::InteropSave();
    const std::vector<uint8_t> bytes = WriteOk(original);
    const std::unique_ptr<GameSave> read = ReadOk(bytes);
    EXPECT_EQ(savetree::Dump(*read), savetree::Dump(original));
    EXPECT_EQ(WriteOk(*read), bytes) << "what was read is written back byte for byte";

    const SceneSave* interior =
        read->gameObjectData.Find(savetree::PLAYER_ID)->get()->sceneData.Find(savetree::INTERIOR);
    ASSERT_NE(interior, nullptr);
    // Three states of a map must survive the file: one that once held entries and is now empty,
    // one that is absent, and one that was made but never held an entry. The interior scene shows
    // the first two and the farm the third.
    EXPECT_TRUE(interior->boolDictionary && interior->boolDictionary->empty() &&
                interior->boolDictionary->everHeldEntries());
    EXPECT_FALSE(interior->stringDictionary);
    const SceneSave* farm = read->gameObjectData.Find(savetree::PLAYER_ID)->get()->sceneData.Find("Scene1_Farm");
    EXPECT_TRUE(farm->intDictionary && farm->intDictionary->empty() && !farm->intDictionary->everHeldEntries());
    // The keys are compared as a list, so their order counts as well.
    EXPECT_EQ(farm->stringDictionary->Keys(), (std::vector<std::string>{"gC", "gdd", "gpd", "shared"}));
    // Find gives a pointer to the stored value, so this tells a saver recorded as null from a
    // saver with no record, for which there would be nothing to dereference.
    EXPECT_EQ(*read->gameObjectData.Find(savetree::NOTHING_TO_SAVE_ID), nullptr);
}

TEST(SaveFileFormatTest, NewSceneRecordStaysAbsentAndLiveCellsNeverReachTheFile) {
    GameSave save;
    auto record = std::make_shared<GameObjectSave>();
    SceneSave fresh;
    fresh.gridPropertyDetailsDictionary = SomeLiveCells();
    record->sceneData.Add("Scene1_Farm", fresh);
    save.gameObjectData.Add("grid", record);

    const std::vector<uint8_t> bytes = WriteOk(save);
    // Looking for the member's name in the raw bytes shows that the file does not even declare it,
    // which a null after reading alone would not prove.
    EXPECT_EQ(nrbf_test::CountOccurrences(bytes, "gridPropertyDetailsDictionary"), 0u);
    const std::unique_ptr<GameSave> loaded = ReadOk(bytes);
    const SceneSave& read = *loaded->gameObjectData.Find("grid")->get()->sceneData.Find("Scene1_Farm");
    // Maps that were never made must come back absent, not as empty maps, or writing the save
    // again would give other bytes.
    EXPECT_FALSE(read.boolDictionary);
    EXPECT_FALSE(read.stringDictionary);
    EXPECT_FALSE(read.intDictionary);
    EXPECT_FALSE(read.intArrayDictionary);
    EXPECT_FALSE(read.currencyOwnerSaveData.CurrencyAmounts);
    EXPECT_EQ(read.gridPropertyDetailsDictionary, nullptr);
}

TEST(SaveFileFormatTest, ReadsTheCodecsSaveShapedGraph) {
    const std::unique_ptr<GameSave> save = ReadOk(GraphBytes(SaveShape::Build()));
    ASSERT_EQ(save->gameObjectData.size(), 4u);
    const SceneSave& farm =
        *save->gameObjectData.Find("6f1c2b7e-3d4a-4f5b-8c9d-0e1f2a3b4c5d")->get()->sceneData.Find("Scene1_Farm");
    // Negative numbers are checked both as a single value and inside a list, as a sign lost on
    // reading would not show with positive ones.
    EXPECT_EQ(*farm.intDictionary->Find("negative"), -2);
    EXPECT_EQ(*farm.intArrayDictionary->Find("position"), (std::vector<int32_t>{1, 2, -3}));
    ASSERT_TRUE(farm.currencyOwnerSaveData.CurrencyAmounts);
    EXPECT_EQ(farm.currencyOwnerSaveData.CurrencyAmounts->at(0), (engine::InvIdAmountRecord{7u, 120, ""}));
}

TEST(SaveFileFormatTest, TakesTheMapTypesAlsoUnderAnExplicitMscorlibLibrary) {
    Value root = SaveShape::Build();
    Value& map = Member(root, "gameObjectData");
    const ClassInstance& system = *map.AsInstance();
    // The layout is shared and constant, so the library is set in a copy. The new instance takes
    // over the values, which leaves the name of the library as the only difference.
    ClassLayout named = *system.layout;
    named.library = std::string(MSCORLIB);
    map = Value(MakeInstance(std::make_shared<const ClassLayout>(named), system.values));
    EXPECT_EQ(ReadOk(GraphBytes(root))->gameObjectData.size(), 4u);
}

TEST(SaveFileFormatTest, InvalidUtf8IsWrittenAsNetWouldHoldItUnlessTwoKeysWouldMerge) {
    GameSave save;
    save.gameObjectData.Add("bad\xff", nullptr);
    const std::unique_ptr<GameSave> read = ReadOk(WriteOk(save));
    // The byte 0xFF is no valid UTF-8 and is replaced by U+FFFD, whose UTF-8 form is EF BF BD.
    EXPECT_TRUE(read->gameObjectData.ContainsKey("bad\xEF\xBF\xBD"));

    // In memory the keys differ in their last byte, but both would be written with U+FFFD there.
    // Writing is refused, since a file with the same key twice could not be read back as two
    // records.
    save.gameObjectData.Add("bad\xfe", nullptr);
    const auto refused = SaveFileFormat::Write(save);
    ASSERT_FALSE(refused.IsOk());
    EXPECT_NE(refused.Error().find("two keys of gameObjectData"), std::string::npos) << refused.Error();
}

// ---- damaged and foreign files ----

struct GraphCase {
    const char* name;
    // Changes the tree in place and may also replace the root itself.
    std::function<void(Value& root)> damage;
    // A part of the expected error text, not the whole of it.
    const char* error;
};

TEST(SaveFileFormatTest, ForeignClassesAndWrongShapesGiveClearErrors) {
    const TypeSpec int32 = TypeSpec::Primitive(PrimitiveType::Int32);
    const GraphCase cases[] = {
        {"a foreign class of the game's library",
         [](Value& root) {
             // The library is the game's own, so a filter that looked at the library alone would
             // let this class pass.
             Member(FirstScene(root), "stringDictionary") = Value(Foreign("Exploit", std::string(GAME_LIBRARY)));
         },
         "class 'Exploit' is not accepted"},
        {"a system class outside the save's types",
         [](Value& root) { Member(root, "gameObjectData") = Value(Foreign("System.Collections.Hashtable", "")); },
         "class 'System.Collections.Hashtable' is not accepted"},
        {"a save record's name in another library",
         [](Value& root) {
             // The reverse of the first case: the class name is right and only the library is
             // foreign, so both must match.
             root = Value(Foreign("GameSave", "Evil, Version=1.0.0.0, Culture=neutral, PublicKeyToken=null"));
         },
         "class 'GameSave' is not accepted"},
        {"a dictionary of another value type",
         [](Value& root) {
             // Being a dictionary with string keys is not enough. The value type is part of the
             // generic class name, and a dictionary of objects is not among the accepted ones.
             Member(FirstScene(root), "intDictionary") = Value(MakeStringDictionary(TypeSpec::Object(), {}));
         },
         "is not accepted"},
        {"a root that is not a GameSave", [](Value& root) { root = Value(FirstScene(root)); },
         "the root is a 'SceneSave', not a 'GameSave'"},
        {"a string root", [](Value& root) { root = Value::String("GameSave"); }, "the root is a string"},
        {"a missing member",
         [](Value& root) {
             // Name and library are right, so the class filter lets this instance through and the
             // check of its members has to find the fault.
             root = Value(InstanceBuilder("GameSave", std::string(GAME_LIBRARY))
                              .Member("other", TypeSpec::Object(), Value())
                              .Build());
         },
         "GameSave: class 'GameSave' has no member 'gameObjectData'"},
        {"a map of another kind than its member",
         [int32](Value& root) { Member(FirstScene(root), "boolDictionary") = Value(MakeStringDictionary(int32, {})); },
         "sceneData['Scene1_Farm'].boolDictionary is a 'System.Collections.Generic.Dictionary`2[[System.String"},
        {"a scene record where a saver's record belongs",
         [](Value& root) {
             // Despite its name, pair is the whole map of savers. The value of its first entry
             // becomes a scene record, an accepted class in the wrong place, and the error names
             // the key of that entry.
             Value& pair = Member(root, "gameObjectData");
             Member(Member(pair, "KeyValuePairs").AsArray()->elements[0], "value") = Value(FirstScene(root));
         },
         "gameObjectData['6f1c2b7e-3d4a-4f5b-8c9d-0e1f2a3b4c5d'] is a 'SceneSave', not a 'GameObjectSave'"},
        {"a money record that is not one",
         [](Value& root) { Member(FirstScene(root), "currencyOwnerSaveData") = Value(SaveShape::EmptyScene()); },
         "currencyOwnerSaveData is a 'SceneSave', not a 'CurrencyOwnerSaver+CurrencyOwnerSaveData'"},
        {"an amount of the wrong type",
         [](Value& root) {
             const Value& amounts = Member(Member(FirstScene(root), "currencyOwnerSaveData"), "CurrencyAmounts");
             // The replacement has the right class name, library and member names, and differs in
             // the type of ID: a signed number where an unsigned one belongs. The index in the
             // error text points to this element.
             amounts.AsArray()->elements[0] =
                 Value(MakeInstance(MakeLayout("InvIdAmountRecord", std::string(INVENTORY_LIBRARY),
                                               {{"ID", TypeSpec::Primitive(PrimitiveType::Int32)},
                                                {"Amount", TypeSpec::Primitive(PrimitiveType::Int32)},
                                                {"name", TypeSpec::String()}}),
                                    {Value::Int32(7), Value::Int32(1), Value()}, true));
         },
         "CurrencyAmounts[0].ID is a System.Int32, not a uint32"},
    };
    for (const GraphCase& c : cases) {
        // The checks below do not name the case, so the trace adds its name to a failure.
        SCOPED_TRACE(c.name);
        // Each case gets a tree of its own, because the damage is done in place.
        Value root = SaveShape::Build();
        c.damage(root);
        const auto read = SaveFileFormat::Read(GraphBytes(root));
        ASSERT_FALSE(read.IsOk());
        EXPECT_NE(read.Error().find(c.error), std::string::npos) << read.Error();
    }
}

TEST(SaveFileFormatTest, WrongValueInsideAMapNamesItsKey) {
    // Dictionary<string, int> whose pairs declare their values as objects and hold a bool.
    const TypeSpec int32 = TypeSpec::Primitive(PrimitiveType::Int32);
    // The pair carries the class name for int values but declares its value as an object, which
    // lets it hold a bool. The names pass the filter, so the wrong type only comes to light when
    // the value itself is read.
    const LayoutPtr pair = MakeLayout(StringKeyValuePairClassName(int32), "",
                                      {{"key", TypeSpec::String()}, {"value", TypeSpec::Object()}});
    const InstancePtr map =
        InstanceBuilder(StringDictionaryClassName(int32), "")
            .Member("Version", int32, Value::Int32(1))
            .Member("Comparer", TypeSpec::SystemClass(std::string(STRING_COMPARER_CLASS)), Value(StringComparer()))
            .Member("HashSize", int32, Value::Int32(3))
            .Member("KeyValuePairs", TypeSpec::SystemClass(StringKeyValuePairClassName(int32) + "[]"),
                    Value(MakeArray(TypeSpec::SystemClass(StringKeyValuePairClassName(int32)),
                                    {Value(MakeInstance(pair, {Value::String("D"), Value::Boolean(true)}, true))})))
            .Build();
    Value root = SaveShape::Build();
    Member(FirstScene(root), "intDictionary") = Value(map);
    const auto read = SaveFileFormat::Read(GraphBytes(root));
    ASSERT_FALSE(read.IsOk());
    // The path runs through the scene's key and the map down to the entry D, so that a bad value
    // can be found in a large file.
    EXPECT_NE(read.Error().find("sceneData['Scene1_Farm'].intDictionary['D'] is a System.Boolean, not an int32"),
              std::string::npos)
        << read.Error();
}

TEST(SaveFileFormatTest, NullsTheGameCannotHoldReadAsEmptyValues) {
    Value root = SaveShape::Build();
    Value& scene = FirstScene(root);
    // The file can hold a null string, a null list and a null money record, but the fields they
    // are read into cannot be null. They become an empty text, an empty list and a money record
    // without amounts.
    Member(scene, "stringDictionary") = Value(MakeStringDictionary(TypeSpec::String(), {{"k", Value()}}));
    Member(scene, "intArrayDictionary") =
        Value(MakeStringDictionary(TypeSpec::PrimitiveArray(PrimitiveType::Int32), {{"list", Value()}}));
    Member(scene, "currencyOwnerSaveData") = Value();
    const std::unique_ptr<GameSave> save = ReadOk(GraphBytes(root));
    const SceneSave& read =
        *save->gameObjectData.Find("6f1c2b7e-3d4a-4f5b-8c9d-0e1f2a3b4c5d")->get()->sceneData.Find("Scene1_Farm");
    EXPECT_EQ(*read.stringDictionary->Find("k"), "");
    EXPECT_TRUE(read.intArrayDictionary->Find("list")->empty());
    EXPECT_FALSE(read.currencyOwnerSaveData.CurrencyAmounts);
}

TEST(SaveFileFormatTest, DamagedBytesGiveAnErrorNeverACrash) {
    const std::vector<uint8_t> good = WriteOk(savetree::InteropSave());
    // Starts with the empty input and goes on in steps of 13 bytes. No cut may pass for a shorter
    // but whole save, so each one has to give an error.
    for (size_t length = 0; length < good.size(); length += 13) {
        const auto read = SaveFileFormat::Read(std::span<const uint8_t>(good.data(), length));
        ASSERT_FALSE(read.IsOk()) << "cut at " << length;
        EXPECT_NE(read.Error().find("the save file is unreadable"), std::string::npos) << read.Error();
    }

    // The fixed seed gives the same damage on every run, so a failure can be repeated.
    std::mt19937 random(7);
    for (int round = 0; round < 300; ++round) {
        std::vector<uint8_t> bytes = good;
        // Two of the four changes may fall on the same byte, and a new value may equal the old
        // one, so a round can leave the file readable.
        for (int flips = 0; flips < 4; ++flips) bytes[random() % bytes.size()] = static_cast<uint8_t>(random());
        const auto read = SaveFileFormat::Read(bytes);
        // Some changes only alter a number or a letter and still give a save, so success is
        // allowed here. What is required is that a refusal comes with a text.
        if (!read.IsOk()) {
            EXPECT_FALSE(read.Error().empty());
        }
    }
    // Noise goes through the generator after the 300 rounds, so its content depends on the draws
    // made before it.
    std::vector<uint8_t> noise(4096);
    for (uint8_t& b : noise) b = static_cast<uint8_t>(random());
    EXPECT_FALSE(SaveFileFormat::Read(noise).IsOk());
}

TEST(SaveFileFormatTest, ReferenceToAMissingObjectIsAnError) {
    // A GameSave whose map is a reference to object 9, which the stream never defines.
    nrbf_test::Stream s;
    // The stream is put together by hand, because a tree holds its objects directly and has no
    // place for a reference that leads nowhere.
    s.Header().Library(2, GAME_LIBRARY);
    // Object 1 is a GameSave with one member, gameObjectData, whose type is given as the
    // dictionary class. The last number ties the class to library 2, declared above.
    s.U8(5).I32(1).Lps("GameSave").I32(1).Lps("gameObjectData").U8(3);
    s.Lps(StringDictionaryClassName(TypeSpec::Class("GameObjectSave", std::string(GAME_LIBRARY)))).I32(2);
    // The first 9 is the record type for a reference and the second is the id it refers to. The
    // stream ends after it, so the id can never be resolved.
    s.U8(9).I32(9).End();
    const auto read = SaveFileFormat::Read(s.bytes);
    ASSERT_FALSE(read.IsOk());
    EXPECT_NE(read.Error().find("reference to the missing object id 9"), std::string::npos) << read.Error();
}

// ---- the diagnostic text ----

TEST(SaveFileFormatTest, ToStringListsEveryPresentMapAndTheHooksOutput) {
    GameSave save;
    auto record = std::make_shared<GameObjectSave>();
    SceneSave persistent;
    persistent.Strings().Add("k", "v");
    persistent.Strings().Add("InventorySystemManagerItemSaver", "{\"items\":1}");
    // The value is two blanks. In the expected text this entry gets its own line but no ITEMS line
    // after it, unlike the one before.
    persistent.Strings().Add("InventorySystemManagerItemSaver2", "  ");
    persistent.Bools().Add("b", true);
    persistent.Bools().Add("c", false);
    persistent.Ints().Add("n", -4);
    persistent.IntArrays().Add("a", {7, 8});
    // An empty list is still listed with its type, just without any int[] lines.
    persistent.IntArrays().Add("none", {});
    record->sceneData.Add("PersistentScene", persistent);
    // This scene has no map besides the live cells. The expected text shows that absent maps get
    // no line at all, while the money record is listed in both scenes.
    SceneSave farm;
    farm.gridPropertyDetailsDictionary = SomeLiveCells();
    record->sceneData.Add("Scene1_Farm", farm);
    save.gameObjectData.Add("id-1", record);
    // A null record prints its opening and closing line with nothing between them.
    save.gameObjectData.Add("id-2", nullptr);

    // The hooks are static and so shared by all saves in the process. They supply the parts of the
    // listing whose types the save does not know: the item text and the cells as pairs of place
    // and content.
    GameSave::describeItemSaverRecord = [](const std::string& payload) { return "ITEMS " + payload + "\n"; };
    GameSave::describeGridCells = [](const GridPropertyDetailsMap&) {
        return std::vector<std::pair<std::string, std::string>>{{"(1, 2)", "cell"}};
    };
    const std::string text = save.ToString();
    // Both hooks are cleared before the checks, so that they do not reach into other tests and the
    // last check runs without them.
    GameSave::describeItemSaverRecord = nullptr;
    GameSave::describeGridCells = nullptr;

    EXPECT_EQ(text,
              "***********************GUID: id-1 ***********************\n"
              "   sceneData: PersistentSceneSceneSave\n"
              "      stringDictionary: k v\n"
              "      stringDictionary: InventorySystemManagerItemSaver {\"items\":1}\n"
              "ITEMS {\"items\":1}\n"
              "      stringDictionary: InventorySystemManagerItemSaver2   \n"
              "\n"
              "      boolDictionary: b True\n"
              "      boolDictionary: c False\n"
              "\n"
              "      intDictionary: n -4\n"
              "\n"
              "      intArrayDictionary: a System.Int32[]\n"
              "         int[0] 7\n"
              "         int[1] 8\n"
              "      intArrayDictionary: none System.Int32[]\n"
              "\n"
              "      currencyOwnerSaveData: CurrencyOwnerSaver+CurrencyOwnerSaveData\n"
              "\n"
              "   sceneData: Scene1_FarmSceneSave\n"
              "      gridPropertyDetailsDictionary: (1, 2) cell\n"
              "\n"
              "      currencyOwnerSaveData: CurrencyOwnerSaver+CurrencyOwnerSaveData\n"
              "\n"
              "***********************GUID: id-1 ***********************\n"
              "\n"
              "***********************GUID: id-2 ***********************\n"
              "***********************GUID: id-2 ***********************\n"
              "\n");
    // Without the hooks the listing still shows every line of its own.
    EXPECT_EQ(save.ToString().find("ITEMS"), std::string::npos);
}

}  // namespace
