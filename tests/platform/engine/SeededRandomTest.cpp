#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "platform/engine/SeededRandom.h"
#include "support/TestPaths.h"

using engine::SeededRandom;

namespace {

// One line of the table Mono's System.Random printed (tests/interop/RandomDraws.cs).
struct Draw {
    int32_t seed;
    std::string call;
    std::string value;
};

std::vector<Draw> GoldenDraws() {
    std::ifstream in(testsupport::TestDataDir() + "/../interop/RandomDraws.golden.txt");
    std::vector<Draw> out;
    std::string line;
    while (std::getline(in, line)) {
        std::istringstream fields(line);
        std::string first;
        fields >> first;
        if (first == "weather") continue;
        Draw d{static_cast<int32_t>(std::stol(first)), "", ""};
        fields >> d.call >> d.value;
        out.push_back(d);
    }
    return out;
}

std::string Call(SeededRandom& r, const std::string& call) {
    if (call == "Next()") return std::to_string(r.Next());
    if (call == "Next(0,100)") return std::to_string(r.Next(0, 100));
    if (call == "Next(-50,50)") return std::to_string(r.Next(-50, 50));
    if (call == "Next(7)") return std::to_string(r.Next(7));
    if (call == "Next(0)") return std::to_string(r.Next(0));
    if (call == "Next(5,5)") return std::to_string(r.Next(5, 5));
    if (call == "Next(min,max)") return std::to_string(r.Next(INT32_MIN, INT32_MAX));
    if (call == "Next(-2,max)") return std::to_string(r.Next(-2, INT32_MAX));
    ADD_FAILURE() << "unknown call " << call;
    return {};
}

}  // namespace

TEST(SeededRandomTest, DrawsMatchMonosSystemRandomForEveryTabledSeed) {
    const std::vector<Draw> draws = GoldenDraws();
    ASSERT_GT(draws.size(), 300u) << "golden table missing or short";
    std::unique_ptr<SeededRandom> r;
    for (const Draw& d : draws) {
        if (d.call == "new") {
            r = std::make_unique<SeededRandom>(d.seed);
        } else if (!r) {
            FAIL() << "the table draws before it makes a generator";
        } else if (d.call == "NextDouble()") {
            EXPECT_EQ(r->NextDouble(), std::stod(d.value)) << "seed " << d.seed;
        } else {
            EXPECT_EQ(Call(*r, d.call), d.value) << "seed " << d.seed << " " << d.call;
        }
    }
}

TEST(SeededRandomTest, DrawsStayInTheirRanges) {
    for (int32_t seed : {0, 7, -7, INT32_MAX, INT32_MIN}) {
        SeededRandom r(seed);
        for (int i = 0; i < 2000; ++i) {
            const int32_t n = r.Next();
            EXPECT_GE(n, 0);
            EXPECT_LT(n, INT32_MAX);
            const int32_t k = r.Next(-3, 4);
            EXPECT_GE(k, -3);
            EXPECT_LT(k, 4);
            const double d = r.NextDouble();
            EXPECT_GE(d, 0.0);
            EXPECT_LT(d, 1.0);
        }
    }
}

TEST(SeededRandomTest, RefusedBoundsDrawNothing) {
    SeededRandom a(99), b(99);
    EXPECT_EQ(a.Next(-1), 0);
    EXPECT_EQ(a.Next(10, 3), 10);
    EXPECT_EQ(a.Next(), b.Next());
}
