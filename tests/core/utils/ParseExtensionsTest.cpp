#include <gtest/gtest.h>

#include <stdexcept>

#include "core/utils/ParseExtensions.h"

using engine::Vector3;

TEST(ParseExtensionsTest, VectorTextsWithOrWithoutParenthesesAreRead) {
    struct Case {
        const char* text;
        Vector3 expected;
    };
    const Case cases[] = {
        {"(1.5, 2, 0)", {1.5f, 2, 0}},
        {"1.5,2,0", {1.5f, 2, 0}},
        {"( -3.25 ,\t4e2 , +7 )", {-3.25f, 400, 7}},
        {"(1, 2, 3, 4)", {1, 2, 3}},
        {"0.1,0.2,0.3,garbage", {0.1f, 0.2f, 0.3f}},
    };
    for (const Case& c : cases) {
        const Vector3 v = ParseExtensions::StringToVector3(c.text);
        EXPECT_FLOAT_EQ(v.x, c.expected.x) << c.text;
        EXPECT_FLOAT_EQ(v.y, c.expected.y) << c.text;
        EXPECT_FLOAT_EQ(v.z, c.expected.z) << c.text;
    }
}

TEST(ParseExtensionsTest, MalformedTextsFailWithAParseError) {
    const char* bad[] = {"", "()", "(1, 2)", "1;2;3", "(1, two, 3)", "1,2,", "(1,2,3", "1,5 2,3", "1,,3"};
    for (const char* text : bad) EXPECT_THROW(ParseExtensions::StringToVector3(text), std::invalid_argument) << text;
}
