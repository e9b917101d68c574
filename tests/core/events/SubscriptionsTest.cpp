/*
 * Checks that one Subscriptions object can gather handlers of typed events and of the inventory
 * event bus, and undo them together with Clear. The tests raise before and after clearing, and
 * compare what the listeners heard with the subscriber counts.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/events/Event.h"
#include "core/events/Subscriptions.h"
#include "platform/inventory/InvEventBus.h"

namespace {

struct Listener {
    std::vector<std::string> heard;
    void OnPlain() { heard.push_back("plain"); }
    void OnNamed(const std::string& name) { heard.push_back(name); }
};

// Adds nothing of its own: it makes the object's type differ from the class that
// &Listener::OnPlain belongs to.
struct DerivedListener : Listener {};

constexpr std::string_view kBusEvent = "SubscriptionsTest_OnPing";

}  // namespace

TEST(SubscriptionsTest, ClearUndoesEveryHubAndBusSubscription) {
    Event<> plain;
    Event<const std::string&> named;
    Listener listener;
    // Its address serves as the scope on the bus; the value plays no part.
    const int scope = 0;
    int pings = 0;
    // Declared after the events and the listener, so it is destroyed before them.
    Subscriptions subscriptions;
    subscriptions.Add(plain, &listener, &Listener::OnPlain);
    subscriptions.Add(named, &listener, &Listener::OnNamed);
    subscriptions.Listen<int>(&scope, kBusEvent, [&](int n) { pings += n; });
    EXPECT_EQ(subscriptions.Count(), 3u);

    plain.Raise();
    named.Raise("farm");
    engine::InvEventBus::Execute(&scope, kBusEvent, 2);
    EXPECT_EQ(listener.heard, (std::vector<std::string>{"plain", "farm"}));
    EXPECT_EQ(pings, 2);

    subscriptions.Clear();
    EXPECT_TRUE(subscriptions.Empty());
    EXPECT_EQ(plain.SubscriberCount(), 0u);
    EXPECT_EQ(named.SubscriberCount(), 0u);
    EXPECT_EQ(engine::InvEventBus::ListenerCount(&scope, kBusEvent), 0u);
    // Raised again after clearing: heard stays at two entries and pings at 2, where a surviving
    // bus listener would make it 4.
    plain.Raise();
    engine::InvEventBus::Execute(&scope, kBusEvent, 2);
    EXPECT_EQ(listener.heard.size(), 2u);
    EXPECT_EQ(pings, 2);
}

TEST(SubscriptionsTest, ClearLeavesOtherSubscribersOfTheSameEvent) {
    Event<> plain;
    Listener mine, other;
    plain.Subscribe(&other, &Listener::OnPlain);
    Subscriptions subscriptions;
    subscriptions.Add(plain, &mine, &Listener::OnPlain);
    subscriptions.Clear();
    plain.Raise();
    EXPECT_TRUE(mine.heard.empty());
    EXPECT_EQ(other.heard, (std::vector<std::string>{"plain"}));
    // The list is empty by now, so this must not take away the other listener's subscription to
    // the same event.
    subscriptions.Clear();
    EXPECT_EQ(plain.SubscriberCount(), 1u) << "a second clear undoes nothing again";
    plain.Unsubscribe(&other, &Listener::OnPlain);
}

// Heard once means the raise after Clear reached nobody, so the subscription made through the base
// method was found again.
TEST(SubscriptionsTest, AMethodOfABaseClassIsUndoneForTheObjectThatSubscribed) {
    Event<> plain;
    DerivedListener listener;
    Subscriptions subscriptions;
    subscriptions.Add(plain, &listener, &Listener::OnPlain);
    plain.Raise();
    subscriptions.Clear();
    plain.Raise();
    EXPECT_EQ(listener.heard.size(), 1u);
}
