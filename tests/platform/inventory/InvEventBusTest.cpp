/*
 * Tests the static event bus, where a listener is found by event name together with a scope
 * pointer, or by name alone for global events. The tests register lambdas that record their calls,
 * raise events and compare the record.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/Log.h"
#include "platform/inventory/InvEventBus.h"

namespace {

using engine::InvEventBus;

class InvEventBusTest : public ::testing::Test {
protected:
    // Listeners are static state, so clearing on both sides keeps tests from hearing each other.
    void SetUp() override { InvEventBus::Clear(); }
    void TearDown() override { InvEventBus::Clear(); }
    // Used for their addresses alone, as two distinct scopes.
    int a_ = 0, b_ = 0;
};

TEST_F(InvEventBusTest, DeliversOnlyToThatNameAndScope) {
    std::vector<std::string> heard;
    InvEventBus::Listen<int>(&a_, "Hit", [&](int n) { heard.push_back("a Hit " + std::to_string(n)); });
    InvEventBus::Listen<int>(&b_, "Hit", [&](int n) { heard.push_back("b Hit " + std::to_string(n)); });
    InvEventBus::Listen<int>(&a_, "Miss", [&](int n) { heard.push_back("a Miss " + std::to_string(n)); });
    InvEventBus::ListenGlobal<int>("Hit", [&](int n) { heard.push_back("global Hit " + std::to_string(n)); });

    InvEventBus::Execute(&a_, "Hit", 1);
    InvEventBus::Execute(&b_, "Miss", 2);  // nobody
    // Raising globally does not reach the scoped Hit listeners, just as the scoped Hit above did
    // not reach the global one.
    InvEventBus::ExecuteGlobal("Hit", 3);
    EXPECT_EQ(heard, (std::vector<std::string>{"a Hit 1", "global Hit 3"}));
}

TEST_F(InvEventBusTest, CarriesUpToThreeTypedArgumentsAndRefusesOthers) {
    std::string got;
    InvEventBus::Listen<const std::string&, int, bool>(
        &a_, "E", [&](const std::string& s, int n, bool f) { got = s + std::to_string(n) + (f ? "T" : "F"); });
    int zeroArgs = 0;
    InvEventBus::Listen<>(&a_, "Z", [&] { ++zeroArgs; });
    InvEventBus::Execute(&a_, "E", std::string("x"), 4, true);
    InvEventBus::Execute(&a_, "Z");
    EXPECT_EQ(got, "x4T");
    EXPECT_EQ(zeroArgs, 1);

    engine::LogCapture cap;
    // One int does not match the three registered arguments, so the listener is skipped and the
    // event name is logged.
    InvEventBus::Execute(&a_, "E", 4);
    EXPECT_EQ(got, "x4T");
    EXPECT_TRUE(cap.Contains("'E'"));
}

TEST_F(InvEventBusTest, UnlisteningDuringDispatchStopsLaterCalls) {
    int first = 0, second = 0;
    // Declared first because the lambda captures it by reference; it is filled in before the first
    // raise.
    InvEventBus::Handle secondHandle = 0;
    InvEventBus::Listen<>(&a_, "E", [&] {
        ++first;
        InvEventBus::Unlisten(secondHandle);
        InvEventBus::Listen<>(&a_, "E", [&] { ++second; });  // from the next raise on
    });
    secondHandle = InvEventBus::Listen<>(&a_, "E", [&] { second += 100; });
    InvEventBus::Execute(&a_, "E");
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 0);
    InvEventBus::Execute(&a_, "E");
    // The second raise runs the listener added during the first, while the one added during this
    // raise waits. A call to the removed listener would have shown up as 100.
    EXPECT_EQ(second, 1);

    InvEventBus::UnlistenAll(&a_);
    EXPECT_EQ(InvEventBus::ListenerCount(&a_, "E"), 0u);
}

}  // namespace
