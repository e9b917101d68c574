/*
 * Feeds JSON values to ConfigNode's number, list and vector readers and checks both what they
 * return and whether a content error was logged. The node is given a pointer to the parsed fields,
 * so fields is declared before it and outlives it. A LogCapture must exist before the read whose
 * error it is to see.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "platform/engine/ConfigNode.h"
#include "platform/engine/Log.h"

namespace {

using engine::ConfigNode;
using engine::LogCapture;
using engine::LogLevel;
using engine::Vector2Int;
using engine::Vector3Int;
using nlohmann::json;

struct IntCase {
    const char* text;  // the field's value as it stands in a content file
    int expected;      // with the fallback -7
    // Whether the type error must appear in the log. The test compares for equality, so false also
    // demands that the error is absent.
    bool wrongType;
};

TEST(ConfigNodeTest, WholeNumbersAreReadOnlyWhenAnIntHoldsThem) {
    // The fraction is cut off toward zero before the range counts: 2147483647.5 becomes 2147483647
    // and fits, while 2147483648 is one too many and gives -7.
    const IntCase cases[] = {
        {"12", 12, false},
        {"-12", -12, false},
        {"2.9", 2, false},
        {"-2.9", -2, false},
        {"true", 1, false},
        {"2147483647", 2147483647, false},
        {"-2147483648", -2147483647 - 1, false},
        {"2147483647.5", 2147483647, false},
        {"-2147483648.9", -2147483647 - 1, false},
        {"2147483648", -7, true},
        {"-2147483649", -7, true},
        {"18446744073709551615", -7, true},
        {"1e20", -7, true},
        {"-1e20", -7, true},
        {"1e308", -7, true},
        {"\"3\"", -7, true},
    };
    for (const IntCase& c : cases) {
        SCOPED_TRACE(c.text);
        const json fields = json::parse(std::string(R"({"n": )") + c.text + "}");
        const ConfigNode node(&fields, nullptr, "Thing");
        // A fresh capture for each case keeps an earlier error from satisfying a later one.
        LogCapture log;
        EXPECT_EQ(node.Int("n", -7), c.expected);
        EXPECT_EQ(log.Contains(LogLevel::Error, "Content error in Thing: field 'n' should be a number"), c.wrongType);
    }
}

TEST(ConfigNodeTest, ListElementsOutOfRangeGiveTheFallbackWithAnError) {
    const json fields = json::parse(R"({"list": [4, 1e20, -3.5, 9007199254740993]})");
    const ConfigNode node(&fields, nullptr, "Thing");
    LogCapture log;
    const auto list = node.List("list");
    ASSERT_EQ(list.size(), 4u);
    EXPECT_EQ(list[0].AsInt(-1), 4);
    EXPECT_EQ(list[1].AsInt(-1), -1);
    EXPECT_EQ(list[2].AsInt(-1), -3);
    EXPECT_EQ(list[3].AsInt(-1), -1);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Content error in Thing.list[1]: should be a number"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Content error in Thing.list[3]: should be a number"));
    // IntList is given no fallback, so an element that no int holds becomes 0 and the others keep
    // their positions.
    EXPECT_EQ(node.IntList("list"), (std::vector<int>{4, 0, -3, 0}));
}

TEST(ConfigNodeTest, IntVectorsWithAComponentNoIntHoldsGiveTheFallback) {
    struct Case {
        const char* text;
        Vector3Int expected;  // with the fallback (1, 2, 3)
        bool wrongType;
    };
    // A component that is absent takes its value from the fallback, so [4.7, -5.7] gives (4, -5,
    // 3). A component out of range discards the whole vector instead, and so does a list with a
    // single element.
    const Case cases[] = {
        {"[4, 5, 6]", {4, 5, 6}, false},
        {"[4.7, -5.7]", {4, -5, 3}, false},
        {R"({"x": 9, "z": -9})", {9, 2, -9}, false},
        {"[16777217, 0, 0]", {16777217, 0, 0}, false},  // exact, not through a float
        {"[1e20, 0, 0]", {1, 2, 3}, true},
        {"[0, -1e20, 0]", {1, 2, 3}, true},
        {"[3000000000, 0, 0]", {1, 2, 3}, true},
        {R"({"x": 1e300})", {1, 2, 3}, true},
        {"[0]", {1, 2, 3}, true},
        {"\"far\"", {1, 2, 3}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const json fields = json::parse(std::string(R"({"v": )") + c.text + "}");
        const ConfigNode node(&fields, nullptr, "Thing");
        LogCapture log;
        EXPECT_EQ(node.Vec3Int("v", {1, 2, 3}), c.expected);
        // The same text is read as two components. The expectation can be reused because the
        // fallbacks agree in x and y and no case is wrong in z alone.
        EXPECT_EQ(node.Vec2Int("v", {1, 2}), (Vector2Int{c.expected.x, c.expected.y}));
        // Both reads write to this log, so a case without an error needs both of them to stay
        // silent.
        EXPECT_EQ(log.Contains(LogLevel::Error, "Content error in Thing: field 'v' should be a vector"), c.wrongType);
    }
}

}  // namespace
