/*
 * Checks how string-keyed dictionaries are built as object graphs, pushed through the binary
 * writer and reader, and turned back into ordered entries. The fixture tests wrap a dictionary in
 * a root object, write it, read it and inspect both the raw bytes and the resulting instance. The
 * plain tests need no such trip: they compare generated type names and hash sizes with literals,
 * or hand malformed dictionaries straight to the decoder and match its error text.
 */
#include <gtest/gtest.h>

#include "platform/serialization/NrbfTestSupport.h"
#include "platform/serialization/nrbf/NrbfReader.h"
#include "platform/serialization/nrbf/NrbfWriter.h"
#include "platform/serialization/nrbf/StringDictionary.h"

namespace {

using namespace engine::nrbf;
using nrbf_test::CountOccurrences;

const TypeSpec kInt32 = TypeSpec::Primitive(PrimitiveType::Int32);

// RoundTrip must run before a test looks at bytes, since that call is what fills it.
class NrbfStringDictionaryTest : public ::testing::Test {
protected:
    // Writes the dictionary as a member of a root object and reads the member back.
    Value RoundTrip(const TypeSpec& valueType, const InstancePtr& dictionary) {
        // The member is declared with the dictionary type built from valueType, so that argument
        // has to match the one the dictionary was made with.
        const Value root(
            InstanceBuilder("Holder", "L").Member("map", StringDictionaryType(valueType), Value(dictionary)).Build());
        auto written = NrbfWriter().Write(root);
        // EXPECT is used rather than ASSERT because gtest's fatal assertions return without a
        // value and so cannot appear in a function that returns one. The fallbacks below let the
        // function finish after a failure, ending in a null Value.
        EXPECT_TRUE(written.IsOk()) << written.Error();
        bytes = written.IsOk() ? written.Get() : std::vector<uint8_t>{};
        const auto read = NrbfReader().Read(bytes);
        EXPECT_TRUE(read.IsOk()) << read.Error();
        holder = read.IsOk() ? read.Get() : Value();
        return holder.AsInstance() ? *holder.AsInstance()->Get("map") : Value();
    }

    // Output of the last successful write, kept so tests can search it for member names.
    std::vector<uint8_t> bytes;
    Value holder;
};

TEST_F(NrbfStringDictionaryTest, AnEmptyDictionaryIsWrittenWithoutPairsAndReadBackEmpty) {
    const Value map = RoundTrip(kInt32, MakeStringDictionary(kInt32, {}));
    EXPECT_EQ(CountOccurrences(bytes, "KeyValuePairs"), 0u);
    ASSERT_NE(map.AsInstance(), nullptr);
    // With no pairs the layout itself is shorter: the pair member is left out rather than written
    // as null.
    EXPECT_EQ(map.AsInstance()->layout->members.size(), 3u);
    EXPECT_EQ(*map.AsInstance()->Get("HashSize")->Get<int32_t>(), 0);
    const auto entries = ReadStringDictionary(map);
    ASSERT_TRUE(entries.IsOk()) << entries.Error();
    EXPECT_TRUE(entries->empty());
}

TEST_F(NrbfStringDictionaryTest, ADictionaryThatHeldEntriesKeepsItsPairsEvenWhenEmpty) {
    // The third argument marks a dictionary that once held entries. It keeps the pair member and a
    // hash size of 3, the size one entry would give, though there is nothing to read back.
    const Value map = RoundTrip(kInt32, MakeStringDictionary(kInt32, {}, true));
    EXPECT_EQ(CountOccurrences(bytes, "KeyValuePairs"), 1u);
    EXPECT_EQ(*map.AsInstance()->Get("HashSize")->Get<int32_t>(), 3);
    const auto entries = ReadStringDictionary(map);
    ASSERT_TRUE(entries.IsOk()) << entries.Error();
    EXPECT_TRUE(entries->empty());
}

TEST_F(NrbfStringDictionaryTest, EntriesComeBackInOrderWithTheirValues) {
    std::vector<DictionaryEntry> entries;
    // Keys run from key9 down to key1, so a reader or writer that sorted them would fail the
    // index-by-index comparison below.
    for (int i = 0; i < 9; ++i) entries.push_back({"key" + std::to_string(9 - i), Value::Int32(i * i)});
    const Value map = RoundTrip(kInt32, MakeStringDictionary(kInt32, entries));
    // Version equals the number of entries added, 9 here, while nine entries need the 17-bucket
    // size.
    EXPECT_EQ(*map.AsInstance()->Get("Version")->Get<int32_t>(), 9);
    EXPECT_EQ(*map.AsInstance()->Get("HashSize")->Get<int32_t>(), 17);
    const auto read = ReadStringDictionary(map);
    ASSERT_TRUE(read.IsOk()) << read.Error();
    ASSERT_EQ(read->size(), entries.size());
    for (size_t i = 0; i < entries.size(); ++i) {
        EXPECT_EQ((*read)[i].key, entries[i].key);
        EXPECT_EQ(*(*read)[i].value.Get<int32_t>(), *entries[i].value.Get<int32_t>());
    }
}

TEST_F(NrbfStringDictionaryTest, StructValuesTravelInPlace) {
    const TypeSpec vector = TypeSpec::Class("Vector3SerializableStruct", std::string(GAME_LIBRARY));
    const LayoutPtr layout = MakeLayout("Vector3SerializableStruct", std::string(GAME_LIBRARY),
                                        {{"x", TypeSpec::Primitive(PrimitiveType::Single)},
                                         {"y", TypeSpec::Primitive(PrimitiveType::Single)},
                                         {"z", TypeSpec::Primitive(PrimitiveType::Single)}});
    // Both points share one layout object. The y value is the negated x, so each entry can be told
    // apart by y alone.
    const auto point = [&](float x) {
        return Value(MakeInstance(layout, {Value::Single(x), Value::Single(-x), Value::Single(0.5f)}, true));
    };
    const InstancePtr dictionary = MakeStringDictionary(vector, {{"spawn", point(1.5f)}, {"door", point(-4)}});
    const Value map = RoundTrip(vector, dictionary);
    EXPECT_TRUE(nrbf_test::SameGraph(Value(dictionary), map));
    const auto read = ReadStringDictionary(map);
    ASSERT_TRUE(read.IsOk()) << read.Error();
    // Index 1 is "door", built with x = -4, so its y is 4.
    EXPECT_FLOAT_EQ(*(*read)[1].value.AsInstance()->Get("y")->Get<float>(), 4.0f);
}

TEST_F(NrbfStringDictionaryTest, AllDictionariesShareTheOneComparer) {
    const Value root(InstanceBuilder("Holder", "L")
                         .Member("a", StringDictionaryType(kInt32), Value(MakeStringDictionary(kInt32, {})))
                         .Member("b", StringDictionaryType(TypeSpec::String()),
                                 Value(MakeStringDictionary(TypeSpec::String(), {{"k", Value::String("v")}})))
                         .Build());
    auto written = NrbfWriter().Write(root);
    ASSERT_TRUE(written.IsOk()) << written.Error();
    const auto read = NrbfReader().Read(written.Get());
    ASSERT_TRUE(read.IsOk()) << read.Error();
    const ClassInstance& holderRead = *read->AsInstance();
    // This compares instance pointers, not contents: two dictionaries with different value types
    // must still refer to the same comparer object after reading.
    EXPECT_EQ(holderRead.Get("a")->AsInstance()->Get("Comparer")->AsInstance(),
              holderRead.Get("b")->AsInstance()->Get("Comparer")->AsInstance());
}

TEST(NrbfStringDictionaryNames, TypeNamesSpellTheGenericArgumentsInFull) {
    // Each generic argument sits in its own brackets with its full assembly name, so a game type
    // and a system type carry different assemblies within one name.
    EXPECT_EQ(StringDictionaryClassName(TypeSpec::Class("GameObjectSave", std::string(GAME_LIBRARY))),
              "System.Collections.Generic.Dictionary`2[[System.String, mscorlib, Version=4.0.0.0, Culture=neutral, "
              "PublicKeyToken=b77a5c561934e089],[GameObjectSave, Assembly-CSharp, Version=0.0.0.0, Culture=neutral, "
              "PublicKeyToken=null]]");
    EXPECT_EQ(StringKeyValuePairClassName(TypeSpec::PrimitiveArray(PrimitiveType::Int32)),
              "System.Collections.Generic.KeyValuePair`2[[System.String, mscorlib, Version=4.0.0.0, Culture=neutral, "
              "PublicKeyToken=b77a5c561934e089],[System.Int32[], mscorlib, Version=4.0.0.0, Culture=neutral, "
              "PublicKeyToken=b77a5c561934e089]]");
}

TEST(NrbfStringDictionaryNames, HashSizeFollowsTheRuntimesGrowth) {
    const struct {
        // Counts sit on both sides of a growth step: 3 still fits 3 buckets, 4 moves to 7, and 8
        // moves to 17. The result is not the smallest prime that fits, as 100 gives 197 although
        // 101 would hold them.
        size_t count;
        int32_t buckets;
    } cases[] = {{0, 0}, {1, 3}, {3, 3}, {4, 7}, {7, 7}, {8, 17}, {18, 37}, {100, 197}, {1000, 1931}};
    for (const auto& c : cases) EXPECT_EQ(DictionaryHashSize(c.count), c.buckets) << c.count;
}

TEST(NrbfStringDictionaryNames, BrokenDictionariesAreReportedNotGuessed) {
    const auto withPairs = [](std::vector<Value> pairs) {
        // Starts from a one-entry dictionary because an empty one has no KeyValuePairs member to
        // overwrite.
        InstancePtr map = MakeStringDictionary(kInt32, {{"a", Value::Int32(1)}});
        map->Get("KeyValuePairs")->AsArray()->elements = std::move(pairs);
        return Value(map);
    };
    const LayoutPtr pairLayout =
        MakeLayout(StringKeyValuePairClassName(kInt32), "", {{"key", TypeSpec::String()}, {"value", kInt32}});
    // The value is always a valid 0, which leaves the key as the only possible fault in a pair.
    const auto pair = [&](Value key) {
        return Value(MakeInstance(pairLayout, {std::move(key), Value::Int32(0)}, true));
    };
    InstancePtr notArray = MakeStringDictionary(kInt32, {{"a", Value::Int32(1)}});
    *notArray->Get("KeyValuePairs") = Value::String("?");

    const struct {
        const char* name;
        Value map;
        const char* error;
    } cases[] = {
        {"null", Value(), "not a dictionary"},
        {"another class", Value(InstanceBuilder("Other", "L").Build()), "not a dictionary"},
        {"pairs not an array", Value(notArray), "not an array"},
        {"a null entry", withPairs({Value()}), "not a key/value pair"},
        {"a null key", withPairs({pair(Value())}), "key is not a string"},
        {"a repeated key", withPairs({pair(Value::String("k")), pair(Value::String("k"))}), "'k' appears twice"},
    };
    for (const auto& c : cases) {
        const auto read = ReadStringDictionary(c.map);
        // Fatal, because the next line asks for an error that exists only when the read failed.
        ASSERT_FALSE(read.IsOk()) << c.name;
        // Matches a fragment, so the message may carry more detail around it.
        EXPECT_NE(read.Error().find(c.error), std::string::npos) << c.name << ": " << read.Error();
    }
}

}  // namespace
