#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/Log.h"
#include "platform/ui/EventInterfaces.h"
#include "platform/ui/EventSystem.h"
#include "support/EngineFixture.h"

using namespace engine;
using namespace engine::ui;

namespace {

std::vector<std::string> journal;

class Recorder : public Component, public ISelectHandler, public IDeselectHandler {
public:
    void OnSelect(BaseEventData&) override {
        journal.push_back("select " + gameObject().name());
        if (reselect) EventSystem::current().SetSelectedGameObject(reselect);
    }
    void OnDeselect(BaseEventData&) override { journal.push_back("deselect " + gameObject().name()); }
    GameObject* reselect = nullptr;
};

class EventSystemTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        journal.clear();
        EventSystem::current().SetSelectedGameObject(nullptr);
        a = GameObject::Create("a");
        a->AddComponent<Recorder>();
        b = GameObject::Create("b");
        b->AddComponent<Recorder>();
    }
    GameObject* a = nullptr;
    GameObject* b = nullptr;
};

}  // namespace

TEST_F(EventSystemTest, ChangingTheSelectionDeselectsTheOldOneFirst) {
    EventSystem& events = EventSystem::current();
    events.SetSelectedGameObject(a);
    events.SetSelectedGameObject(a);
    events.SetSelectedGameObject(b);
    events.SetSelectedGameObject(nullptr);
    EXPECT_EQ(journal, (std::vector<std::string>{"select a", "deselect a", "select b", "deselect b"}));
    EXPECT_EQ(events.currentSelectedGameObject(), nullptr);
}

TEST_F(EventSystemTest, ADestroyedSelectionReadsAsNothingSelected) {
    EventSystem::current().SetSelectedGameObject(a);
    Destroy(a);
    Tick();
    EXPECT_EQ(EventSystem::current().currentSelectedGameObject(), nullptr);
    EventSystem::current().SetSelectedGameObject(b);
    EXPECT_EQ(journal.back(), "select b");
}

TEST_F(EventSystemTest, ASelectionChangedFromASelectHandlerIsRefusedWithAnError) {
    a->GetComponent<Recorder>()->reselect = b;
    LogCapture log;
    EventSystem::current().SetSelectedGameObject(a);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "while already selecting"));
    EXPECT_EQ(EventSystem::current().currentSelectedGameObject(), a);
    a->GetComponent<Recorder>()->reselect = nullptr;
    EventSystem::current().SetSelectedGameObject(b);
    EXPECT_EQ(EventSystem::current().currentSelectedGameObject(), b);
}
