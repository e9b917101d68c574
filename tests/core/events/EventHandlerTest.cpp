/*
 * Pins down how an event calls its subscribers: in order, over the list as it stood when the raise
 * began, with exceptions passed on to the raiser. Listeners append their id to a shared log, so
 * comparing that log checks both who ran and in what order. The first group uses plain objects and
 * the global hub; the second uses engine components, whose destruction the event must notice
 * before calling them.
 */
#include <gtest/gtest.h>

#include "core/events/EventHandler.h"
#include "platform/engine/Log.h"
#include "support/EngineFixture.h"

namespace {

struct Listener {
    std::vector<std::string>* log;
    std::string id;
    void Handle() { log->push_back(id); }
    void HandleScene(const std::string& scene) { log->push_back(id + ":" + scene); }
};

class EventHandlerTest : public ::testing::Test {
protected:
    // A private event of the hub's kind keeps tests independent of the global lists.
    Event<> event;
    // Shared by the listeners below, so its order is the order of calls across objects.
    std::vector<std::string> log;
    Listener a{&log, "A"}, b{&log, "B"}, c{&log, "C"}, d{&log, "D"};
};

}  // namespace

// The two hub calls have no expectation of their own: they pass by returning normally, here with a
// null first argument and no subscriber added by this test.
TEST_F(EventHandlerTest, RaisingWithoutSubscribersDoesNothing) {
    event.Raise();
    EXPECT_TRUE(log.empty());
    EventHandler::CallNPCStringKey(nullptr, "key");
    EventHandler::CallOnSyncPlayerInventoryGrids();
}

TEST_F(EventHandlerTest, HandlersRunInSubscriptionOrderAndTwiceWhenSubscribedTwice) {
    event.Subscribe(&a, &Listener::Handle);
    event.Subscribe(&b, &Listener::Handle);
    event.Subscribe(&a, &Listener::Handle);
    event.Raise();
    EXPECT_EQ(log, (std::vector<std::string>{"A", "B", "A"}));
}

// From A, B, A the last A must go, leaving A, B. Removing the first one would leave B, A, which
// the log would show. Unsubscribing C, which is not in the list, changes nothing.
TEST_F(EventHandlerTest, UnsubscribeRemovesTheLastEqualSubscriptionOnly) {
    event.Subscribe(&a, &Listener::Handle);
    event.Subscribe(&b, &Listener::Handle);
    event.Subscribe(&a, &Listener::Handle);
    event.Unsubscribe(&a, &Listener::Handle);
    event.Raise();
    EXPECT_EQ(log, (std::vector<std::string>{"A", "B"}));
    log.clear();
    event.Unsubscribe(&c, &Listener::Handle);  // never subscribed
    event.Raise();
    EXPECT_EQ(log, (std::vector<std::string>{"A", "B"}));
}

// The editor runs second, between A and C, and swaps C for D while the raise is under way. The
// first raise still reaches C; the second works from the changed list.
TEST_F(EventHandlerTest, ARaiseRunsOverTheListAsItWasWhenItBegan) {
    struct Editor {
        Event<>* event;
        Listener* victim;
        Listener* newcomer;
        void RemoveAndAdd() {
            event->Unsubscribe(victim, &Listener::Handle);
            event->Subscribe(newcomer, &Listener::Handle);
        }
    } editor{&event, &c, &d};
    event.Subscribe(&a, &Listener::Handle);
    event.Subscribe(&editor, &Editor::RemoveAndAdd);
    event.Subscribe(&c, &Listener::Handle);
    event.Raise();
    EXPECT_EQ(log, (std::vector<std::string>{"A", "C"})) << "C still runs, D not yet";
    log.clear();
    // Left in, the editor would run in the second raise too and subscribe D once more.
    event.Unsubscribe(&editor, &Editor::RemoveAndAdd);
    event.Raise();
    EXPECT_EQ(log, (std::vector<std::string>{"A", "D"}));
}

// Raise calls straight through and queues nothing, so B lands between the two entries of the relay
// that raised the inner event.
TEST_F(EventHandlerTest, ANestedRaiseRunsToItsEndInsideTheHandler) {
    Event<> inner;
    struct Relay {
        Event<>* inner;
        std::vector<std::string>* log;
        void Handle() {
            log->push_back("outer-before");
            inner->Raise();
            log->push_back("outer-after");
        }
    } relay{&inner, &log};
    inner.Subscribe(&b, &Listener::Handle);
    event.Subscribe(&relay, &Relay::Handle);
    event.Raise();
    EXPECT_EQ(log, (std::vector<std::string>{"outer-before", "B", "outer-after"}));
}

TEST_F(EventHandlerTest, AFailingHandlerEndsTheRaiseAndReachesTheCaller) {
    struct Failing {
        void Handle() { throw std::runtime_error("handler failed"); }
    } failing;
    event.Subscribe(&a, &Listener::Handle);
    event.Subscribe(&failing, &Failing::Handle);
    event.Subscribe(&c, &Listener::Handle);
    // The exception leaves Raise itself, so C, which stands after the failing handler, is not
    // reached.
    EXPECT_THROW(event.Raise(), std::runtime_error);
    EXPECT_EQ(log, std::vector<std::string>{"A"});
}

// Both subscriptions use the same method, so the object must take part in the comparison;
// otherwise removing A's could take B's away.
TEST_F(EventHandlerTest, HandlersOfDifferentObjectsOrMethodsAreNotEqual) {
    Event<const std::string&> scene;
    scene.Subscribe(&a, &Listener::HandleScene);
    scene.Subscribe(&b, &Listener::HandleScene);
    scene.Unsubscribe(&a, &Listener::HandleScene);
    scene.Raise("Scene1_Farm");
    EXPECT_EQ(log, std::vector<std::string>{"B:Scene1_Farm"});
}

// The hub's events outlive the test, so both listeners are unsubscribed by hand. The last weather
// raise comes after that and must add nothing, which leaves a single B in the log.
TEST_F(EventHandlerTest, TheHubRaisersReachTheirEvents) {
    EventHandler::AfterSceneLoadEvent.Subscribe(&a, &Listener::HandleScene);
    EventHandler::OnWeatherChanged.Subscribe(&b, &Listener::Handle);
    EventHandler::CallAfterSceneLoadEvent("Scene2_Town");
    EventHandler::CallWheatherChanged();
    EventHandler::AfterSceneLoadEvent.Unsubscribe(&a, &Listener::HandleScene);
    EventHandler::OnWeatherChanged.Unsubscribe(&b, &Listener::Handle);
    EventHandler::CallWheatherChanged();
    EXPECT_EQ(log, (std::vector<std::string>{"A:Scene2_Town", "B"}));
}

namespace {

struct ListeningComponent : engine::Component {
    std::vector<std::string>* log = nullptr;
    std::string id;
    void Handle() { log->push_back(id); }
};

class HubLivenessTest : public testsupport::EngineTest {
protected:
    Event<> event;
    std::vector<std::string> log;
    ListeningComponent* Make(const std::string& id) {
        auto* c = engine::GameObject::Create(id)->AddComponent<ListeningComponent>();
        c->log = &log;
        c->id = id;
        // Nothing here unsubscribes the component, so destroying it leaves its entry in the event,
        // the situation the tests below need.
        event.Subscribe(c, &ListeningComponent::Handle);
        return c;
    }
};

}  // namespace

// The plain listener is no engine object and must go on being called in its place between the
// components. Two raises give two full rounds but one error, so a dead entry is not reported
// again.
TEST_F(HubLivenessTest, ADestroyedSubscriberIsSkippedAndReportedOnceWhileTheOthersKeepTheirOrder) {
    Make("first");
    ListeningComponent* gone = Make("gone");
    Listener plain{&log, "plain"};
    event.Subscribe(&plain, &Listener::Handle);
    Make("last");
    // Takes effect at once, so the component is already gone when the first raise starts.
    engine::DestroyImmediate(&gone->gameObject());
    engine::LogCapture capture;
    event.Raise();
    event.Raise();
    EXPECT_EQ(log, (std::vector<std::string>{"first", "plain", "last", "first", "plain", "last"}));
    EXPECT_EQ(capture.Count(engine::LogLevel::Error), 1u);
    EXPECT_TRUE(capture.Contains(engine::LogLevel::Error, "destroyed without unsubscribing"));
}

// The destroyer subscribes first and kills the victim while the raise is running. The victim was
// alive when the raise began, so a check at the start would miss it: whether a subscriber lives
// has to be tested just before its call.
TEST_F(HubLivenessTest, ASubscriberDestroyedByAnEarlierOneDuringTheRaiseIsNotCalled) {
    struct Destroyer : engine::Component {
        engine::Ref<engine::GameObject> victim;
        void Handle() { engine::DestroyImmediate(victim.get()); }
    };
    auto* destroyer = engine::GameObject::Create("destroyer")->AddComponent<Destroyer>();
    event.Subscribe(destroyer, &Destroyer::Handle);
    ListeningComponent* victim = Make("victim");
    destroyer->victim = &victim->gameObject();
    engine::LogCapture capture;
    event.Raise();
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(capture.Count(engine::LogLevel::Error), 1u);
}
