/*
 * Tests the direct reader of save files against the graph reader, which sets the standard: where
 * the direct reader gives a save, it must be the one the graph reader gives. A null from
 * ReadSaveDirectly means that it does not take the file, and SaveFileFormat::Read must then still
 * end as the graph reader does. The saves are built in memory, written to bytes and then read as
 * they are, damaged, under tighter limits or reshaped as a value tree. Results are compared as
 * text, so that saves and errors go through the same check.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "core/save/SaveFileDirectReader.h"
#include "core/save/SaveFileFormat.h"
#include "core/save/SaveFileTypes.h"
#include "interop/SaveTree.h"
#include "platform/serialization/NrbfTestSupport.h"
#include "platform/serialization/nrbf/NrbfReader.h"
#include "platform/serialization/nrbf/NrbfWriter.h"

namespace {

using namespace engine::nrbf;

// Built once and handed out by reference; a test that changes a limit or the filter works on its
// own copy.
const ReadOptions& SaveOptions() {
    static const ReadOptions options{.acceptClass = savefile::Types().Whitelist()};
    return options;
}

std::vector<uint8_t> WriteOk(const GameSave& save) {
    auto bytes = SaveFileFormat::Write(save);
    EXPECT_TRUE(bytes.IsOk()) << bytes.Error();
    // A failed write is reported by the check above, and the empty vector lets the test go on
    // without touching a result that is not there.
    return bytes.IsOk() ? std::move(bytes.Get()) : std::vector<uint8_t>();
}

// What a read gives, spelled out: the error text, or everything the save holds.
std::string Outcome(const SaveFileFormat::Result<std::unique_ptr<GameSave>>& read) {
    return read.IsOk() ? savetree::Dump(*read.Get()) : "error: " + read.Error();
}

// Many savers and scenes, so that ids run past the first thousand; texts repeat across scenes.
GameSave WideSave() {
    GameSave save;
    for (int s = 0; s < 60; ++s) {
        auto saver = std::make_shared<GameObjectSave>();
        for (int c = 0; c < 4; ++c) {
            SceneSave& scene = saver->sceneData["Scene" + std::to_string(c)];
            // Scenes 1 and 3 of every saver hold one common text, while scenes 0 and 2 share a
            // text that differs from saver to saver.
            scene.Strings().Add("record", c % 2 ? "shared text" : "text " + std::to_string(s));
            scene.Bools().Add("isFirstTimeSceneLoaded", s % 3 == 0);
            if (s % 5 == 0) scene.IntArrays().Add("cells", {s, c, -1});
            if (s % 7 == 0) scene.currencyOwnerSaveData.CurrencyAmounts.emplace().push_back({1, s, "Bronze"});
        }
        // Savers 10, 21, 32, 43 and 54 are stored as null, so 55 savers with four scenes each, 220
        // scenes in all, are written.
        save.gameObjectData.Add("saver-" + std::to_string(s), s % 11 == 10 ? nullptr : saver);
    }
    return save;
}

// One of each kind of record: a null saver, a repeated text, every map kind, money, an emptied map.
GameSave SmallSave() {
    GameSave save;
    auto saver = std::make_shared<GameObjectSave>();
    SceneSave& farm = saver->sceneData["Farm"];
    farm.Bools().Add("b", true);
    farm.Strings().Add("s", "text");
    farm.Ints().Add("i", 7);
    farm.IntArrays().Add("l", {1, -2});
    farm.currencyOwnerSaveData.CurrencyAmounts.emplace().push_back({3, 250, "Bronze"});
    SceneSave& house = saver->sceneData["House"];
    house.Strings().Add("s", "text");
    house.Ints().Add("gone", 1);
    // Adding and removing an entry leaves a map that exists and is empty, which is not the same as
    // a map that was never made.
    house.Ints().Remove("gone");
    save.gameObjectData.Add("saver", saver);
    save.gameObjectData.Add("none", nullptr);
    return save;
}

TEST(SaveFileDirectReaderTest, ReadsWhatTheGameWritesAsTheGraphReaderDoesAndWritesItBackTheSame) {
    GameSave unallocated;
    GameSave emptied;
    // Here the outer map itself is emptied, as against the save above it, whose map was never
    // touched.
    emptied.gameObjectData.Add("gone", nullptr);
    emptied.gameObjectData.Remove("gone");
    const std::vector<std::pair<const char*, GameSave>> saves = {{"interop", savetree::InteropSave()},
                                                                 {"small", SmallSave()},
                                                                 {"wide", WideSave()},
                                                                 {"nothing saved", std::move(unallocated)},
                                                                 {"every record removed", std::move(emptied)}};
    for (const auto& [name, save] : saves) {
        const std::vector<uint8_t> bytes = WriteOk(save);
        const std::unique_ptr<GameSave> direct = savefile::ReadSaveDirectly(bytes, SaveOptions());
        ASSERT_NE(direct, nullptr) << name;
        // Agreement with the graph reader alone could hide a loss common to both, so the result is
        // also compared with the save that was written. The bytes then show that nothing the dump
        // leaves out has changed the file.
        EXPECT_EQ(savetree::Dump(*direct), Outcome(SaveFileFormat::ReadThroughGraph(bytes))) << name;
        EXPECT_EQ(savetree::Dump(*direct), savetree::Dump(save)) << name;
        EXPECT_EQ(WriteOk(*direct), bytes) << name << ": written back byte for byte";
    }
}

// Every byte of a file changed in several ways, every cut and one byte too many: the game's reader
// gives exactly what the graph reader gives (the same save or the same error), whichever way it
// read the file.
TEST(SaveFileDirectReaderTest, EveryDamagedFileGivesWhatTheGraphReaderGives) {
    const std::vector<uint8_t> bytes = WriteOk(SmallSave());
    // Inside the long class and library names a change is refused like at their ends: only the ends
    // are changed there.
    std::vector<bool> inLongName(bytes.size(), false);
    // Walks over the runs of printable bytes and marks the inside of those at least 16 long. A run
    // of 20 bytes starting at 100 ends before 120 and gets 102 to 117 marked, so the two bytes at
    // each end are still changed.
    for (size_t at = 0; at < bytes.size();) {
        size_t end = at;
        while (end < bytes.size() && bytes[end] >= 0x20 && bytes[end] < 0x7F) ++end;
        for (size_t i = at + 2; end - at >= 16 && i + 2 < end; ++i) inLongName[i] = true;
        at = end + 1;
    }
    std::vector<std::vector<uint8_t>> damaged;
    for (size_t at = 0; at < bytes.size(); ++at) {
        const uint8_t was = bytes[at];
        if (inLongName[at]) continue;
        // The set drops equal values. For a byte of 0x00 the flipped and the next value are both
        // 0x01, so only 0x01 and 0xFF are left to try; for 0xFF the next value wraps to 0x00.
        for (const uint8_t now :
             std::set<uint8_t>{0x00, 0x01, 0xFF, static_cast<uint8_t>(was ^ 1), static_cast<uint8_t>(was + 1)}) {
            if (now == was) continue;
            damaged.push_back(bytes);
            damaged.back()[at] = now;
        }
    }
    // Each length from 0 to one below the full size is tried, so the whole file is never among the
    // cuts.
    for (size_t length = 0; length < bytes.size(); ++length)
        damaged.emplace_back(bytes.begin(), bytes.begin() + length);
    damaged.push_back(bytes);
    damaged.back().push_back(0x0B);

    size_t takenDirectly = 0, acceptedBoth = 0;
    for (const std::vector<uint8_t>& file : damaged) {
        // Read chooses its way by itself, while ReadThroughGraph always takes the graph reader,
        // which makes the second result the reference.
        const auto read = SaveFileFormat::Read(file);
        const auto graph = SaveFileFormat::ReadThroughGraph(file);
        ASSERT_EQ(Outcome(read), Outcome(graph)) << "damaged file " << nrbf_test::Hex(file);
        // A file refused by both has already been compared by its error text; the counts below are
        // about accepted files.
        if (!graph.IsOk()) continue;
        ++acceptedBoth;
        if (savefile::ReadSaveDirectly(file, SaveOptions())) ++takenDirectly;
    }
    // Changed numbers and letters still make a save; both ways were taken.
    EXPECT_GT(takenDirectly, 100u);
    // More accepted than directly taken files means that some reached their save through the graph
    // reader after the direct one had passed.
    EXPECT_GT(acceptedBoth, takenDirectly);
    EXPECT_LT(acceptedBoth, damaged.size());
}

// The graph reader's limits hold on the direct way too: a file one of them refuses is never taken.
TEST(SaveFileDirectReaderTest, KeepsTheElementBudgetDepthLimitAndClassFilter) {
    const std::vector<uint8_t> bytes = WriteOk(savetree::InteropSave());
    const auto graphTakes = [&](const ReadOptions& options) { return NrbfReader(options).Read(bytes).IsOk(); };
    const auto directTakes = [&](const ReadOptions& options) {
        return savefile::ReadSaveDirectly(bytes, options) != nullptr;
    };

    ReadOptions budget = SaveOptions();
    size_t least = 0;
    // Raises the budget one element at a time until the graph reader accepts the file. The work is
    // done in the loop's condition and step, and what remains is the smallest budget that is
    // enough.
    for (budget.maxElements = 0; !graphTakes(budget); ++budget.maxElements) {
    }
    least = budget.maxElements;
    // Besides showing that the limit has an effect, this keeps least - 1 from wrapping around at
    // zero.
    ASSERT_GT(least, 20u);
    // The values lie on both sides of the edge: one below the least budget must be refused by both
    // readers, the least itself taken by both.
    for (const size_t elements : {size_t{0}, least / 2, least - 1, least, least + 1}) {
        budget.maxElements = elements;
        EXPECT_EQ(directTakes(budget), graphTakes(budget)) << elements << " elements allowed";
    }

    ReadOptions depth = SaveOptions();
    // The check asks only that both readers agree at each depth, not which depths are enough.
    for (const size_t levels : {size_t{1}, size_t{12}, size_t{13}, size_t{64}}) {
        depth.maxDepth = levels;
        EXPECT_EQ(directTakes(depth), graphTakes(depth)) << levels << " levels allowed";
    }

    for (const std::string& refused :
         std::vector<std::string>{"SceneSave", "InvIdAmountRecord", std::string(STRING_COMPARER_CLASS)}) {
        ReadOptions filtered = SaveOptions();
        filtered.acceptClass = [refused](const std::string& name, const std::string& library) {
            // The usual filter still decides about the other classes, so a refusal here comes from
            // the one name left out.
            return name != refused && SaveOptions().acceptClass(name, library);
        };
        EXPECT_FALSE(directTakes(filtered)) << refused;
        EXPECT_FALSE(graphTakes(filtered)) << refused;
    }
    ReadOptions throwing = SaveOptions();
    // An exception from the filter must not leave the direct reader; the test expects a null, as
    // for a class that is refused.
    throwing.acceptClass = [](const std::string&, const std::string&) -> bool { throw std::runtime_error("no"); };
    EXPECT_FALSE(directTakes(throwing));
}

// Gives a reference into the instance, so an assignment to the result changes the tree itself. The
// value must be an instance that has the named member, because the pointers are used without a
// check.
Value& Member(const Value& instance, const char* name) {
    return *instance.AsInstance()->Get(name);
}

std::vector<Value>& Entries(const Value& map) {
    return Member(map, "KeyValuePairs").AsArray()->elements;
}

// Files the graph reader takes that the game never writes: the graph reader reads them, with the
// same result as always.
TEST(SaveFileDirectReaderTest, FilesOfAnotherShapeAreLeftToTheGraphReader) {
    const std::vector<uint8_t> bytes = WriteOk(savetree::InteropSave());
    struct Case {
        const char* name;
        std::function<void(Value& root)> change;
    };
    const std::vector<Case> cases = {
        {"two scenes share one map",
         [](Value& root) {
             // The first saver must have at least two scenes, as the second one is given the map
             // of the first.
             const Value& saver = Member(Entries(Member(root, "gameObjectData"))[0], "value");
             std::vector<Value>& scenes = Entries(Member(saver, "sceneData"));
             Member(Member(scenes[1], "value"), "stringDictionary") =
                 Member(Member(scenes[0], "value"), "stringDictionary");
         }},
        {"a map under mscorlib's name",
         [](Value& root) {
             Value& map = Member(root, "gameObjectData");
             // The instance holds its layout as a shared constant, so the library name is changed
             // in a copy and a new instance is made from it with the old values.
             ClassLayout named = *map.AsInstance()->layout;
             named.library = std::string(MSCORLIB);
             map = Value(MakeInstance(std::make_shared<const ClassLayout>(named), map.AsInstance()->values));
         }},
        {"a scene's money by reference",
         [](Value& root) {
             const Value& saver = Member(Entries(Member(root, "gameObjectData"))[0], "value");
             Value& money = Member(Member(Entries(Member(saver, "sceneData"))[0], "value"), "currencyOwnerSaveData");
             // Clearing the flag changes how the record is written, not what it holds, so the save
             // read from the file should stay the same.
             money.AsInstance()->isValueType = false;
         }},
    };
    for (const Case& c : cases) {
        // Each case changes the tree in place and therefore starts from a newly read one.
        Value root = NrbfReader().Read(bytes).Get();
        c.change(root);
        const auto written = NrbfWriter().Write(root);
        ASSERT_TRUE(written.IsOk()) << c.name << ": " << written.Error();
        // The null is the point of the case: it proves that the save read below came from the
        // graph reader.
        EXPECT_EQ(savefile::ReadSaveDirectly(written.Get(), SaveOptions()), nullptr) << c.name;
        const auto read = SaveFileFormat::Read(written.Get());
        EXPECT_TRUE(read.IsOk()) << c.name << ": " << read.Error();
        EXPECT_EQ(Outcome(read), Outcome(SaveFileFormat::ReadThroughGraph(written.Get()))) << c.name;
    }
}

// Two keys whose ill-formed bytes both read as U+FFFD are one key twice: refused both ways.
TEST(SaveFileDirectReaderTest, KeysThatMergeOnceCleanedAreRefused) {
    GameSave save;
    // The keys are written with the valid characters 0x01 and 0x02, because a save whose keys
    // would merge is already refused on writing. The damage is done in the finished bytes.
    save.gameObjectData.Add("key\x01", nullptr);
    save.gameObjectData.Add("key\x02", nullptr);
    std::vector<uint8_t> bytes = WriteOk(save);
    const std::string first = "key\x01", second = "key\x02";
    // Where the fourth byte of a key is.
    const auto at = [&](const std::string& text) {
        // The search runs over the bytes as they are at the time of the call, so a key that was
        // changed must be looked up by its changed text.
        const std::vector<uint8_t> needle(text.begin(), text.end());
        const auto found = std::search(bytes.begin(), bytes.end(), needle.begin(), needle.end());
        EXPECT_NE(found, bytes.end()) << text;
        // The three letters of key come first, so a text found at 200 gives 203, the byte in which
        // the two keys differ.
        return static_cast<size_t>(found - bytes.begin()) + 3;
    };
    // Neither 0xFF nor 0xFE can occur in well-formed UTF-8. Each becomes U+FFFD, and both keys
    // then read the same.
    bytes[at(first)] = 0xFF;
    bytes[at(second)] = 0xFE;
    EXPECT_EQ(savefile::ReadSaveDirectly(bytes, SaveOptions()), nullptr);
    const auto read = SaveFileFormat::Read(bytes);
    ASSERT_FALSE(read.IsOk());
    EXPECT_NE(read.Error().find("appears twice"), std::string::npos) << read.Error();

    // With the second key changed to keyx only one ill-formed key is left. It no longer meets a
    // twin, so the file is taken, and the key comes back with the three bytes EF BF BD in place of
    // 0xFF.
    bytes[at("key\xFE")] = 'x';
    const std::unique_ptr<GameSave> cleaned = savefile::ReadSaveDirectly(bytes, SaveOptions());
    ASSERT_NE(cleaned, nullptr) << Outcome(SaveFileFormat::ReadThroughGraph(bytes));
    EXPECT_EQ(cleaned->gameObjectData.Keys(), (std::vector<std::string>{"key\xEF\xBF\xBD", "keyx"}));
}

}  // namespace
