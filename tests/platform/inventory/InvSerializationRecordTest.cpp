/*
 * Pins down the record format, from its bytes to its JSON text. Wrap walks the fields a struct
 * lists in Visit and gives them entries, each with a hash, a start position and a stretch of one
 * shared byte array; Unwrap finds them again by hash. A hash is built from type name, field name
 * and the parent's hash, so those names belong to the format. The tests also cover which
 * differences are tolerated, which payloads are refused and how versions compare.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "platform/inventory/InvSerializationRecord.h"

using namespace engine;
using namespace engine::inv;

namespace {

enum class Mood : int32_t { Calm = 0, Angry = 7 };

struct Inner {
    static constexpr std::string_view TypeName = "Test.Inner";
    int32_t n = 5;
    template <class V>
    void Visit(V& v) {
        v("n", n);
    }
};

struct Sample {
    static constexpr std::string_view TypeName = "Test.Sample";
    bool flag = false;
    std::string text;
    std::vector<int32_t> numbers;
    std::vector<std::optional<Inner>> inners;
    Mood mood = Mood::Calm;
    std::optional<Inner> nested;
    float ratio = 0;
    // The order of these calls is the order of the entries, and tests rely on it: flag comes
    // first, inners directly follows numbers, and ratio directly follows nested.
    template <class V>
    void Visit(V& v) {
        v("flag", flag);
        v("text", text);
        v("numbers", numbers);
        v("inners", inners);
        v("mood", mood);
        v("nested", nested);
        v("ratio", ratio);
    }
};

struct Rows {
    static constexpr std::string_view TypeName = "Test.Rows";
    std::vector<std::vector<int32_t>> rows;
    template <class V>
    void Visit(V& v) {
        v("rows", rows);
    }
};

// "Aa" and "BB" hash alike, so these two fields would share an entry hash.
struct Clashing {
    static constexpr std::string_view TypeName = "Test.Clashing";
    int32_t Aa = 1;
    int32_t BB = 2;
    template <class V>
    void Visit(V& v) {
        v("Aa", Aa);
        v("BB", BB);
    }
};

// The same record as written by an older build, before it gained "extra".
struct Old {
    // Shares its type name with Evolving; with another name the payload would be refused as the
    // wrong type.
    static constexpr std::string_view TypeName = "Test.Evolving";
    int32_t kept = 0;
    template <class V>
    void Visit(V& v) {
        v("kept", kept);
    }
};
struct Evolving {
    static constexpr std::string_view TypeName = "Test.Evolving";
    int32_t kept = 0;
    int32_t extra = 42;
    template <class V>
    void Visit(V& v) {
        v("kept", kept);
        v("extra", extra);
    }
};

// An entry stores only its start, so its end is the next entry's start, or the end of the byte
// array for the last one. With starts 0 and 1 and five bytes in all, the entries cover bytes 0 and
// 1 to 4.
std::vector<uint8_t> EntryBytes(const InvSerializationRecord& r, size_t i) {
    const int32_t begin = r.m_ValuePositions[i];
    const int32_t end =
        i + 1 < r.m_ValuePositions.size() ? r.m_ValuePositions[i + 1] : static_cast<int32_t>(r.m_Values.size());
    return {r.m_Values.begin() + begin, r.m_Values.begin() + end};
}

// Gives -1 when no entry has the hash, so callers check the result before using it as an index.
ptrdiff_t IndexOfHash(const InvSerializationRecord& r, int32_t hash) {
    auto it = std::find(r.m_ValueHashes.begin(), r.m_ValueHashes.end(), hash);
    return it == r.m_ValueHashes.end() ? -1 : it - r.m_ValueHashes.begin();
}

}  // namespace

// A specialization has to stand in a namespace enclosing its template and before the first use for
// Mood, hence its place outside the unnamed namespace and ahead of the tests.
template <>
inline constexpr std::string_view engine::inv::EnumTypeName<Mood> = "Test.Mood";

TEST(InvStringHashTest, MatchesTheFrameworksHash) {
    // From a start of 23, each unit is added after multiplying by 31: 23 * 31 + 97 = 810, 810 * 31
    // + 98 = 25208, 25208 * 31 + 99 = 781547.
    EXPECT_EQ(StringHash("abc"), 781547);
    // Empty text is a case of its own; the start value alone would give 23.
    EXPECT_EQ(StringHash(""), 0);
    EXPECT_EQ(StringHash("a"), 23 * 31 + 'a');
    // Non-ASCII text is hashed over UTF-16 units: one unit for "я" (U+044F).
    EXPECT_EQ(StringHash("я"), 23 * 31 + 0x44F);
}

TEST(InvSerializationRecordTest, EntriesFollowTheFieldKinds) {
    Sample s;
    s.flag = true;
    s.inners = {Inner{1}, std::nullopt};
    s.mood = Mood::Angry;
    const InvSerializationRecord r = Wrap(s);
    EXPECT_EQ(r.m_ObjectType, "Test.Sample");
    EXPECT_EQ(r.m_Version, "3.1");

    const int32_t flagHash = EntryHash("System.Boolean", "flag", 0);
    ASSERT_EQ(r.m_ValueHashes.front(), flagHash);
    EXPECT_EQ(EntryBytes(r, 0), std::vector<uint8_t>{1});

    const ptrdiff_t text = IndexOfHash(r, EntryHash("System.String", "text", 0));
    ASSERT_GE(text, 0);
    EXPECT_TRUE(EntryBytes(r, text).empty()) << "empty text has an entry without bytes";

    // A list's entry holds its element count as four little-endian bytes, so an empty list is four
    // zeros and the next field follows at once.
    const int32_t numbersHash = EntryHash("System.Int32[]", "numbers", 0);
    const ptrdiff_t numbers = IndexOfHash(r, numbersHash);
    ASSERT_GE(numbers, 0);
    EXPECT_EQ(EntryBytes(r, numbers), (std::vector<uint8_t>{0, 0, 0, 0}));
    EXPECT_EQ(r.m_ValueHashes[numbers + 1], EntryHash("Test.Inner[]", "inners", 0)) << "no element entries";

    const int32_t innersHash = EntryHash("Test.Inner[]", "inners", 0);
    // The missing second element is found at the list's hash plus 2, and holds -1 in four bytes.
    const ptrdiff_t absent = IndexOfHash(r, innersHash + 2);
    ASSERT_GE(absent, 0);
    EXPECT_EQ(EntryBytes(r, absent), (std::vector<uint8_t>{0xFF, 0xFF, 0xFF, 0xFF}));

    // An enum takes two entries: one without bytes under its own type name, then its integer,
    // hashed with the first entry's hash as parent.
    const int32_t moodHash = EntryHash("Test.Mood", "mood", 0);
    const ptrdiff_t mood = IndexOfHash(r, moodHash);
    ASSERT_GE(mood, 0);
    EXPECT_TRUE(EntryBytes(r, mood).empty());
    EXPECT_EQ(r.m_ValueHashes[mood + 1], EntryHash("System.Int32", "mood", moodHash));
    EXPECT_EQ(EntryBytes(r, mood + 1), (std::vector<uint8_t>{7, 0, 0, 0}));

    const ptrdiff_t nested = IndexOfHash(r, EntryHash("Test.Inner", "nested", 0));
    ASSERT_GE(nested, 0);
    EXPECT_TRUE(EntryBytes(r, nested).empty());
    EXPECT_EQ(r.m_ValueHashes[nested + 1], EntryHash("System.Single", "ratio", 0)) << "an absent record has no fields";
}

TEST(InvSerializationRecordTest, RoundTripsThroughItsJsonText) {
    Sample s;
    s.flag = true;
    s.text = "Бобы and beans";
    s.numbers = {3, -1, 2000000000};
    s.inners = {Inner{9}, std::nullopt, Inner{-4}};
    s.mood = Mood::Angry;
    s.nested = Inner{12};
    s.ratio = 0.25f;
    const std::string text = WrapToJson(s);
    // A backwards search from position 0 can only match at the start, so this is a prefix check.
    EXPECT_EQ(text.rfind("{\"m_ObjectType\":\"Test.Sample\",\"m_ValueHashes\":[", 0), 0u) << text;
    EXPECT_NE(text.find("\"m_VelumObjects\":[],\"m_Version\":\"3.1\"}"), std::string::npos) << text;
    Sample back;
    ASSERT_TRUE(UnwrapFromJson(text, back));
    EXPECT_TRUE(back.flag);
    EXPECT_EQ(back.text, s.text);
    EXPECT_EQ(back.numbers, s.numbers);
    ASSERT_EQ(back.inners.size(), 3u);
    EXPECT_EQ(back.inners[0]->n, 9);
    EXPECT_FALSE(back.inners[1].has_value());
    EXPECT_EQ(back.inners[2]->n, -4);
    EXPECT_EQ(back.mood, Mood::Angry);
    ASSERT_TRUE(back.nested.has_value());
    EXPECT_EQ(back.nested->n, 12);
    EXPECT_FLOAT_EQ(back.ratio, 0.25f);
}

TEST(InvSerializationRecordTest, AnAbsentNestedRecordDecodesToItsConstructorValue) {
    Sample s;
    Sample back;
    // The absent record in the payload has no field entries, so nothing overwrites the 77, and the
    // optional stays filled instead of being emptied.
    back.nested = Inner{77};  // what the constructor of some record might set
    ASSERT_TRUE(Unwrap(Wrap(s), back));
    ASSERT_TRUE(back.nested.has_value());
    EXPECT_EQ(back.nested->n, 77);
}

TEST(InvSerializationRecordTest, ANewFieldKeepsItsConstructorValueWhenReadingAnOldPayload) {
    Old old;
    old.kept = 3;
    Evolving now;
    // The payload has no entry with the hash of extra, which counts as a missing field and not as
    // an error.
    ASSERT_TRUE(Unwrap(Wrap(old), now));
    EXPECT_EQ(now.kept, 3);
    EXPECT_EQ(now.extra, 42);
}

TEST(InvSerializationRecordTest, RefusesPayloadsOfAnotherTypeOrWithBrokenEntries) {
    Sample target;
    InvSerializationRecord r = Wrap(Evolving{});
    EXPECT_EQ(Unwrap(r, target).status, UnwrapResult::Status::WrongType);

    InvSerializationRecord dup = Wrap(Sample{});
    // Two entries with one hash would make the lookup ambiguous, so the payload is refused.
    dup.m_ValueHashes[1] = dup.m_ValueHashes[0];
    EXPECT_EQ(Unwrap(dup, target).status, UnwrapResult::Status::Malformed);

    InvSerializationRecord outside = Wrap(Sample{});
    outside.m_ValuePositions.back() = 100000;
    EXPECT_EQ(Unwrap(outside, target).status, UnwrapResult::Status::Malformed);

    InvSerializationRecord hugeCount = Wrap(Sample{});
    const ptrdiff_t numbers = IndexOfHash(hugeCount, EntryHash("System.Int32[]", "numbers", 0));
    // Sets the top byte of the little-endian count, turning 0 into 2130706432 elements, far more
    // than the payload could hold.
    hugeCount.m_Values[hugeCount.m_ValuePositions[numbers] + 3] = 0x7F;
    EXPECT_EQ(Unwrap(hugeCount, target).status, UnwrapResult::Status::Malformed);

    for (const char* text : {"", "not json", "[1,2]", "{\"m_ValueHashes\":\"x\"}"})
        EXPECT_EQ(UnwrapFromJson(text, target).status, UnwrapResult::Status::Malformed) << text;
}

TEST(InvSerializationRecordTest, NestedListsShareOneElementBudget) {
    Rows legit;
    legit.rows = {{1, 2}, {}, {3}};
    Rows back;
    ASSERT_TRUE(Unwrap(Wrap(legit), back));
    EXPECT_EQ(back.rows, legit.rows);

    // 2,000 empty rows, each then claiming 2,000 elements: every claim alone fits the payload's
    // 2,001 entries, all of them together do not.
    constexpr int32_t K = 2000;
    Rows rows;
    rows.rows.resize(K);
    InvSerializationRecord crafted = Wrap(rows);
    ASSERT_EQ(crafted.m_ValueHashes.size(), static_cast<size_t>(K + 1));
    // Entry 0 is the outer list and keeps its true count. Each row's count goes from 0 to 2,000,
    // which makes 4,000,000 claimed elements in all, so the budget has to be shared across the
    // rows and not renewed for each.
    for (size_t i = 1; i < crafted.m_ValuePositions.size(); ++i)
        std::memcpy(&crafted.m_Values[crafted.m_ValuePositions[i]], &K, sizeof K);
    Rows target;
    const UnwrapResult read = Unwrap(crafted, target);
    EXPECT_EQ(read.status, UnwrapResult::Status::Malformed);
    EXPECT_NE(read.error.find("out of range"), std::string::npos) << read.error;
    // A failed read must not leave half-filled rows in the target.
    EXPECT_TRUE(target.rows.empty());
}

TEST(InvSerializationRecordTest, NeverPacksARecordWhoseEntriesShareAHash) {
    // Both come to 24215: 778 * 31 + 97 for "Aa" and 779 * 31 + 66 for "BB". With the same type
    // and parent, the two entry hashes are then equal as well.
    ASSERT_EQ(StringHash("Aa"), StringHash("BB"));
    EXPECT_THROW(Wrap(Clashing{}), InvPayloadError);
    EXPECT_THROW(WrapToJson(Clashing{}), InvPayloadError);
}

TEST(InvSerializationRecordTest, ItsJsonTextIsTheEnginesCompactForm) {
    InvSerializationRecord r;
    r.m_ObjectType = "Test.\"Quoted\"\nType";
    // The ends of the int32 range are included; the lowest is written as a subtraction because
    // 2147483648 does not fit an int literal.
    r.m_ValueHashes = {0, -1, 2147483647, -2147483647 - 1};
    r.m_ValuePositions = {0, 1, 10, 200};
    // Every byte value is written once, so numbers of one, two and three digits all occur.
    for (int b = 0; b < 256; ++b) r.m_Values.push_back(static_cast<uint8_t>(b));
    r.m_VelumObjects = {7};
    EXPECT_EQ(r.ToJson(), json::ToJson(r));
    EXPECT_EQ(InvSerializationRecord{}.ToJson(), json::ToJson(InvSerializationRecord{}));
}

TEST(InvSerializationRecordTest, ReadsPayloadTextsAsTheGeneralReaderDoes) {
    const std::string written = Wrap(Sample{}).ToJson();
    const char* const texts[] = {
        "{}",
        " { \"m_ObjectType\" : \"T\" , \"m_Values\" : [ 1 , 2 ] }\n",
        R"({"m_Values":[1,2],"m_Values":[3]})",
        R"({"m_Values":[1.0,2]})",
        R"({"m_Values":[256]})",
        R"({"m_Values":[-0]})",
        R"({"m_Values":[01]})",
        R"({"m_Values":null})",
        R"({"m_ValueHashes":[2147483648]})",
        R"({"m_ValueHashes":[1e3]})",
        R"({"m_ObjectType":"A\u0042"})",
        R"({"m_ObjectType":"Бобы"})",
        R"({"other":{"x":[1]},"m_Version":"4"})",
        R"({"m_Version":"3.1"} x)",
        R"({"m_Values":[1,]})",
        "{\"m_ObjectType\":\"T\"",
    };
    std::vector<std::string> cases(std::begin(texts), std::end(texts));
    cases.push_back(written);
    for (const std::string& text : cases) {
        InvSerializationRecord fast, general;
        // No text below contains version "0", so a field that a reader left alone can be told from
        // one it set.
        fast.m_Version = general.m_Version = "0";
        std::string error;
        const bool fastOk = ReadPayloadJson(text, fast, error);
        const bool generalOk = static_cast<bool>(json::FromJson(text, general));
        EXPECT_EQ(fastOk, generalOk) << text;
        // Compared after a refusal too: both readers must leave the same contents behind, not just
        // agree on the verdict.
        EXPECT_EQ(fast.ToJson(), general.ToJson()) << text;
    }
}

TEST(InvSerializationRecordTest, ComparesVersionsAsDottedNumbers) {
    EXPECT_EQ(CompareVersions("3.1", "3.1"), 0);
    EXPECT_LT(CompareVersions("3.0", "3.1"), 0);
    // Each part is compared as a number, so 10 is above 2, although as text "3.10" would sort
    // before "3.2".
    EXPECT_GT(CompareVersions("3.10", "3.2"), 0);
    EXPECT_GT(CompareVersions("4", "3.1"), 0);
}
