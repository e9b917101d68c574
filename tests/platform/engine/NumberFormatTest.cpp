#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "platform/engine/NumberFormat.h"

using engine::NumberFormat;

namespace {

class NumberFormatTest : public ::testing::Test {
protected:
    void TearDown() override { NumberFormat::SetDecimalSeparator('.'); }
};

}  // namespace

TEST_F(NumberFormatTest, TwoDecimalsRoundTiesToTheEvenDigit) {
    const struct {
        float value;
        const char* text;
    } cases[] = {
        {45.125f, "45.12"},    {45.375f, "45.38"}, {0.125f, "0.12"},  {2.5f, "2.50"},       {45.0f, "45.00"},
        {0.005f, "0.00"},  // 0.005f is a little below 0.005: no tie
        {45.114999f, "45.11"}, {-1.125f, "-1.12"}, {-0.001f, "0.00"}, {79.99999f, "80.00"}, {3, "3.00"},
    };
    for (const auto& c : cases) EXPECT_EQ(NumberFormat::Fixed(c.value, 2), c.text) << c.value;
    EXPECT_EQ(NumberFormat::Fixed(2.5f, 0), "2");
    EXPECT_EQ(NumberFormat::Fixed(3.5f, 0), "4");
}

TEST_F(NumberFormatTest, TheDeviceSeparatorIsUsedAndHeadlessRunsWriteAPoint) {
    EXPECT_EQ(NumberFormat::DecimalSeparator(), '.');
    NumberFormat::SetDecimalSeparator(',');
    EXPECT_EQ(NumberFormat::Fixed(45.125f, 2), "45,12");
    EXPECT_EQ(NumberFormat::Fixed(1e30f, 1).find('.'), std::string::npos) << "large values too";
}

TEST_F(NumberFormatTest, ValuesWithoutDigitsHaveNames) {
    EXPECT_EQ(NumberFormat::Fixed(std::numeric_limits<float>::quiet_NaN(), 2), "NaN");
    EXPECT_EQ(NumberFormat::Fixed(std::numeric_limits<float>::infinity(), 2), "Infinity");
    EXPECT_EQ(NumberFormat::Fixed(-std::numeric_limits<float>::infinity(), 2), "-Infinity");
}
