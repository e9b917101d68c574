#include <gtest/gtest.h>

#include <string>

#include "platform/engine/Utf8.h"

using namespace engine;

TEST(Utf8Test, Utf16LengthCountsCodePointsAboveTheBasicPlaneTwice) {
    EXPECT_EQ(utf8::Utf16Length(""), 0u);
    EXPECT_EQ(utf8::Utf16Length("Ab"), 2u);
    EXPECT_EQ(utf8::Utf16Length("Ёж"), 2u);
    EXPECT_EQ(utf8::Utf16Length("a🌾b"), 4u);
}

TEST(Utf8Test, CuttingAtUtf16UnitsNeverSplitsAPair) {
    struct Case {
        std::string text;
        size_t units;
        std::string kept;
    };
    const Case cases[] = {
        {"abc", 2, "ab"}, {"Ёжик", 3, "Ёжи"}, {"a🌾b", 2, "a"}, {"a🌾b", 3, "a🌾"}, {"ab", 10, "ab"}, {"🌾", 0, ""},
    };
    for (const Case& c : cases) EXPECT_EQ(utf8::TruncateUtf16(c.text, c.units), c.kept) << c.text << " " << c.units;
}
