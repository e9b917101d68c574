/*
 * Checks how Concat joins text, characters and whole numbers into one string, and which types it
 * accepts. The joining tests compare results at run time, while the last test asks the ConcatPart
 * concept at compile time, so a wrongly accepted type stops the build.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <string_view>

#include "platform/engine/Concat.h"

using engine::Concat;

namespace {

// Returns by value so that Concat receives a string that is gone before the loop compares
// anything; the joined result has to own its characters.
std::string Temporary(std::string_view text) {
    return std::string(text);
}

}  // namespace

TEST(ConcatTest, JoinsEveryKindOfPartInOrder) {
    const std::string named = "named";
    const std::string_view view = "view";
    const char* pointer = "pointer";
    struct Case {
        std::string joined, expected;
    };
    // The view of length 3 has a zero byte in its middle. Expecting 4 characters after the join
    // shows that lengths are used and not terminators.
    const Case cases[] = {
        {Concat(), ""},
        {Concat(""), ""},
        {Concat("#", 7), "#7"},
        {Concat(named, "|", view, "|", pointer), "named|view|pointer"},
        {Concat("(", Temporary("a"), ", ", Temporary("b"), ")"), "(a, b)"},
        {Concat('x', 3, 'y'), "x3y"},
        {Concat("", named, ""), "named"},
        {Concat(std::string_view("a\0b", 3), 'c'), std::string("a\0bc", 4)},
    };
    for (const auto& c : cases) EXPECT_EQ(c.joined, c.expected);
}

TEST(ConcatTest, WholeNumbersPrintAsToStringPrintsThem) {
    struct Case {
        std::string joined, expected;
    };
    // The extremes matter most: the smallest int64_t has no positive counterpart in its own type,
    // so plain negation would overflow, and the largest uint64_t does not fit a signed type.
    const Case cases[] = {
        {Concat(0), std::to_string(0)},
        {Concat(-1), std::to_string(-1)},
        {Concat(std::numeric_limits<int64_t>::min()), std::to_string(std::numeric_limits<int64_t>::min())},
        {Concat(std::numeric_limits<int64_t>::max()), std::to_string(std::numeric_limits<int64_t>::max())},
        {Concat(std::numeric_limits<uint64_t>::max()), std::to_string(std::numeric_limits<uint64_t>::max())},
        {Concat(std::numeric_limits<int32_t>::min()), std::to_string(std::numeric_limits<int32_t>::min())},
        {Concat(static_cast<short>(-300)), std::to_string(-300)},
        {Concat(size_t{42}), std::to_string(size_t{42})},
    };
    for (const auto& c : cases) EXPECT_EQ(c.joined, c.expected);
}

TEST(ConcatTest, EachNumberKeepsItsOwnDigits) {
    // Several numbers in one call: a piece that pointed into shared scratch space would repeat one.
    EXPECT_EQ(Concat(1, "-", 22, "-", 333, "-", -4444), "1-22-333--4444");
}

TEST(ConcatTest, RefusesPartsWhoseTextIsAmbiguous) {
    // A bool or a byte-sized character type would print as a number where a reader expects a
    // word or a character; a float's digits are the caller's choice.
    static_assert(engine::ConcatPart<char>);
    static_assert(engine::ConcatPart<int>);
    static_assert(!engine::ConcatPart<bool>);
    // C++ treats char, signed char and unsigned char as three distinct types, which is why the
    // first can be accepted and the other two refused.
    static_assert(!engine::ConcatPart<signed char>);
    static_assert(!engine::ConcatPart<unsigned char>);
    static_assert(!engine::ConcatPart<char8_t>);
    static_assert(!engine::ConcatPart<wchar_t>);
    static_assert(!engine::ConcatPart<double>);
    static_assert(!engine::ConcatPart<const void*>);
}
