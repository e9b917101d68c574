/*
 * Checks the writer from its output: a test builds a graph, writes it, and compares the bytes with
 * a stream assembled by hand, or counts record patterns where the whole stream would be too long
 * to spell out. Several tests then read the bytes back and check the resulting graph. Ids in the
 * expected bytes follow the order in which the writer meets objects, libraries and strings, so
 * adding or moving a member in a graph shifts the ids after it. The last test covers graphs that
 * must be refused, matching a part of the error message.
 */
#include <gtest/gtest.h>

#include "platform/serialization/NrbfTestSupport.h"
#include "platform/serialization/nrbf/NrbfReader.h"
#include "platform/serialization/nrbf/NrbfWriter.h"
#include "platform/serialization/nrbf/StringDictionary.h"

namespace {

using namespace engine::nrbf;
using nrbf_test::CountOccurrences;
using nrbf_test::Hex;
using nrbf_test::Stream;

// Uses EXPECT because gtest's ASSERT macros need a function that returns void. After a failed
// write it returns no bytes, so the caller's comparison fails as well instead of reading a missing
// result.
std::vector<uint8_t> WriteOk(const Value& root) {
    auto written = NrbfWriter().Write(root);
    EXPECT_TRUE(written.IsOk()) << written.Error();
    return written.IsOk() ? written.Get() : std::vector<uint8_t>{};
}

const TypeSpec kInt32 = TypeSpec::Primitive(PrimitiveType::Int32);

// What the formatter writes for [Serializable] class A { string SomeString; int SomeValue; }
// holding "abc" and 123, auto-property backing fields and all.
TEST(NrbfWriterTest, TwoFieldClassMatchesTheFormattersBytes) {
    const std::string library = "ConsoleApplication1, Version=1.0.0.0, Culture=neutral, PublicKeyToken=null";
    const Value root(InstanceBuilder("ConsoleApplication1.A", library)
                         .Member("<SomeString>k__BackingField", TypeSpec::String(), Value::String("abc"))
                         .Member("<SomeValue>k__BackingField", kInt32, Value::Int32(123))
                         .Build());
    // The root takes id 1, so the library gets 2 and the string 3. In "01 00 08 02000000" the type
    // bytes of both members come first (01 string, 00 primitive), then the detail for the
    // primitive (08, Int32), then the class's library id. The string value needs a record of its
    // own, but 123 follows as bare 7b000000, its type being known from the metadata. The hex
    // lengths count bytes: 4a is the 74 of the library name.
    const std::vector<uint8_t> expected = Stream()
                                              .Hex("00 01000000 ffffffff 01000000 00000000")
                                              .Hex("0c 02000000 4a")
                                              .Text(library)
                                              .Hex("05 01000000 15")
                                              .Text("ConsoleApplication1.A")
                                              .Hex("02000000 1b")
                                              .Text("<SomeString>k__BackingField")
                                              .Hex("1a")
                                              .Text("<SomeValue>k__BackingField")
                                              .Hex("01 00 08 02000000")
                                              .Hex("06 03000000 03")
                                              .Text("abc")
                                              .Hex("7b000000")
                                              .Hex("0b")
                                              .bytes;
    EXPECT_EQ(Hex(WriteOk(root)), Hex(expected));
}

TEST(NrbfWriterTest, StructsAreWrittenInPlaceAndObjectsAfterTheirHolder) {
    // Both members are class-typed; what separates them is AsValueType() on the first. That flag
    // alone decides whether the object sits inside its holder or is referenced and written later.
    const Value root(
        InstanceBuilder("Holder", "L")
            .Member("pos", TypeSpec::Class("Vec", "L"),
                    Value(InstanceBuilder("Vec", "L").Member("x", kInt32, Value::Int32(1)).AsValueType().Build()))
            .Member("other", TypeSpec::Class("Box", "L"),
                    Value(InstanceBuilder("Box", "L").Member("n", kInt32, Value::Int32(5)).Build()))
            .Build());
    // Ids run Holder 1, library 2, Vec 3, Box 4. The struct uses up its number but is written with
    // the sign flipped, so 3 becomes -3, or fdffffff. Of the two 2s after "Box", the first is the
    // library of the Box member type and the second that of Holder itself. Where the box would
    // stand there is a reference, 09 with id 4, and its record follows once the holder is
    // complete.
    const std::vector<uint8_t> expected = Stream()
                                              .Header()
                                              .Library(2, "L")
                                              .Hex("05 01000000")
                                              .Lps("Holder")
                                              .I32(2)
                                              .Lps("pos")
                                              .Lps("other")
                                              .Hex("04 04")
                                              .Lps("Vec")
                                              .I32(2)
                                              .Lps("Box")
                                              .I32(2)
                                              .I32(2)
                                              // the struct, in place, with an id no reference uses
                                              .Hex("05 fdffffff")
                                              .Lps("Vec")
                                              .I32(1)
                                              .Lps("x")
                                              .Hex("00 08")
                                              .I32(2)
                                              .I32(1)
                                              .Hex("09 04000000")
                                              .Hex("05 04000000")
                                              .Lps("Box")
                                              .I32(1)
                                              .Lps("n")
                                              .Hex("00 08")
                                              .I32(2)
                                              .I32(5)
                                              .End()
                                              .bytes;
    EXPECT_EQ(Hex(WriteOk(root)), Hex(expected));
}

TEST(NrbfWriterTest, StringDictionaryHasTheRuntimesSerializedForm) {
    const std::string pair = StringKeyValuePairClassName(kInt32);
    const Value root(MakeStringDictionary(kInt32, {{"a", Value::Int32(1)}}));
    // These are system classes (tag 04), which carry no library id, so no library record follows
    // the header. The dictionary's values are Version 1, a reference to the comparer (id 2),
    // HashSize 3 and a reference to the pair array (id 3). The comparer has no members. The array
    // states its element type once, yet its pair still brings full class metadata, in place, with
    // id -4 (fcffffff); its key string then gets id 5.
    const std::vector<uint8_t> expected = Stream()
                                              .Header()
                                              .Hex("04 01000000")
                                              .Lps(StringDictionaryClassName(kInt32))
                                              .I32(4)
                                              .Lps("Version")
                                              .Lps("Comparer")
                                              .Lps("HashSize")
                                              .Lps("KeyValuePairs")
                                              .Hex("00 03 00 03 08")
                                              .Lps(STRING_COMPARER_CLASS)
                                              .Hex("08")
                                              .Lps(pair + "[]")
                                              .I32(1)
                                              .Hex("09 02000000")
                                              .I32(3)
                                              .Hex("09 03000000")
                                              .Hex("04 02000000")
                                              .Lps(STRING_COMPARER_CLASS)
                                              .I32(0)
                                              .Hex("07 03000000 00 01000000 01000000 03")
                                              .Lps(pair)
                                              .Hex("04 fcffffff")
                                              .Lps(pair)
                                              .I32(2)
                                              .Lps("key")
                                              .Lps("value")
                                              .Hex("01 00 08")
                                              .Hex("06 05000000")
                                              .Lps("a")
                                              .I32(1)
                                              .End()
                                              .bytes;
    EXPECT_EQ(Hex(WriteOk(root)), Hex(expected));
}

TEST(NrbfWriterTest, RepeatedStringIsWrittenOnceThenReferenced) {
    const std::string text = "a fairly distinctive text";
    auto child = InstanceBuilder("Child", "L").Member("label", TypeSpec::String(), Value::String(text)).Build();
    // The text is used five times: twice in the root, once in the child and twice in the list. One
    // use becomes the record and the other four become references, even across holders.
    const Value root(InstanceBuilder("Root", "L")
                         .Member("first", TypeSpec::String(), Value::String(text))
                         .Member("second", TypeSpec::String(), Value::String(text))
                         .Member("child", TypeSpec::Class("Child", "L"), Value(child))
                         .Member("list", TypeSpec::StringArray(), Value(MakeStringArray({text, "other", text})))
                         .Build());
    const std::vector<uint8_t> bytes = WriteOk(root);
    EXPECT_EQ(CountOccurrences(bytes, text), 1u);
    // The length 5 is needed because the pattern holds zero bytes, at which a string made from the
    // bare literal would end. Id 3 follows from the root being 1 and the library 2.
    EXPECT_EQ(CountOccurrences(bytes, std::string("\x06\x03\x00\x00\x00", 5)), 1u);  // the string's record, id 3
    EXPECT_EQ(CountOccurrences(bytes, std::string("\x09\x03\x00\x00\x00", 5)), 4u);  // and four references to it

    const auto read = NrbfReader().Read(bytes);
    ASSERT_TRUE(read.IsOk()) << read.Error();
    // SameGraph compares texts and not sharing, so this shows that the references resolve to the
    // right text, while the counts above show that the text was written once.
    EXPECT_TRUE(nrbf_test::SameGraph(root, read.Get()));
}

TEST(NrbfWriterTest, LaterInstancesOfAClassReuseItsMetadata) {
    std::vector<Value> points;
    // Each point comes from a builder of its own; the test does not hand the writer one layout
    // shared on purpose.
    for (int i = 0; i < 3; ++i) {
        points.emplace_back(InstanceBuilder("Point", "L").Member("x", kInt32, Value::Int32(i)).Build());
    }
    // The array is the root and takes id 1, the library 2, and the points 3, 4 and 5.
    const std::vector<uint8_t> bytes = WriteOk(Value(MakeArray(TypeSpec::Class("Point", "L"), points)));
    EXPECT_EQ(CountOccurrences(bytes, "Point"), 2u);  // the array's element type and the first instance
    // The second and third points: ClassWithId records naming the first point (id 3) as metadata.
    EXPECT_EQ(CountOccurrences(bytes, std::string("\x01\x04\x00\x00\x00\x03\x00\x00\x00", 9)), 1u);
    EXPECT_EQ(CountOccurrences(bytes, std::string("\x01\x05\x00\x00\x00\x03\x00\x00\x00", 9)), 1u);

    const auto read = NrbfReader().Read(bytes);
    ASSERT_TRUE(read.IsOk()) << read.Error();
    const ArrayValue& array = *read->AsArray();
    ASSERT_EQ(array.elements.size(), 3u);
    // Compares the layout pointers themselves, not their contents: the reader must give the third
    // point the very layout object of the first.
    EXPECT_EQ(array.elements[0].AsInstance()->layout, array.elements[2].AsInstance()->layout);
    EXPECT_EQ(*array.elements[2].AsInstance()->Get("x")->Get<int32_t>(), 2);
}

TEST(NrbfWriterTest, AClassMetAgainWithOtherMembersGetsFullMetadataAgain) {
    const TypeSpec dictionaryType = StringDictionaryType(kInt32);
    // The three dictionaries have one class name, but the filled one also carries its pairs as a
    // member. The order empty, filled, empty matters: it makes the writer return to a layout it
    // has already written once.
    const Value root(
        InstanceBuilder("Root", "L")
            .Member("empty", dictionaryType, Value(MakeStringDictionary(kInt32, {})))
            .Member("filled", dictionaryType, Value(MakeStringDictionary(kInt32, {{"k", Value::Int32(4)}})))
            .Member("again", dictionaryType, Value(MakeStringDictionary(kInt32, {})))
            .Build());
    const std::vector<uint8_t> bytes = WriteOk(root);
    // Three times in Root's member types, then one class record each: the filled dictionary's
    // layout replaced the empty one's, so the third dictionary cannot point back to the first.
    EXPECT_EQ(CountOccurrences(bytes, StringDictionaryClassName(kInt32)), 6u);
    const auto read = NrbfReader().Read(bytes);
    ASSERT_TRUE(read.IsOk()) << read.Error();
    // Layouts are part of the comparison, so this would fail if the last dictionary came back with
    // the members of the filled one.
    EXPECT_TRUE(nrbf_test::SameGraph(root, read.Get()));
}

TEST(NrbfWriterTest, NullRunsUseTheShortestNullRecords) {
    // Values start out null, so setting indexes 1 and 4 leaves null runs of 1 (index 0), 2
    // (indexes 2 and 3) and 300 (indexes 5 to 304), 305 elements in all.
    std::vector<Value> elements(1 + 1 + 2 + 1 + 300);
    elements[1] = Value::String("x");
    elements[4] = Value::Int32(9);
    const std::vector<uint8_t> bytes = WriteOk(Value(MakeArray(TypeSpec::Object(), elements)));
    // One null record per run: 0a stands for a single null, 0d has a one-byte count and fits the
    // run of 2, and 0e has a four-byte count, needed for 300 (2c010000) because it exceeds 255.
    // The boxed 9 is written in place with its type and takes no id; the string gets id 2.
    const std::vector<uint8_t> expected = Stream()
                                              .Header()
                                              .Hex("10 01000000")
                                              .I32(305)
                                              .Hex("0a")
                                              .Hex("06 02000000")
                                              .Lps("x")
                                              .Hex("0d 02")
                                              .Hex("08 08 09000000")
                                              .Hex("0e 2c010000")
                                              .End()
                                              .bytes;
    EXPECT_EQ(Hex(bytes), Hex(expected));
}

TEST(NrbfWriterTest, StringLengthsUseSevenBitGroups) {
    // The lengths sit on both sides of the points where the prefix grows: 127 is the last to fit
    // seven bits and 16383 the last to fit fourteen. For 128 the low seven bits are zero, so the
    // first byte is just the continuation bit, 80, and the second is 1.
    const struct {
        size_t length;
        const char* prefix;
    } cases[] = {{0, "00"}, {127, "7f"}, {128, "80 01"}, {16383, "ff 7f"}, {16384, "80 80 01"}};
    for (const auto& c : cases) {
        const std::vector<uint8_t> bytes = WriteOk(Value::String(std::string(c.length, 'q')));
        const std::vector<uint8_t> expected =
            Stream().Header().Hex("06 01000000").Hex(c.prefix).Text(std::string(c.length, 'q')).End().bytes;
        EXPECT_EQ(bytes, expected) << "length " << c.length;
    }
}

TEST(NrbfWriterTest, RoomTakenUpFrontChangesNoByteWhateverItsSize) {
    std::string text(20u << 20, 'g');
    // One odd letter in an otherwise uniform text, so that a block copied to the wrong place or
    // twice can show up as a difference.
    text[12345] = 'h';
    const std::vector<uint8_t> plain = WriteOk(Value::String(text));
    // 20 MiB is 10 << 21, so the three low groups of seven bits are empty (80 80 80) and the last
    // byte is 0a.
    ASSERT_TRUE(plain == Stream().Header().Hex("06 01000000 80 80 80 0a").Text(text).End().bytes);
    // Two of the sizes are smaller than the 20 MiB text, so the output has to outgrow the room
    // asked for; the third is larger, and the unused rest must not appear in the result.
    for (const size_t room : {size_t{1} << 10, size_t{9} << 20, size_t{40} << 20}) {
        auto written = NrbfWriter(WriteOptions{.expectedBytes = room}).Write(Value::String(text));
        ASSERT_TRUE(written.IsOk()) << written.Error();
        EXPECT_TRUE(written.Get() == plain) << "room " << room;
    }
}

TEST(NrbfWriterTest, TextThatIsNotUtf8IsWrittenAsTheReplacementCharacter) {
    const std::vector<uint8_t> bytes =
        WriteOk(Value::String("a\xff"
                              "b"));
    // The prefix counts the bytes after the replacement: 1 + 3 + 1 = 5, not the 3 of the input.
    // The text therefore has to be repaired before its length is written.
    const std::vector<uint8_t> expected = Stream().Header().Hex("06 01000000 05 61 efbfbd 62").End().bytes;
    EXPECT_EQ(bytes, expected);
}

TEST(NrbfWriterTest, GraphsItCannotRepresentAreRefusedWithAReason) {
    // The node must exist before it can point to itself, so it is built with a null `next` that
    // the following line replaces.
    auto cyclic = InstanceBuilder("Node", "L").Member("next", TypeSpec::Class("Node", "L"), Value()).Build();
    cyclic->values[0] = Value(cyclic);
    Value deep(InstanceBuilder("Node", "L").Member("next", TypeSpec::Class("Node", "L"), Value()).Build());
    // Wraps the innermost node 70 times, giving a chain of 71 without a cycle, so it is the depth
    // limit of 64 that refuses it.
    for (int i = 0; i < 70; ++i) {
        deep = Value(InstanceBuilder("Node", "L").Member("next", TypeSpec::Class("Node", "L"), deep).Build());
    }
    // Emptying the values after the build leaves a layout with one member and nothing to fill it.
    auto short_values = InstanceBuilder("A", "L").Member("x", kInt32, Value::Int32(1)).Build();
    short_values->values.clear();
    auto bad_array = MakeInt32Array({1, 2});
    // Claims three elements where the array holds two.
    bad_array->lengths = {3};
    // Int32 elements are written as bare numbers without a record tag, which leaves no way to mark
    // one of them as null.
    const Value with_null(MakeArray(kInt32, {Value::Int32(1), Value()}));

    // `error` is a part of the expected message, picked to tell one reason from another, so a
    // graph refused for the wrong reason still fails the test.
    const struct {
        const char* name;
        Value root;
        const char* error;
    } cases[] = {
        {"null root", Value(), "root is null"},
        {"primitive root", Value::Int32(3), "root must be"},
        {"member of another type", Value(InstanceBuilder("A", "L").Member("x", kInt32, Value::String("no")).Build()),
         "member 'x' of class 'A'"},
        {"members without values", Value(short_values), "has 1 members but 0 values"},
        {"reference cycle", Value(cyclic), "cycle"},
        {"nested too deep", deep, "deeper than 64"},
        {"lone surrogate", Value(MakeArray(TypeSpec::Primitive(PrimitiveType::Char), {Value::Char(0xD800)})),
         "surrogate"},
        {"bad decimal", Value(MakeArray(TypeSpec::Object(), {Value::Decimal("1e5")})), "not a decimal"},
        {"lengths not matching elements", Value(bad_array), "lengths do not match"},
        {"null in a primitive array", with_null, "another type"},
        {"class without library",
         Value(InstanceBuilder("A", "L").Member("x", TypeSpec::Class("B", ""), Value()).Build()), "no name or library"},
    };
    for (const auto& c : cases) {
        // A new writer for each case, so that no state from one refused graph can reach the next.
        const auto written = NrbfWriter().Write(c.root);
        ASSERT_FALSE(written.IsOk()) << c.name;
        EXPECT_NE(written.Error().find(c.error), std::string::npos) << c.name << ": " << written.Error();
    }
    // Drops the node's pointer to itself, so that the cycle does not outlast the test.
    cyclic->values.clear();
}

}  // namespace
