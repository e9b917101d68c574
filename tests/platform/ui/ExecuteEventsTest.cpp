#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/ui/EventInterfaces.h"
#include "platform/ui/ExecuteEvents.h"
#include "support/EngineFixture.h"

using namespace engine;
using namespace engine::ui;

namespace {

class PointerRecorder : public Component,
                        public IPointerDownHandler,
                        public IPointerUpHandler,
                        public IPointerEnterHandler,
                        public IPointerExitHandler,
                        public IPointerClickHandler {
public:
    void OnPointerDown(PointerEventData&) override { events.push_back("down"); }
    void OnPointerUp(PointerEventData&) override { events.push_back("up"); }
    void OnPointerEnter(PointerEventData&) override { events.push_back("enter"); }
    void OnPointerExit(PointerEventData&) override { events.push_back("exit"); }
    void OnPointerClick(PointerEventData&) override {
        events.push_back("click");
        if (destroyOnClick) DestroyImmediate(&gameObject());
    }
    std::vector<std::string> events;
    bool destroyOnClick = false;
};

class ExecuteEventsTest : public testsupport::EngineTest {};

}  // namespace

TEST_F(ExecuteEventsTest, APressSendsEnterDownUpClickExitInOrder) {
    auto* r = GameObject::Create("key")->AddComponent<PointerRecorder>();
    PointerEvents::Press(&r->gameObject());
    EXPECT_EQ(r->events, (std::vector<std::string>{"enter", "down", "up", "click", "exit"}));
}

TEST_F(ExecuteEventsTest, DisabledInactiveAndDestroyedTargetsGetNothing) {
    GameObject* o = GameObject::Create("key");
    auto* r = o->AddComponent<PointerRecorder>();
    r->SetEnabled(false);
    PointerEvents::Down(o);
    r->SetEnabled(true);
    o->SetActive(false);
    PointerEvents::Down(o);
    EXPECT_TRUE(r->events.empty());
    PointerEvents::Down(nullptr);
}

TEST_F(ExecuteEventsTest, AHandlerThatDestroysItsObjectEndsThePressQuietly) {
    auto* r = GameObject::Create("key")->AddComponent<PointerRecorder>();
    r->destroyOnClick = true;
    Ref<GameObject> key(&r->gameObject());
    PointerEvents::Press(key.get());
    EXPECT_FALSE(key);
}

TEST_F(ExecuteEventsTest, EveryHandlingComponentOfTheObjectIsCalled) {
    GameObject* o = GameObject::Create("key");
    auto* first = o->AddComponent<PointerRecorder>();
    auto* second = o->AddComponent<PointerRecorder>();
    PointerEventData data;
    EXPECT_EQ(ExecuteEvents::Execute(o, data, &IPointerDownHandler::OnPointerDown), 2);
    EXPECT_EQ(first->events.size(), 1u);
    EXPECT_EQ(second->events.size(), 1u);
    EXPECT_FALSE(ExecuteEvents::CanHandle<ISubmitHandler>(o));
}
