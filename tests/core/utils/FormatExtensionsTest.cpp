#include <gtest/gtest.h>

#include "core/utils/FormatExtensions.h"
#include "core/utils/ParseExtensions.h"

namespace {

TEST(FormatExtensionsTest, NumbersGetTwoDecimalsRoundedFromTheirExactValue) {
    const struct {
        float value;
        const char* text;
    } cases[] = {
        {3.456f, "3.46"},   {-2.0f, "-2.00"},           {0.0f, "0.00"},     {0.125f, "0.12"},  // a tie goes to even
        {2.675f, "2.67"},                                                                      // stored just below
        {-0.001f, "-0.00"}, {1000000.0f, "1000000.00"}, {10.005f, "10.01"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(FormatExtensions::Fixed2(c.value), c.text);
    }
}

TEST(FormatExtensionsTest, AVectorIsWrittenTheWayItIsReadBack) {
    const engine::Vector3 written{3.456f, -2.0f, 0.0f};
    const std::string text = FormatExtensions::Vector3ToFixed2(written);
    EXPECT_EQ(text, "(3.46, -2.00, 0.00)");
    const engine::Vector3 read = ParseExtensions::StringToVector3(text);
    EXPECT_FLOAT_EQ(read.x, 3.46f);
    EXPECT_FLOAT_EQ(read.y, -2.0f);
    EXPECT_FLOAT_EQ(read.z, 0.0f);
}

}  // namespace
