#include <gtest/gtest.h>

#include <vector>

#include "platform/serialization/nrbf/GraphCheck.h"

namespace {

using namespace engine::nrbf;

// A chain of `length` arrays, each holding the next; the last holds nothing, or the array at
// `backTo` when that is set.
std::vector<ArrayPtr> Chain(size_t length, int backTo = -1) {
    std::vector<ArrayPtr> arrays;
    for (size_t i = 0; i < length; ++i) arrays.push_back(MakeArray(TypeSpec::Object(), {}));
    for (size_t i = 0; i + 1 < length; ++i) arrays[i]->elements.emplace_back(arrays[i + 1]);
    if (backTo >= 0) arrays.back()->elements.emplace_back(arrays[static_cast<size_t>(backTo)]);
    return arrays;
}

// Breaks the chain's links so that a cycle is freed.
void Free(std::vector<ArrayPtr>& arrays) {
    for (const ArrayPtr& a : arrays) a->elements.clear();
}

TEST(NrbfGraphCheckTest, LongChainsAreWalkedFromOneRootOrFromEveryNode) {
    struct Case {
        const char* name;
        size_t length;
        int backTo;
        size_t maxDepth;
        const char* error;  // empty: sound
    };
    const std::vector<Case> cases = {
        {"sound chain", 1000, -1, 1000, ""},
        {"one level too deep", 1000, -1, 999, "nested deeper than 999 levels"},
        {"last refers to the first", 1000, 0, 5000, "reference cycle"},
        {"last refers to one in the middle", 1000, 500, 5000, "reference cycle"},
        {"last refers to itself", 1000, 999, 5000, "reference cycle"},
    };
    for (const Case& c : cases) {
        std::vector<ArrayPtr> arrays = Chain(c.length, c.backTo);
        std::vector<Value> all(arrays.begin(), arrays.end());
        for (const std::vector<Value>& roots : {std::vector<Value>{all.front()}, all}) {
            const std::string error = CheckGraph(roots, c.maxDepth);
            if (*c.error == '\0')
                EXPECT_EQ(error, "") << c.name;
            else
                EXPECT_NE(error.find(c.error), std::string::npos) << c.name << ": " << error;
        }
        Free(arrays);
    }
}

TEST(NrbfGraphCheckTest, AnObjectReachedTwiceIsNoCycleButCountsItsDepthBothTimes) {
    // Many holders of one deep chain: the shared part is walked once and its depth reused.
    std::vector<ArrayPtr> chain = Chain(30);
    ArrayPtr holders = MakeArray(TypeSpec::Object(), {});
    for (int i = 0; i < 500; ++i) {
        ArrayPtr holder = MakeArray(TypeSpec::Object(), {});
        holder->elements.emplace_back(chain.front());
        holders->elements.emplace_back(holder);
    }
    EXPECT_EQ(CheckGraph({Value(holders)}, 32), "");
    EXPECT_NE(CheckGraph({Value(holders)}, 31).find("nested deeper than 31"), std::string::npos);
}

}  // namespace
