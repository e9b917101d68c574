/*
 * Feeds byte streams to NrbfReader and checks the value graph it builds or the error it returns.
 * Some streams are put together record by record with Stream, which fixes the exact bytes; others
 * come from NrbfWriter, which checks that writer and reader agree. ReadOk and Written serve the
 * cases meant to succeed, while tests that expect a refusal call the reader directly and search
 * its error text. MalformedStreams supplies a table of broken streams with a part of the message
 * due for each. The last tests cut, randomise or damage streams.
 */
#include <gtest/gtest.h>

#include <random>
#include <stdexcept>

#include "platform/engine/Concat.h"
#include "platform/serialization/NrbfTestSupport.h"
#include "platform/serialization/nrbf/Libraries.h"
#include "platform/serialization/nrbf/NrbfReader.h"
#include "platform/serialization/nrbf/NrbfWriter.h"
#include "platform/serialization/nrbf/StringDictionary.h"

namespace {

using namespace engine::nrbf;
using nrbf_test::SaveShape;
using nrbf_test::Stream;

// Reads a stream that is expected to be valid. A failure is recorded without ending the test, and
// a default Value is returned in its place, so callers check AsInstance or AsArray with an ASSERT
// before they go through the pointer.
Value ReadOk(const std::vector<uint8_t>& bytes, const ReadOptions& options = {}) {
    const auto read = NrbfReader(options).Read(bytes);
    EXPECT_TRUE(read.IsOk()) << read.Error();
    return read.IsOk() ? read.Get() : Value();
}

// Writes a graph that is expected to be writable. On failure the test is marked as failed and gets
// an empty stream, which a later read refuses with an error of its own.
std::vector<uint8_t> Written(const Value& root) {
    auto written = NrbfWriter().Write(root);
    EXPECT_TRUE(written.IsOk()) << written.Error();
    return written.IsOk() ? written.Get() : std::vector<uint8_t>{};
}

TEST(NrbfReaderTest, ReadsTheFormattersTwoFieldClass) {
    const std::string library = "ConsoleApplication1, Version=1.0.0.0, Culture=neutral, PublicKeyToken=null";
    // The length byte before each Text is written by hand and must change with its string: 4a is
    // 74, the length of the library name, and 15 is 21, the length of the class name. Numbers have
    // their lowest byte first, so 7b000000 is 123, the value expected for the second field.
    const std::vector<uint8_t> bytes = Stream()
                                           .Hex("00 01000000 ffffffff 01000000 00000000 0c 02000000 4a")
                                           .Text(library)
                                           .Hex("05 01000000 15")
                                           .Text("ConsoleApplication1.A")
                                           .Hex("02000000 1b")
                                           .Text("<SomeString>k__BackingField")
                                           .Hex("1a")
                                           .Text("<SomeValue>k__BackingField")
                                           .Hex("01 00 08 02000000 06 03000000 03")
                                           .Text("abc")
                                           .Hex("7b000000 0b")
                                           .bytes;
    const Value root = ReadOk(bytes);
    const ClassInstance* a = root.AsInstance();
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->ClassName(), "ConsoleApplication1.A");
    EXPECT_EQ(a->Library(), library);
    EXPECT_FALSE(a->isValueType);
    EXPECT_EQ(*a->Get("<SomeString>k__BackingField")->AsString(), "abc");
    EXPECT_EQ(*a->Get("<SomeValue>k__BackingField")->Get<int32_t>(), 123);
    EXPECT_EQ(a->layout->members[1].type, TypeSpec::Primitive(PrimitiveType::Int32));
}

TEST(NrbfReaderTest, ResolvesForwardReferencesAndReusesClassMetadata) {
    // The first node refers to object 4 before that record has been read, so the reader has to
    // fill in the member later. The second node's record carries no class name or member names; it
    // points back to object 1 for them.
    const std::vector<uint8_t> bytes = Stream()
                                           .Header()
                                           .Library(2, "L")
                                           .Hex("05 01000000")
                                           .Lps("Node")
                                           .I32(2)
                                           .Lps("name")
                                           .Lps("next")
                                           .Hex("01 04")
                                           .Lps("Node")
                                           .I32(2)
                                           .I32(2)
                                           .Hex("06 03000000")
                                           .Lps("first")
                                           .Hex("09 04000000")           // refers to a later record
                                           .Hex("01 04000000 01000000")  // ClassWithId, metadata of 1
                                           .Hex("09 03000000 0a")        // the string again, no next
                                           .End()
                                           .bytes;
    const Value root = ReadOk(bytes);
    ASSERT_NE(root.AsInstance(), nullptr);
    const ClassInstance* next = root.AsInstance()->Get("next")->AsInstance();
    ASSERT_NE(next, nullptr);
    // The layouts are compared as pointers: both nodes must share one layout object, not hold two
    // equal ones.
    EXPECT_EQ(next->layout, root.AsInstance()->layout);
    EXPECT_EQ(next->Get("name")->AsString(), root.AsInstance()->Get("name")->AsString());  // one shared string
    EXPECT_TRUE(next->Get("next")->IsNull());
}

TEST(NrbfReaderTest, TheRootMayFollowTheObjectsItRefersTo) {
    // Header(2) names object 2 as the root although object 1 comes first, so the reader must pick
    // the root by its id and not take the first record. The array refers twice to the string that
    // stands before it.
    const std::vector<uint8_t> bytes = Stream()
                                           .Header(2)
                                           .Hex("06 01000000")
                                           .Lps("shared")
                                           .Hex("11 02000000 02000000 09 01000000 09 01000000")
                                           .End()
                                           .bytes;
    const Value root = ReadOk(bytes);
    ASSERT_NE(root.AsArray(), nullptr);
    ASSERT_EQ(root.AsArray()->elements.size(), 2u);
    EXPECT_EQ(*root.AsArray()->elements[1].AsString(), "shared");
}

TEST(NrbfReaderTest, ObjectsAreFoundWhateverTheirIds) {
    // Counted up, far ahead, zero, negative, the largest: each element refers to one of them.
    const std::vector<int32_t> ids = {2, 3, 900000, 0, -7, 2147483647, -2147483647 - 1, -900000, 4};
    // The array takes id 1 for itself, so that number must not be among the ids of the strings.
    Stream s;
    s.Header(1).Hex("11 01000000").I32(static_cast<int32_t>(ids.size()));
    for (const int32_t id : ids) s.U8(9).I32(id);
    // The strings follow in the reverse order of the references, so matching them up by order of
    // arrival would fail. Each string holds its own id as text, which shows directly which object
    // an element was joined to.
    for (auto at = ids.rbegin(); at != ids.rend(); ++at) s.U8(6).I32(*at).Lps(std::to_string(*at));
    const Value root = ReadOk(s.End().bytes);
    ASSERT_NE(root.AsArray(), nullptr);
    ASSERT_EQ(root.AsArray()->elements.size(), ids.size());
    for (size_t i = 0; i < ids.size(); ++i) {
        const std::string* text = root.AsArray()->elements[i].AsString();
        ASSERT_NE(text, nullptr) << ids[i];
        EXPECT_EQ(*text, std::to_string(ids[i]));
    }
}

TEST(NrbfReaderTest, ReadsClassRecordsWithoutMemberTypes) {
    // These class records give member names but no types, so each value must say for itself what
    // it is: the 7 comes with its own type code, and the string and the object come as a record
    // and a reference. A library record stands between the objects and must be known before the
    // class that names library 4.
    const std::vector<uint8_t> bytes = Stream()
                                           .Header()
                                           .Hex("02 01000000")
                                           .Lps("System.Thing")
                                           .I32(3)
                                           .Lps("a")
                                           .Lps("b")
                                           .Lps("c")
                                           .Hex("08 08 07000000")
                                           .Hex("06 02000000")
                                           .Lps("x")
                                           .Hex("09 03000000")
                                           .Library(4, "L")
                                           .Hex("03 03000000")
                                           .Lps("Other")
                                           .I32(1)
                                           .Lps("z")
                                           .I32(4)
                                           .Hex("08 01 01")
                                           .End()
                                           .bytes;
    const Value root = ReadOk(bytes);
    const ClassInstance* thing = root.AsInstance();
    ASSERT_NE(thing, nullptr);
    EXPECT_EQ(thing->Library(), "");
    // With no type in the stream, the member is taken as a plain object, even though the value it
    // holds is a whole number.
    EXPECT_EQ(thing->layout->members[0].type, TypeSpec::Object());
    EXPECT_EQ(*thing->Get("a")->Get<int32_t>(), 7);
    EXPECT_EQ(*thing->Get("b")->AsString(), "x");
    const ClassInstance* other = thing->Get("c")->AsInstance();
    ASSERT_NE(other, nullptr);
    EXPECT_EQ(other->Library(), "L");
    EXPECT_TRUE(*other->Get("z")->Get<bool>());
}

TEST(NrbfReaderTest, LibraryRecordsMayStandBetweenElements) {
    // The library record comes after the array has begun and before its first element, and it must
    // not be counted as that element. The class that follows already needs it, because its member
    // type names library 2.
    const std::vector<uint8_t> bytes = Stream()
                                           .Header()
                                           .Hex("07 01000000 00 01000000 01000000 03")
                                           .Lps("Pair")
                                           .Library(2, "G")
                                           .Hex("04 feffffff")
                                           .Lps("Pair")
                                           .I32(1)
                                           .Lps("value")
                                           .Hex("04")
                                           .Lps("Thing")
                                           .I32(2)
                                           .Hex("09 03000000")
                                           .Hex("05 03000000")
                                           .Lps("Thing")
                                           .I32(0)
                                           .I32(2)
                                           .End()
                                           .bytes;
    const Value root = ReadOk(bytes);
    ASSERT_NE(root.AsArray(), nullptr);
    const ClassInstance* pair = root.AsArray()->elements[0].AsInstance();
    ASSERT_NE(pair, nullptr);
    // The pair stands in place inside the array under the negative id -2 (feffffff) and is
    // expected to be a value type; the object with id 1 in the two-field test is not.
    EXPECT_TRUE(pair->isValueType);
    const ClassInstance* thing = pair->Get("value")->AsInstance();
    ASSERT_NE(thing, nullptr);
    EXPECT_EQ(thing->Library(), "G");
    EXPECT_EQ(pair->layout->members[0].type, TypeSpec::Class("Thing", "G"));
}

TEST(NrbfReaderTest, ExpandsEveryFormOfNullInArrays) {
    // The array length 58020000 is 600 with its lowest byte first. One single null, a short run of
    // 3, the number 5 and a long run of 595 (53020000) fill it exactly: 1 + 3 + 1 + 595 = 600. The
    // number therefore lands at index 4, after the first four nulls.
    const std::vector<uint8_t> bytes =
        Stream().Header().Hex("10 01000000 58020000 0a 0d 03 08 08 05000000 0e 53020000").End().bytes;
    const Value root = ReadOk(bytes);
    ASSERT_NE(root.AsArray(), nullptr);
    const std::vector<Value>& elements = root.AsArray()->elements;
    ASSERT_EQ(elements.size(), 600u);
    // Checking each element shows that the runs were expanded to their full length and did not
    // shift the number.
    for (size_t i = 0; i < elements.size(); ++i) {
        if (i == 4) {
            EXPECT_EQ(*elements[i].Get<int32_t>(), 5);
        } else {
            EXPECT_TRUE(elements[i].IsNull()) << i;
        }
    }
}

TEST(NrbfReaderTest, ReadsMultiDimensionalAndOffsetArrays) {
    Stream rectangular;
    // Two dimensions of lengths 2 and 3 need six values. They are kept in one flat list with the
    // last index running fastest, so elements[5] is the cell (1, 2) and holds 5 * 10 = 50.
    rectangular.Header().Hex("07 01000000 02 02000000 02000000 03000000 00 08");
    for (int i = 0; i < 6; ++i) rectangular.I32(i * 10);
    // End adds the closing record to the stream itself, so rectangular.bytes is the full message
    // when it is compared with the rewritten one further down.
    const Value grid = ReadOk(rectangular.End().bytes);
    ASSERT_NE(grid.AsArray(), nullptr);
    EXPECT_EQ(grid.AsArray()->lengths, (std::vector<int32_t>{2, 3}));
    EXPECT_EQ(*grid.AsArray()->elements[5].Get<int32_t>(), 50);

    // A one-dimensional array whose first index is 5. The lower bound is kept beside the elements,
    // which are still counted from 0 in the list.
    const std::vector<uint8_t> offset = Stream()
                                            .Header()
                                            .Hex("07 01000000 03 01000000 02000000 05000000 01 06 02000000")
                                            .Lps("p")
                                            .Hex("0a")
                                            .End()
                                            .bytes;
    const Value shifted = ReadOk(offset);
    ASSERT_NE(shifted.AsArray(), nullptr);
    EXPECT_EQ(shifted.AsArray()->lowerBounds, (std::vector<int32_t>{5}));
    EXPECT_EQ(*shifted.AsArray()->elements[0].AsString(), "p");
    EXPECT_TRUE(shifted.AsArray()->elements[1].IsNull());

    // Both shapes write back as they were read.
    EXPECT_EQ(Written(grid), rectangular.bytes);
    // Comparing bytes shows that the shape and the lower bound survive the writing, which the
    // element values alone would not prove.
    EXPECT_EQ(Written(shifted), offset);
}

TEST(NrbfReaderTest, EveryPrimitiveKindRoundTrips) {
    // One value for each primitive kind, many of them at a limit of their range, where a wrong
    // width or sign would change the number. The two chars take two and three bytes in UTF-8.
    const std::vector<Value> values = {Value::Boolean(true),
                                       Value::Byte(0xFE),
                                       Value::Char(u'\u00e9'),
                                       Value::Char(u'\u20ac'),
                                       Value::Decimal("-12.50"),
                                       Value::Double(-2.5e300),
                                       Value::Int16(-32768),
                                       Value::Int32(-7),
                                       Value::Int64(INT64_MIN),
                                       Value::SByte(-128),
                                       Value::Single(1.25f),
                                       Value::TimeSpan(-36000000000),
                                       Value::DateTime(0x48D2C1A1B2C3D4E5ull),
                                       Value::UInt16(65535),
                                       Value::UInt32(4000000000u),
                                       Value::UInt64(UINT64_MAX)};
    InstanceBuilder typed("AllKinds", "L");
    for (size_t i = 0; i < values.size(); ++i) {
        // The declared type is taken from the value itself, so the two cannot disagree. The names
        // m0, m1 and so on keep the members distinct, as a class with two members of one name is
        // refused on reading.
        typed.Member(engine::Concat("m", i), TypeSpec::Primitive(values[i].GetPrimitiveType()), values[i]);
    }
    // The same values travel in two ways: as typed members, where the class declares the type, and
    // as elements of an object array, where the type must go along with each value. The byte array
    // adds a third way, with one type for the whole array.
    const Value root(
        InstanceBuilder("Root", "L")
            .Member("typed", TypeSpec::Class("AllKinds", "L"), Value(typed.Build()))
            .Member("boxed", TypeSpec::ObjectArray(), Value(MakeArray(TypeSpec::Object(), values)))
            .Member("bytes", TypeSpec::PrimitiveArray(PrimitiveType::Byte),
                    Value(MakeArray(TypeSpec::Primitive(PrimitiveType::Byte), {Value::Byte(1), Value::Byte(2)})))
            .Build());
    const Value read = ReadOk(Written(root));
    EXPECT_TRUE(nrbf_test::SameGraph(root, read));
    const std::vector<uint8_t> euro =
        Written(Value(MakeArray(TypeSpec::Primitive(PrimitiveType::Char), {Value::Char(u'\u20ac')})));
    // The last byte closes the message, so the three before it are the single element: E2 82 AC,
    // the UTF-8 form of the euro sign. The round trip alone would not notice if writer and reader
    // agreed on some other encoding.
    EXPECT_EQ(std::vector<uint8_t>(euro.end() - 4, euro.end() - 1), (std::vector<uint8_t>{0xE2, 0x82, 0xAC}));
}

TEST(NrbfReaderTest, ReadsBackTheSaveShapedGraphItWrote) {
    const Value save = SaveShape::Build();
    const std::vector<uint8_t> bytes = Written(save);
    const Value read = ReadOk(bytes);
    EXPECT_TRUE(nrbf_test::SameGraph(save, read));
    // Writing the graph that was read must give the same bytes again, so the reader has to keep
    // whatever the writer's output depends on, such as the order of members and which objects are
    // shared.
    EXPECT_EQ(Written(read), bytes);
}

TEST(NrbfReaderTest, ObjectsSharedInTheStreamStaySharedInTheGraph) {
    // One instance is held by two members. After the round trip both must again give the same
    // address; two equal copies would pass a comparison of values, but a change made through one
    // member would no longer show in the other.
    auto shared =
        InstanceBuilder("Box", "L").Member("n", TypeSpec::Primitive(PrimitiveType::Int32), Value::Int32(1)).Build();
    const Value root(InstanceBuilder("Root", "L")
                         .Member("a", TypeSpec::Class("Box", "L"), Value(shared))
                         .Member("b", TypeSpec::Class("Box", "L"), Value(shared))
                         .Build());
    const Value read = ReadOk(Written(root));
    ASSERT_NE(read.AsInstance(), nullptr);
    EXPECT_EQ(read.AsInstance()->Get("a")->AsInstance(), read.AsInstance()->Get("b")->AsInstance());
}

TEST(NrbfReaderTest, TheClassFilterDecidesWhichClassesAStreamMayHold) {
    const Value save = SaveShape::Build();
    const std::vector<uint8_t> bytes = Written(save);

    // Just the root class is allowed here, so reading must fail as soon as another class turns up,
    // and the message must name that class.
    ReadOptions onlyRoot;
    onlyRoot.acceptClass = AcceptOnly({{"GameSave", std::string(GAME_LIBRARY)}});
    const auto refused = NrbfReader(onlyRoot).Read(bytes);
    ASSERT_FALSE(refused.IsOk());
    EXPECT_NE(refused.Error().find("class 'System.Collections.Generic.Dictionary`2"), std::string::npos)
        << refused.Error();

    // This filter accepts everything and notes the names it is asked about, which gives the list
    // of classes the save really holds. It captures the vector by reference, so seen must outlive
    // the read.
    std::vector<std::string> seen;
    ReadOptions recording;
    recording.acceptClass = [&seen](const std::string& name, const std::string&) {
        seen.push_back(name);
        return true;
    };
    ReadOk(bytes, recording);
    std::vector<std::pair<std::string, std::string>> classes;
    for (const std::string& name : seen) {
        // Pairs each recorded name with the library it belongs to, because the filter made by
        // AcceptOnly takes pairs of class and library. A class added to SaveShape from one of
        // these libraries must be added here as well, or the whitelist read below can fail.
        const bool game = name == "GameSave" || name == "GameObjectSave" || name == "SceneSave" ||
                          name == "CurrencyOwnerSaver+CurrencyOwnerSaveData";
        classes.emplace_back(name, game                          ? std::string(GAME_LIBRARY)
                                   : name == "InvIdAmountRecord" ? std::string(INVENTORY_LIBRARY)
                                                                 : "");
    }
    ReadOptions whitelist;
    whitelist.acceptClass = AcceptOnly(classes);
    EXPECT_TRUE(NrbfReader(whitelist).Read(bytes).IsOk());

    // A filter is code supplied by the caller and may throw. The exception must not leave Read; it
    // comes back as a failed result that still carries the exception's own text.
    ReadOptions throwing;
    throwing.acceptClass = [](const std::string&, const std::string&) -> bool {
        throw std::runtime_error("filter broke");
    };
    const auto failed = NrbfReader(throwing).Read(bytes);
    ASSERT_FALSE(failed.IsOk());
    EXPECT_NE(failed.Error().find("filter broke"), std::string::npos) << failed.Error();
}

// One broken stream: a name for the test output, the bytes, and a part of the error that must be
// found in the message.
struct Malformed {
    const char* name;
    std::vector<uint8_t> bytes;
    const char* error;
};

// Strings numbered as given, each holding its own number, rooted at the first; ends the stream.
Stream NumberedStrings(const std::vector<int32_t>& ids) {
    Stream s;
    // The first id is also the root, so the list must not be empty. Ids may repeat, which is how
    // the duplicate cases are made: {0, 0} gives two strings that both claim id 0.
    s.Header(ids.front());
    for (const int32_t id : ids) s.U8(6).I32(id).Lps(std::to_string(id));
    return std::move(s.End());
}

// Gives count consecutive numbers from first on: CountFrom(2, 400) runs from 2 to 401.
std::vector<int32_t> CountFrom(int32_t first, int32_t count) {
    std::vector<int32_t> ids;
    for (int32_t i = 0; i < count; ++i) ids.push_back(first + i);
    return ids;
}

// Takes the first list by value, so it can be extended and returned without changing the caller's.
// Nested calls put a far id on both sides of a run, as in 100000, 1 to 80, 100000.
std::vector<int32_t> Joined(std::vector<int32_t> a, const std::vector<int32_t>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// Returns the table of broken streams. A case should hold one fault, with everything before it
// well formed; otherwise an earlier error would be reported and the expected text would not be
// found. Some cases leave out End because the reader must fail before it gets that far.
std::vector<Malformed> MalformedStreams() {
    // Takes the stream by value, so each case extends its own copy. It stops just before the value
    // of next: adding a reference to object 1 makes the object point to itself, and a reference to
    // object 3, followed by that object pointing back, makes a cycle of two.
    const auto node = [](Stream s) {  // class N { N next; } with metadata id 1, library 2
        return s.Library(2, "L").Hex("05 01000000").Lps("N").I32(1).Lps("next").Hex("04").Lps("N").I32(2).I32(2);
    };
    // The count ffffff7f is 2147483647 and stands in streams of a few bytes, so it must be refused
    // from the number itself, before memory is set aside for it. String lengths are stored 7 bits
    // to a byte: ffffffff07 still fits 31 bits and fails because the text is missing, while
    // ffffffff08 sets one bit more and is an invalid prefix. The last char case is a four-byte
    // UTF-8 sequence, which needs two UTF-16 units where a char holds one.
    return {
        {"far id used twice", NumberedStrings(Joined(Joined({100000}, CountFrom(1, 80)), {100000})).bytes,
         "object id 100000 is used twice"},
        {"negative id used twice", NumberedStrings({-3, 1, -3}).bytes, "object id -3 is used twice"},
        {"id zero used twice", NumberedStrings({0, 0}).bytes, "object id 0 is used twice"},
        {"empty stream", {}, "ends early"},
        {"no header", Stream().Hex("05 01000000").bytes, "does not start with a serialization header"},
        {"another format version", Stream().U8(0).I32(1).I32(-1).I32(2).I32(0).End().bytes, "format version 2.0"},
        {"unknown record type", Stream().Header().Hex("63").End().bytes, "unexpected record type 99"},
        {"remoting method call", Stream().Header().Hex("15 00").bytes, "method records are not supported"},
        {"huge primitive array", Stream().Header().Hex("0f 01000000 ffffff7f 08 0000000000000000 00").bytes,
         "runs past the stream"},
        {"huge object array", Stream().Header().Hex("10 01000000 ffffff7f 0a").End().bytes,
         "more than 4194304 members and elements"},
        {"negative array length", Stream().Header().Hex("11 01000000 ffffffff").End().bytes, "invalid array length -1"},
        {"negative member count", Stream().Header().Hex("04 01000000").Lps("X").Hex("feffffff").bytes,
         "invalid member count -2"},
        {"member count past the end", Stream().Header().Hex("04 01000000").Lps("X").Hex("ffffff7f 00").bytes,
         "member count runs past"},
        {"string longer than the stream", Stream().Header().Hex("06 01000000 ffffffff07 616263").bytes, "ends early"},
        {"string length over 31 bits", Stream().Header().Hex("06 01000000 ffffffff08").bytes,
         "invalid string length prefix"},
        {"reference to a missing object", Stream().Header().Hex("11 01000000 01000000 09 07000000").End().bytes,
         "missing object id 7"},
        {"object referring to itself", node(Stream().Header()).Hex("09 01000000").End().bytes, "reference cycle"},
        {"two objects referring to each other",
         node(Stream().Header()).Hex("09 03000000 01 03000000 01000000 09 01000000").End().bytes, "reference cycle"},
        {"array holding itself", Stream().Header().Hex("10 01000000 01000000 09 01000000").End().bytes,
         "reference cycle"},
        {"metadata never defined", Stream().Header().Hex("01 01000000 05000000").End().bytes,
         "class metadata 5 is not defined"},
        {"library never defined", Stream().Header().Hex("05 01000000").Lps("N").I32(0).I32(9).End().bytes,
         "library id 9 is not defined"},
        {"object id used twice", Stream().Header().Hex("06 01000000 00 06 01000000 00").End().bytes,
         "object id 1 is used twice"},
        {"library id used twice", Stream().Header().Library(2, "a").Library(2, "b").bytes,
         "library id 2 is defined twice"},
        {"null run longer than its array", Stream().Header().Hex("10 01000000 03000000 0d 04").End().bytes,
         "run of 4 nulls"},
        {"empty null run", Stream().Header().Hex("10 01000000 03000000 0d 00").End().bytes, "run of 0 nulls"},
        {"bytes after the message end", Stream().Header().Hex("06 01000000 00").End().Hex("00").bytes,
         "1 bytes follow the message end"},
        {"no message end", Stream().Header().Hex("06 01000000 00").bytes, "ends early"},
        {"root never defined", Stream().Header(5).Hex("06 01000000 00").End().bytes, "root object 5 is missing"},
        {"string member referring to an object",
         Stream()
             .Header()
             .Hex("04 01000000")
             .Lps("X")
             .I32(1)
             .Lps("s")
             .Hex("01 09 02000000 04 02000000")
             .Lps("Y")
             .I32(0)
             .End()
             .bytes,
         "does not match the type declared"},
        {"string member holding an object in place",
         Stream()
             .Header()
             .Hex("04 01000000")
             .Lps("X")
             .I32(1)
             .Lps("s")
             .Hex("01 04 02000000")
             .Lps("Y")
             .I32(0)
             .End()
             .bytes,
         "does not match its declared type"},
        {"null run in a class member",
         Stream().Header().Hex("04 01000000").Lps("X").I32(1).Lps("o").Hex("02 0d 02").End().bytes,
         "unexpected record type 13 inside an object"},
        {"top-level null", Stream().Header().Hex("0a").End().bytes, "unexpected record type 10 between objects"},
        {"invalid primitive code", Stream().Header().Hex("0f 01000000 01000000 04").bytes,
         "invalid primitive type code 4"},
        {"invalid member type code", Stream().Header().Hex("04 01000000").Lps("X").I32(1).Lps("o").Hex("09").bytes,
         "invalid member type code 9"},
        {"invalid array shape", Stream().Header().Hex("07 01000000 06").bytes, "invalid array shape 6"},
        {"single array of rank two", Stream().Header().Hex("07 01000000 00 02000000").bytes, "invalid array rank 2"},
        {"rectangular array over 2^31 elements",
         Stream().Header().Hex("07 01000000 02 02000000 ffffff7f ffffff7f").bytes, "too large"},
        {"member named twice", Stream().Header().Hex("02 01000000").Lps("X").I32(2).Lps("a").Lps("a").bytes,
         "member 'a' appears twice"},
        {"ill-formed char", Stream().Header().Hex("0f 01000000 01000000 03 ff").End().bytes, "invalid char value"},
        {"char outside the basic plane", Stream().Header().Hex("0f 01000000 01000000 03 f09f9880").End().bytes,
         "invalid char value"},
    };
}

// An array numbered 1 referring to the strings `referred`, then the strings `ids` in that order,
// each holding its own number.
std::vector<uint8_t> ArrayOfNumberedStrings(const std::vector<int32_t>& referred, const std::vector<int32_t>& ids) {
    Stream s;
    // The references come before the strings, so each one points forward and is settled later. The
    // array has id 1, so ids must not contain 1, and each referred number must appear in ids for
    // the stream to be valid.
    s.Header(1).Hex("11 01000000").I32(static_cast<int32_t>(referred.size()));
    for (const int32_t id : referred) s.U8(9).I32(id);
    for (const int32_t id : ids) s.U8(6).I32(id).Lps(std::to_string(id));
    return s.End().bytes;
}

TEST(NrbfReaderTest, AnIdMetBeforeItsNeighboursIsStillFoundAndStillUnique) {
    // Four far-apart ids use up the room for numbered ids, so 4097 is kept aside; once many
    // ids have been read, 4098 opens the place where 4097 would have gone.
    const std::vector<int32_t> early = {1025, 2049, 3073, 4097};
    // The run starts at 2 because the array already uses 1, and it ends at 401, well below the
    // first of the far ids.
    const std::vector<int32_t> many = CountFrom(2, 400);
    const std::vector<int32_t> ids = Joined(Joined(early, many), {4098});
    // The references cover the id kept aside (4097), its later neighbour (4098), one of the far
    // ids, and the first and last of the long run. They stand in a different order from the
    // strings, so each one must be found by its number.
    const Value root = ReadOk(ArrayOfNumberedStrings({4097, 4098, 3073, 2, 401}, ids));
    ASSERT_NE(root.AsArray(), nullptr);
    std::vector<std::string> texts;
    for (const Value& element : root.AsArray()->elements)
        texts.push_back(element.AsString() ? *element.AsString() : "(none)");
    EXPECT_EQ(texts, (std::vector<std::string>{"4097", "4098", "3073", "2", "401"}));

    // Adding 4097 a second time at the very end checks that the test for duplicates also sees an
    // id that was stored apart from the others.
    const auto twice = NrbfReader().Read(ArrayOfNumberedStrings({2}, Joined(ids, {4097})));
    ASSERT_FALSE(twice.IsOk());
    EXPECT_NE(twice.Error().find("object id 4097 is used twice"), std::string::npos) << twice.Error();
}

TEST(NrbfReaderTest, MalformedStreamsGiveOneClearError) {
    for (const Malformed& m : MalformedStreams()) {
        const auto read = NrbfReader().Read(m.bytes);
        // This ends the test at the first stream that is accepted, because asking a successful
        // result for its error below would make no sense.
        ASSERT_FALSE(read.IsOk()) << m.name;
        // Each message needs two parts: the common opening that says what failed, and the detail
        // that belongs to this case.
        EXPECT_NE(read.Error().find("invalid NRBF stream"), std::string::npos) << m.name << ": " << read.Error();
        EXPECT_NE(read.Error().find(m.error), std::string::npos) << m.name << ": " << read.Error();
    }
}

TEST(NrbfReaderTest, NestingDeeperThanTheLimitIsRefused) {
    // Structs held in place, one inside the other.
    Stream inlined;
    // The outer object defines the class S with one untyped member, and each object inside reuses
    // that definition through metadata id 1.
    inlined.Header().Hex("04 01000000").Lps("S").I32(1).Lps("s").Hex("02");
    // Adds 70 objects, each standing in place as the member of the one before, with ids from -2
    // down to -71 so that none repeats. Together with the outer object that makes 71 levels, past
    // the limit of 64.
    for (int i = 0; i < 70; ++i) inlined.U8(1).I32(-2 - i).I32(1);
    inlined.Hex("0a").End();
    const auto inlinedRead = NrbfReader().Read(inlined.bytes);
    ASSERT_FALSE(inlinedRead.IsOk());
    EXPECT_NE(inlinedRead.Error().find("nested deeper than 64"), std::string::npos) << inlinedRead.Error();

    // A chain of objects by reference, each its own top-level record.
    Stream chain;
    // Object 1 refers to object 2, and so on up to object 100. No record contains another here, so
    // the depth can be found only by following the references, not by counting while records are
    // read.
    chain.Header().Hex("04 01000000").Lps("N").I32(1).Lps("next").Hex("02 09 02000000");
    for (int id = 2; id <= 100; ++id) {
        chain.U8(1).I32(id).I32(1);
        if (id < 100) {
            chain.U8(9).I32(id + 1);
        } else {
            // The last object holds null, which ends the chain without a cycle; a cycle would be
            // refused for a different reason.
            chain.Hex("0a");
        }
    }
    chain.End();
    const auto chainRead = NrbfReader().Read(chain.bytes);
    ASSERT_FALSE(chainRead.IsOk());
    EXPECT_NE(chainRead.Error().find("nested deeper than 64"), std::string::npos) << chainRead.Error();

    ReadOptions deeper;
    // Raising the limit to 128 lets both streams through, which shows that they were refused for
    // their depth and for nothing else.
    deeper.maxDepth = 128;
    EXPECT_TRUE(NrbfReader(deeper).Read(chain.bytes).IsOk());
    EXPECT_TRUE(NrbfReader(deeper).Read(inlined.bytes).IsOk());
}

TEST(NrbfReaderTest, TheElementBudgetBoundsWhatAStreamMayAllocate) {
    // An array of 20 numbers, so the budget is used by elements alone.
    const std::vector<uint8_t> bytes = Written(Value(MakeInt32Array(std::vector<int32_t>(20, 1))));
    ReadOptions small;
    small.maxElements = 10;
    const auto read = NrbfReader(small).Read(bytes);
    ASSERT_FALSE(read.IsOk());
    EXPECT_NE(read.Error().find("more than 10 members and elements"), std::string::npos) << read.Error();
    // A budget equal to the number of elements is enough: 20 elements pass a limit of 20, so the
    // limit itself is still allowed.
    small.maxElements = 20;
    EXPECT_TRUE(NrbfReader(small).Read(bytes).IsOk());
}

TEST(NrbfReaderTest, EveryTruncationOfAValidStreamIsAnError) {
    const std::vector<uint8_t> bytes = Written(SaveShape::Build());
    // The whole stream must be valid first; otherwise the refusals below would prove nothing about
    // cutting it short.
    ASSERT_TRUE(NrbfReader().Read(bytes).IsOk());
    // Tries each shorter length, from no bytes to one byte less than the whole. The span looks at
    // the first part of the same buffer, so no copy is made, and bytes must stay alive during the
    // read.
    for (size_t length = 0; length < bytes.size(); ++length) {
        const auto read = NrbfReader().Read(std::span<const uint8_t>(bytes.data(), length));
        EXPECT_FALSE(read.IsOk()) << "prefix of " << length << " bytes";
    }
}

TEST(NrbfReaderTest, RandomBytesAreRejectedWithoutHarm) {
    // The fixed seed makes each run see the same bytes, so a failing round can be repeated from
    // its number.
    std::mt19937 random(20240601);
    const std::vector<uint8_t> header = Stream().Header().bytes;
    for (int round = 0; round < 3000; ++round) {
        // Even rounds begin with a valid header, so the random bytes reach the code that reads
        // records. Odd rounds are random from the first byte and mostly test the header check.
        std::vector<uint8_t> bytes = round % 2 == 0 ? header : std::vector<uint8_t>{};
        const size_t length = random() % 200;
        for (size_t i = 0; i < length; ++i) bytes.push_back(static_cast<uint8_t>(random()));
        // A tail of the single byte 11 closes the message right after its header, so this round is
        // left out of the check for a refusal.
        if (round % 2 == 0 && bytes.size() == header.size() + 1 && bytes.back() == 11) continue;
        EXPECT_FALSE(NrbfReader().Read(bytes).IsOk()) << "round " << round;
    }
}

TEST(NrbfReaderTest, DamagedSaveStreamsNeverBreakTheReader) {
    const std::vector<uint8_t> valid = Written(SaveShape::Build());
    std::mt19937 random(77);
    size_t rejected = 0;
    for (int round = 0; round < 2000; ++round) {
        std::vector<uint8_t> bytes = valid;
        const int flips = 1 + static_cast<int>(random() % 4);
        // Replaces between 1 and 4 bytes at random places. The new byte may equal the old one, or
        // change just a number or a letter, so the stream can remain valid.
        for (int i = 0; i < flips; ++i) bytes[random() % bytes.size()] = static_cast<uint8_t>(random());
        const auto read = NrbfReader().Read(bytes);
        // Either outcome is allowed, because some damage cannot be noticed. What is required is
        // that Read returns, and that a refusal comes with a message.
        if (!read.IsOk()) {
            ++rejected;
            EXPECT_FALSE(read.Error().empty());
        }
    }
    // At least one round must have been refused; without this the test would also pass if the
    // damage had no effect at all.
    EXPECT_GT(rejected, 0u);
}

}  // namespace
