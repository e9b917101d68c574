#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/utils/PointerUpAndDownSensor.h"
#include "platform/engine/Log.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/ExecuteEvents.h"
#include "support/EngineFixture.h"

using namespace BrindleMark::Utils;
using namespace engine;

namespace {

class Listener : public IPointerUpAndDownListener {
public:
    void OnPointerDown(PointerUpAndDownSensor&) override { calls.push_back("down"); }
    void OnPointerUp(PointerUpAndDownSensor&) override { calls.push_back("up"); }
    void OnSelect(PointerUpAndDownSensor&) override { calls.push_back("select"); }
    std::vector<std::string> calls;
};

class PointerUpAndDownSensorTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        key = GameObject::Create("Key");
        image = key->AddComponent<ui::Image>();
        sensor = key->AddComponent<PointerUpAndDownSensor>();
        sensor->Init(&listener);
    }
    GameObject* key = nullptr;
    ui::Image* image = nullptr;
    PointerUpAndDownSensor* sensor = nullptr;
    Listener listener;
};

}  // namespace

TEST_F(PointerUpAndDownSensorTest, EachPressEndsExactlyOnce) {
    struct Case {
        const char* what;
        std::vector<void (*)(GameObject*)> events;
        std::vector<std::string> calls;
    };
    const Case cases[] = {
        {"down, up", {&ui::PointerEvents::Down, &ui::PointerEvents::Up}, {"down", "up"}},
        {"down, exit, up",
         {&ui::PointerEvents::Down, &ui::PointerEvents::Exit, &ui::PointerEvents::Up},
         {"down", "up"}},
        {"up without down", {&ui::PointerEvents::Up, &ui::PointerEvents::Exit}, {}},
    };
    for (const Case& c : cases) {
        listener.calls.clear();
        for (auto send : c.events) send(key);
        EXPECT_EQ(listener.calls, c.calls) << c.what;
        EXPECT_FALSE(sensor->clicked()) << c.what;
    }
}

TEST_F(PointerUpAndDownSensorTest, SelectionTintsTheImageGreenAndDeselectionClearsIt) {
    ui::EventSystem::current().SetSelectedGameObject(key);
    EXPECT_EQ(image->color(), Color(0, 1, 0, 0.5f));
    EXPECT_EQ(listener.calls, std::vector<std::string>{"select"});
    ui::EventSystem::current().SetSelectedGameObject(nullptr);
    EXPECT_EQ(image->color(), Color(0, 0, 0, 0));
}

TEST_F(PointerUpAndDownSensorTest, ClicksAreNotTakenAndTheClickHandlerOnlyLogsTheName) {
    LogCapture log;
    ui::PointerEvents::Click(key);
    EXPECT_TRUE(log.Lines().empty());
    ui::PointerEventData data;
    sensor->OnPointerClick(data);
    EXPECT_TRUE(log.Contains(LogLevel::Info, "Key"));
    EXPECT_TRUE(listener.calls.empty());
}

TEST_F(PointerUpAndDownSensorTest, ADestroyedListenerIsNoLongerCalled) {
    class ComponentListener : public Component, public Listener {};
    auto* owned = GameObject::Create("listener")->AddComponent<ComponentListener>();
    sensor->Init(owned);
    DestroyImmediate(&owned->gameObject());
    ui::PointerEvents::Down(key);
    ui::PointerEvents::Up(key);
    EXPECT_FALSE(sensor->clicked());
}
