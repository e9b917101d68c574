/*
 * Checks the conversion of records to JSON text and back. A record lists its fields in a Visit
 * template, and ToJson and FromJson pass it a visitor, so one list serves both directions and sets
 * the order of the written members. The records at the top cover nesting, inheritance, recursion
 * and the supported field types; One wraps a single value so that a type can be tested alone. The
 * tests then compare exact text, values read back, or parts of the error that names the failing
 * field.
 */
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "platform/serialization/Record.h"
#include "platform/serialization/json/JsonRecord.h"

namespace {

using namespace std::string_literals;
using engine::json::FromJson;
using engine::json::ToJson;

// The values are sparse and one is negative, so a written Winter must come out as -3 and not as
// its position in the list.
enum class Season { Spring, Summer = 5, Winter = -3 };
// Dark needs the unsigned underlying type: 200 taken as a signed byte would be -56. The same type
// sets the range that makes 300 an error on reading.
enum class Shade : std::uint8_t { Light = 1, Dark = 200 };

// The defaults are not zero or empty, so a field left at its constructor value can be told from
// one that was cleared.
struct Nested {
    int count = 7;
    std::string label = "n";
    // Hands the visitor each name with a reference to the field, so a reading visitor can assign
    // through it. A field left out here would be neither written nor read.
    template <class V>
    void Visit(V& v) {
        v("count", count);
        v("label", label);
    }
    bool operator==(const Nested&) const = default;
};

struct ClockRecord {
    // TypeNameOf picks this up at compile time. It is not passed to the visitor, so it does not
    // appear in the JSON.
    static constexpr std::string_view TypeName = "BrindleMark.Time.ClockRecord";
    int year = 2023;
    std::string season = "Spring";
    std::vector<int> days{1};
    Nested inner;
    template <class V>
    void Visit(V& v) {
        v("year", year);
        v("season", season);
        v("days", days);
        v("inner", inner);
    }
};

struct DerivedRecord : Nested {
    bool zeta = true;
    int alpha = 2;
    // The base part is visited first, which puts its fields ahead in the text. Having zeta before
    // alpha shows that names are not sorted.
    template <class V>
    void Visit(V& v) {
        Nested::Visit(v);
        v("zeta", zeta);
        v("alpha", alpha);
    }
};

// Holds one field for each supported kind, so that one round trip exercises them together. A new
// field must be added to Visit as well, and the exact text expected by the test of the engine form
// changes with it.
struct AllTypes {
    bool flag = false;
    std::int32_t i32 = 0;
    std::uint32_t u32 = 0;
    std::int64_t i64 = 0;
    std::uint64_t u64 = 0;
    std::int8_t i8 = 0;
    std::uint8_t u8 = 0;
    float f = 0;
    double d = 0;
    std::string text;
    Season season = Season::Spring;
    Shade shade = Shade::Light;
    std::vector<int> ints;
    std::vector<std::string> texts;
    // std::vector<bool> packs its elements and gives out proxies instead of bool references, so it
    // cannot be visited element by element like the other vectors.
    std::vector<bool> flags;
    std::vector<std::vector<int>> grid;
    std::vector<Nested> records;
    std::vector<std::uint8_t> bytes;
    std::optional<int> maybeInt;
    std::optional<Nested> maybeRecord;
    engine::Vector2 v2;
    engine::Vector3 v3;
    engine::Vector2Int v2i;
    engine::Vector3Int v3i;
    engine::Color color;
    Nested nested;
    template <class V>
    void Visit(V& v) {
        v("flag", flag);
        v("i32", i32);
        v("u32", u32);
        v("i64", i64);
        v("u64", u64);
        v("i8", i8);
        v("u8", u8);
        v("f", f);
        v("d", d);
        v("text", text);
        v("season", season);
        v("shade", shade);
        v("ints", ints);
        v("texts", texts);
        v("flags", flags);
        v("grid", grid);
        v("records", records);
        v("bytes", bytes);
        v("maybeInt", maybeInt);
        v("maybeRecord", maybeRecord);
        v("v2", v2);
        v("v3", v3);
        v("v2i", v2i);
        v("v3i", v3i);
        v("color", color);
        v("nested", nested);
    }
};

// Gives any single type the member name "value", so its text is {"value":...} with nothing else
// around it.
template <class T>
struct One {
    T value{};
    template <class V>
    void Visit(V& v) {
        v("value", value);
    }
};

// A record that contains itself through a vector, which the standard library allows while the type
// is still incomplete. It gives the depth tests a nesting that fits the field types.
struct TreeNode {
    int id = 0;
    std::vector<TreeNode> children;
    template <class V>
    void Visit(V& v) {
        v("id", id);
        v("children", children);
    }
};

// These hold at compile time: engine vectors and strings are no records, since they have no Visit,
// and a record without a TypeName is still a record.
static_assert(engine::HasVisit<ClockRecord>);
static_assert(engine::HasVisit<One<int>>);
static_assert(!engine::HasVisit<int>);
static_assert(!engine::HasVisit<engine::Vector3>);
static_assert(!engine::HasVisit<std::string>);
static_assert(engine::TypeNameOf<ClockRecord>() == "BrindleMark.Time.ClockRecord");
static_assert(!engine::HasTypeName<One<int>>);

TEST(JsonRecordTest, WritesTheCompactFormInDeclarationOrder) {
    ClockRecord clock;
    clock.year = 2024;
    clock.season = "Summer \"hot\"";
    clock.days = {1, 2, 28};
    clock.inner = {4, "caf\xC3\xA9"};
    EXPECT_EQ(ToJson(clock),
              R"({"year":2024,"season":"Summer \"hot\"","days":[1,2,28],"inner":{"count":4,"label":"café"}})");
}

TEST(JsonRecordTest, WritesBaseFieldsBeforeOwnFields) {
    EXPECT_EQ(ToJson(DerivedRecord{}), R"({"count":7,"label":"n","zeta":true,"alpha":2})");
}

TEST(JsonRecordTest, WritesEveryFieldTypeInTheEngineForm) {
    AllTypes all;
    all.flags = {true, false};
    all.bytes = {0, 255};
    all.season = Season::Winter;
    all.shade = Shade::Dark;
    all.v3 = {1.5f, -2, 0.25f};
    all.color = {1, 0.5f, 0, 1};
    // Enums are written as numbers and bytes as an array of numbers. The two optionals are unset,
    // yet come out as 0 and as a Nested with its defaults, so the text does not show that they
    // were absent.
    EXPECT_EQ(ToJson(all),
              R"({"flag":false,"i32":0,"u32":0,"i64":0,"u64":0,"i8":0,"u8":0,"f":0,"d":0,"text":"","season":-3,)"
              R"("shade":200,"ints":[],"texts":[],"flags":[true,false],"grid":[],"records":[],"bytes":[0,255],)"
              R"("maybeInt":0,"maybeRecord":{"count":7,"label":"n"},"v2":{"x":0,"y":0},"v3":{"x":1.5,"y":-2,"z":0.25},)"
              R"("v2i":{"x":0,"y":0},"v3i":{"x":0,"y":0,"z":0},"color":{"r":1,"g":0.5,"b":0,"a":1},)"
              R"("nested":{"count":7,"label":"n"}})");
}

TEST(JsonRecordTest, WritesAbsentValuesAsTheirEmptyForm) {
    EXPECT_EQ(ToJson(One<std::optional<std::vector<int>>>{}), R"({"value":[]})");
    EXPECT_EQ(ToJson(One<std::optional<std::string>>{}), R"({"value":""})");
    EXPECT_EQ(ToJson(One<std::optional<Nested>>{}), R"({"value":{"count":7,"label":"n"}})");
    EXPECT_EQ(ToJson(One<std::optional<Nested>>{Nested{1, "x"}}), R"({"value":{"count":1,"label":"x"}})");
}

TEST(JsonRecordTest, WritesNumbersInShortestRoundTripForm) {
    struct Case {
        float value;
        const char* json;
    };
    // Negative zero is written as -0.0, with a fraction, so that its sign is kept. JSON has no
    // numbers for NaN and the infinities, so these become texts, which the reader accepts back for
    // float fields.
    const Case cases[] = {
        {0.5f, "0.5"},
        {1.0f, "1"},
        {0.1f, "0.1"},
        {-2.75f, "-2.75"},
        {1e20f, "1e+20"},
        {16777216.0f, "16777216"},
        {-0.0f, "-0.0"},
        {std::numeric_limits<float>::quiet_NaN(), R"("NaN")"},
        {std::numeric_limits<float>::infinity(), R"("Infinity")"},
        {-std::numeric_limits<float>::infinity(), R"("-Infinity")"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ToJson(One<float>{c.value}), std::string(R"({"value":)") + c.json + "}") << c.json;
    EXPECT_EQ(ToJson(One<double>{0.1}), R"({"value":0.1})");
    // Widening 0.1f gives a different double from 0.1, so the shortest text that restores it is
    // much longer.
    EXPECT_EQ(ToJson(One<double>{static_cast<double>(0.1f)}), R"({"value":0.10000000149011612})");
    EXPECT_EQ(ToJson(One<std::int64_t>{std::numeric_limits<std::int64_t>::min()}), R"({"value":-9223372036854775808})");
    // Both 64-bit limits must appear digit for digit; passing them through a double would round
    // the unsigned maximum up to 18446744073709551616.
    EXPECT_EQ(ToJson(One<std::uint64_t>{std::numeric_limits<std::uint64_t>::max()}),
              R"({"value":18446744073709551615})");
}

TEST(JsonRecordTest, EscapesTextAndRepairsBrokenUtf8) {
    struct Case {
        std::string text;
        const char* json;
    };
    // A broken byte is replaced by U+FFFD, the bytes EF BF BD, once for each byte: the cut-off
    // pair E2 82 gives two marks and the encoded surrogate ED A0 80 gives three. The control
    // characters are passed with a length of 3 because the last is a null, and "a\xFF" is split
    // from "b" because b would otherwise be read as another hex digit.
    const Case cases[] = {
        {"quote\" back\\ slash/", R"("quote\" back\\ slash/")"},
        {"\n\r\t\b\f", R"("\n\r\t\b\f")"},
        {std::string("\x01\x1f\x00", 3), R"("\u0001\u001f\u0000")"},
        {"\xD0\x9F\xF0\x9F\x98\x80", "\"\xD0\x9F\xF0\x9F\x98\x80\""},  // kept as raw UTF-8
        {"a\xFF"
         "b",
         "\"a\xEF\xBF\xBD"
         "b\""},                                                       // stray byte
        {"\xE2\x82", "\"\xEF\xBF\xBD\xEF\xBF\xBD\""},                  // truncated sequence
        {"\xED\xA0\x80", "\"\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD\""},  // encoded surrogate
        {"\xC0\xAF", "\"\xEF\xBF\xBD\xEF\xBF\xBD\""},                  // overlong
    };
    for (const Case& c : cases) {
        const std::string json = ToJson(One<std::string>{c.text});
        EXPECT_EQ(json, std::string(R"({"value":)") + c.json + "}");
        One<std::string> back;
        // The reader refuses text that is not valid UTF-8, so without the repair a record holding
        // such a string could be written but not loaded again.
        EXPECT_TRUE(FromJson(json, back)) << "written text must stay readable: " << json;
    }
}

TEST(JsonRecordTest, RoundTripsEveryFieldType) {
    AllTypes low;
    low.flag = true;
    low.i32 = std::numeric_limits<std::int32_t>::min();
    low.u32 = std::numeric_limits<std::uint32_t>::max();
    low.i64 = std::numeric_limits<std::int64_t>::min();
    low.u64 = std::numeric_limits<std::uint64_t>::max();
    low.i8 = -128;
    low.u8 = 255;
    low.f = std::numeric_limits<float>::denorm_min();
    low.d = -std::numeric_limits<double>::max();
    // The s suffix makes a std::string that keeps the null in the middle; a plain literal would
    // stop there.
    low.text = "tab\there \"q\" \xE2\x9C\x93 nul\0end"s;
    low.season = Season::Winter;
    low.shade = Shade::Dark;
    low.ints = {-1, 0, 1};
    low.texts = {"", "a", "\\"};
    low.flags = {false, true, true};
    low.grid = {{}, {1}, {2, 3}};
    low.records = {Nested{1, "a"}, Nested{}};
    low.bytes = {0, 1, 128, 255};
    low.maybeInt = -5;
    low.maybeRecord = Nested{9, "nine"};
    low.v2 = {0.1f, -0.2f};
    low.v3 = {1e-30f, 3.4e38f, -0.0f};
    low.v2i = {-7, 8};
    low.v3i = {1, -2, 3};
    low.color = {0.2f, 0.4f, 0.6f, 0.8f};
    low.nested = {-1, "nested"};

    // A second set with the opposite extremes, since one field cannot hold its smallest and
    // largest value at once. Fields not named here keep the values of low.
    AllTypes high = low;
    high.f = std::numeric_limits<float>::max();
    high.d = std::numeric_limits<double>::denorm_min();
    high.i64 = std::numeric_limits<std::int64_t>::max();
    high.text = "\xF0\x9F\x8C\xBE";

    for (const AllTypes& original : {AllTypes{}, low, high}) {
        const std::string json = ToJson(original);
        AllTypes back;
        ASSERT_TRUE(FromJson(json, back)) << json;
        // AllTypes has no comparison operator, so equal text stands in for equal fields. The
        // checks below add what text could hide, such as a value changed in the same way in both
        // writings.
        EXPECT_EQ(ToJson(back), json);
        // Comparing bits instead of values keeps the smallest subnormals exact and would tell 0.0
        // from -0.0.
        EXPECT_EQ(std::bit_cast<std::uint32_t>(back.f), std::bit_cast<std::uint32_t>(original.f));
        EXPECT_EQ(std::bit_cast<std::uint64_t>(back.d), std::bit_cast<std::uint64_t>(original.d));
        EXPECT_EQ(std::signbit(back.v3.z), std::signbit(original.v3.z));
        EXPECT_EQ(back.text, original.text);
        EXPECT_EQ(back.flags, original.flags);
        EXPECT_EQ(back.grid, original.grid);
        EXPECT_EQ(back.records, original.records);
        EXPECT_EQ(back.bytes, original.bytes);
        EXPECT_EQ(back.season, original.season);
        // An absent record is written with its constructor values and so comes back present;
        // value_or makes the two forms compare equal.
        EXPECT_EQ(back.maybeRecord.value_or(Nested{}), original.maybeRecord.value_or(Nested{}));
    }
}

TEST(JsonRecordTest, RoundTripsFloatsBitForBitAcrossTheirRange) {
    // Every 65521st bit pattern covers all exponents, subnormals and both signs.
    for (std::uint64_t bits = 0; bits <= 0xFFFFFFFFu; bits += 65521) {
        // The counter has 64 bits because a 32-bit one could not pass 0xFFFFFFFF and the loop
        // would not end. The cast back is lossless for each value in the loop.
        const float value = std::bit_cast<float>(static_cast<std::uint32_t>(bits));
        // NaN is written as one text for its many bit patterns, so the exact bits could not come
        // back.
        if (std::isnan(value)) continue;
        One<float> back;
        ASSERT_TRUE(FromJson(ToJson(One<float>{value}), back)) << ToJson(One<float>{value});
        ASSERT_EQ(std::bit_cast<std::uint32_t>(back.value), static_cast<std::uint32_t>(bits))
            << ToJson(One<float>{value});
    }
}

TEST(JsonRecordTest, ReadsNonFiniteFloatsFromTheirTexts) {
    One<float> f;
    ASSERT_TRUE(FromJson(R"({"value":"NaN"})", f));
    EXPECT_TRUE(std::isnan(f.value));
    One<double> d;
    ASSERT_TRUE(FromJson(R"({"value":"-Infinity"})", d));
    EXPECT_EQ(d.value, -std::numeric_limits<double>::infinity());
}

TEST(JsonRecordTest, MissingFieldsKeepTheirConstructorValues) {
    ClockRecord clock;
    // This holds inside nested records too: inner gets its label from the text, while its count
    // stays 7.
    ASSERT_TRUE(FromJson(R"({"year":1999,"inner":{"label":"x"}})", clock));
    EXPECT_EQ(clock.year, 1999);
    EXPECT_EQ(clock.season, "Spring");
    EXPECT_EQ(clock.days, std::vector<int>{1});
    EXPECT_EQ(clock.inner, (Nested{7, "x"}));
}

TEST(JsonRecordTest, IgnoresUnknownMembers) {
    ClockRecord clock;
    // Names are matched by case, so "Year" is an unknown member and must not overwrite the 5.
    // Unknown members are passed over whole, whatever they nest.
    ASSERT_TRUE(FromJson(R"({"future":{"deep":[1,{"x":null}]},"year":5,"Year":6,"inner":{"extra":true}})", clock));
    EXPECT_EQ(clock.year, 5);
    EXPECT_EQ(clock.inner, Nested{});
}

TEST(JsonRecordTest, ReadsNullAsAbsent) {
    // The fields are filled first to show that null clears them. That differs from a missing
    // member, which leaves the field as it was.
    AllTypes all;
    all.text = "x";
    all.ints = {1};
    all.maybeInt = 3;
    all.nested = {1, "y"};
    ASSERT_TRUE(FromJson(R"({"text":null,"ints":null,"maybeInt":null,"nested":null})", all));
    EXPECT_EQ(all.text, "");
    EXPECT_TRUE(all.ints.empty());
    EXPECT_FALSE(all.maybeInt.has_value());
    EXPECT_EQ(all.nested, Nested{});
}

TEST(JsonRecordTest, ReadsEscapedAndRawUnicodeAlike) {
    One<std::string> escaped, raw;
    ASSERT_TRUE(FromJson(R"({"value":"caf\u00e9 \ud83c\udf3e"})", escaped));
    ASSERT_TRUE(FromJson("{\"value\":\"caf\xC3\xA9 \xF0\x9F\x8C\xBE\"}", raw));
    EXPECT_EQ(escaped.value, raw.value);
    EXPECT_EQ(raw.value, "caf\xC3\xA9 \xF0\x9F\x8C\xBE");
}

TEST(JsonRecordTest, AcceptsWholeNumbersWrittenAsFloats) {
    One<int> i;
    // What counts is the value and not the spelling: 3.0 and -2e3 are whole, whereas 1.5 is
    // refused for a whole-number field.
    ASSERT_TRUE(FromJson(R"({"value":3.0})", i));
    EXPECT_EQ(i.value, 3);
    ASSERT_TRUE(FromJson(R"({"value":-2e3})", i));
    EXPECT_EQ(i.value, -2000);
    One<float> f;
    ASSERT_TRUE(FromJson(R"({"value":1e-60})", f));  // underflows to zero, as a float parse does
    EXPECT_EQ(f.value, 0.0f);
}

TEST(JsonRecordTest, RejectsMalformedTextAndWrongTypesWithAClearError) {
    struct Case {
        std::string json;
        std::string error;
    };
    // The first group breaks the grammar: cut-off text, text after the end, a leading zero, a raw
    // FF byte and a bare NaN. The rest is valid JSON of the wrong shape, where the message must
    // give the path to the field, such as 'days[1]' or 'inner.count', with what was expected and
    // what was found.
    const Case cases[] = {
        {"", "malformed JSON"},
        {R"({"year":)", "malformed JSON"},
        {R"({"year":1} x)", "malformed JSON"},
        {R"({"year":01})", "malformed JSON"},
        {"{\"season\":\"\xFF\"}", "malformed JSON"},
        {R"({"year":NaN})", "malformed JSON"},
        {"[1,2]", "expected an object at the top level, found an array"},
        {R"("text")", "expected an object at the top level, found text"},
        {R"({"year":"2024"})", "field 'year': expected a whole number, found text"},
        {R"({"year":1.5})", "field 'year': expected a whole number, found a number (1.5)"},
        {R"({"year":3000000000})", "field 'year': value 3000000000 is out of range (-2147483648..2147483647)"},
        {R"({"season":5})", "field 'season': expected text, found a whole number"},
        {R"({"days":[1,"x"]})", "field 'days[1]': expected a whole number, found text"},
        {R"({"days":{"0":1}})", "field 'days': expected an array, found an object"},
        {R"({"inner":{"count":true}})", "field 'inner.count': expected a whole number, found true or false"},
        {R"({"inner":5})", "field 'inner': expected an object, found a whole number"},
    };
    for (const Case& c : cases) {
        ClockRecord clock;
        const engine::json::ReadResult result = FromJson(c.json, clock);
        EXPECT_FALSE(result) << c.json;
        EXPECT_NE(result.error.find(c.error), std::string::npos) << c.json << " gave: " << result.error;
    }
}

TEST(JsonRecordTest, RejectsValuesOutOfRangeForTheirField) {
    struct Case {
        std::string json;
        std::string error;
    };
    // Many values lie just past a limit: 256 for a byte, -129 for a signed one, and
    // 18446744073709551616, which is one more than the unsigned 64-bit maximum. The message
    // repeats such numbers exactly as written. 1e39 exceeds the largest float, about 3.4e38, and
    // "Inf" is not among the accepted texts for infinity.
    const Case cases[] = {
        {R"({"flag":1})", "field 'flag': expected true or false"},
        {R"({"u32":-1})", "field 'u32': value -1 is out of range"},
        {R"({"u8":256})", "field 'u8': value 256 is out of range (0..255)"},
        {R"({"i8":-129})", "field 'i8': value -129 is out of range"},
        {R"({"u64":18446744073709551616})", "field 'u64': value 18446744073709551616 is out of range"},
        {R"({"i64":9223372036854775808})", "field 'i64': value 9223372036854775808 is out of range"},
        {R"({"shade":300})", "field 'shade': value 300 is out of range"},
        {R"({"f":1e39})", "field 'f': value 1e39 is out of range"},
        {R"({"f":"Inf"})", "field 'f': expected a number, found text"},
        {R"({"bytes":[0,-1]})", "field 'bytes[1]'"},
        {R"({"v3":{"x":"1"}})", "field 'v3.x': expected a number"},
        {R"({"v2i":[1,2]})", "field 'v2i': expected an object"},
        {R"({"records":[{},{"label":0}]})", "field 'records[1].label': expected text"},
        {R"({"grid":[[1],[2,[3]]]})", "field 'grid[1][1]': expected a whole number, found an array"},
        {R"({"maybeRecord":{"count":"x"}})", "field 'maybeRecord.count'"},
    };
    for (const Case& c : cases) {
        AllTypes all;
        const engine::json::ReadResult result = FromJson(c.json, all);
        EXPECT_FALSE(result) << c.json;
        EXPECT_NE(result.error.find(c.error), std::string::npos) << c.json << " gave: " << result.error;
    }
}

TEST(JsonRecordTest, LeavesTheRecordUntouchedWhenReadingFails) {
    ClockRecord clock;
    clock.year = 1;
    const std::string before = ToJson(clock);
    // The year and season are valid and come before the bad element, so a reader that assigned
    // fields as it met them would have changed the record already.
    EXPECT_FALSE(FromJson(R"({"year":2,"season":"x","days":[1,"bad"]})", clock));
    EXPECT_EQ(ToJson(clock), before);
}

TEST(JsonRecordTest, RefusesNestingBeyondTheLimit) {
    const int deep = 100000;
    // The field is a whole number, so an array there is wrong at any depth, but the error must be
    // about nesting. The limit has to stop the reader before 100000 levels of recursion could use
    // up the stack.
    const std::string arrays = R"({"year":)" + std::string(deep, '[') + std::string(deep, ']') + "}";
    ClockRecord clock;
    const engine::json::ReadResult result = FromJson(arrays, clock);
    EXPECT_FALSE(result);
    EXPECT_NE(result.error.find("nesting deeper than 64 levels"), std::string::npos) << result.error;
}

TEST(JsonRecordTest, ReadsRecursiveRecordsUpToTheDepthLimit) {
    // Builds a chain of nodes with ids counted from 0, each the only child of the one before. Two
    // levels give {"id":0,"children":[{"id":1,"children":[]}]}, the same compact form that ToJson
    // writes, so the text can be compared directly.
    const auto nestedTree = [](int levels) {
        std::string json;
        for (int i = 0; i < levels; ++i) json += R"({"id":)" + std::to_string(i) + R"(,"children":[)";
        for (int i = 0; i < levels; ++i) json += "]}";
        return json;
    };
    // Each tree level is an object and an array: two levels of nesting.
    TreeNode tree;
    // With a limit of 64 this makes 32 nodes, which use exactly 64 levels and must still be read.
    ASSERT_TRUE(FromJson(nestedTree(engine::json::kMaxDepth / 2), tree));
    int depth = 0;
    // Counts the steps from parent to child, one fewer than the nodes: 31 steps for 32 nodes.
    for (const TreeNode* node = &tree; !node->children.empty(); node = &node->children.front()) ++depth;
    EXPECT_EQ(depth, engine::json::kMaxDepth / 2 - 1);
    EXPECT_EQ(ToJson(tree), nestedTree(engine::json::kMaxDepth / 2));

    TreeNode tooDeep;
    // One more node adds an object and an array, which makes 66 levels and passes the limit of 64.
    EXPECT_FALSE(FromJson(nestedTree(engine::json::kMaxDepth / 2 + 1), tooDeep));
}

}  // namespace
