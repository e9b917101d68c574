#include <gtest/gtest.h>

#include "ClockScene.h"
#include "core/constants/Constants.h"
#include "core/events/EventHandler.h"
#include "platform/animation/Animator.h"
#include "platform/render/Light2D.h"
#include "platform/render/SpriteRenderer.h"
#include "world/light/LightWorksAtCertainPeriods.h"
#include "world/light/LightWorksAtCertainPeriodsWithAnimation.h"

using namespace engine;
using BrindleMark::Constants;

namespace {

class LightWorksAtCertainPeriodsTest : public lighttest::ClockTest {
protected:
    void SetUp() override {
        ClockTest::SetUp();
        Content::RegisterResource(
            "Sprites/Lamps",
            R"({"sprites": [{"name": "on", "rect": [0, 0, 16, 16]}, {"name": "off", "rect": [16, 0, 16, 16]}]})");
    }
    static TimeInfo At(int hour) {
        TimeInfo t;
        t.gameHour = hour;
        return t;
    }
};

}  // namespace

TEST_F(LightWorksAtCertainPeriodsTest, LampsAreLitFromTheirHourToMidnight) {
    struct Case {
        int startHour;
        int hour;
        bool lit;
    } cases[] = {
        {18, 0, false}, {18, 17, false}, {18, 18, true}, {18, 23, true},
        {0, 0, true},   {0, 13, true},   {24, 0, false}, {24, 23, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.startHour) + " at " + std::to_string(c.hour));
        GameObject* o = GameObject::Create("Lamp");
        o->SetActive(false);
        auto* light = o->AddComponent<Light2D>();
        auto* bulb = o->AddComponent<SpriteRenderer>();
        auto* lamp = o->AddComponent<LightWorksAtCertainPeriods>();
        lamp->hourStartLight = c.startHour;
        lamp->spriteLightBulb = bulb;
        lamp->enableLightBulb = Sprites::Find("Lamps/on");
        lamp->disabledLightBulb = Sprites::Find("Lamps/off");
        SetTime(c.hour);
        o->SetActive(true);
        EXPECT_EQ(light->enabled(), c.lit) << "checked when enabled";
        EXPECT_EQ(bulb->sprite()->name(), c.lit ? "on" : "off");
        lamp->CheckEnableLight(At((c.hour + 12) % 24));
        EventHandler::CallAdvanceGameHourEvent(At(c.hour));
        EXPECT_EQ(light->enabled(), c.lit) << "checked on the hour";
        DestroyImmediate(o);
    }
}

TEST_F(LightWorksAtCertainPeriodsTest, AnAnimatedLampToldWorkingOrStoppedOnEveryCheck) {
    SetTime(10);
    ASSERT_TRUE(LoadScene("Street", R"({"name": "StreetLamp", "components": [{"type": "Light2D"},
        {"type": "LightWorksAtCertainPeriodsWithAnimation", "hourStartLight": 19}],
        "children": [{"name": "Post", "components": [{"type": "Animator"}]}]})"));
    auto* light = GameObject::Find("StreetLamp")->GetComponent<Light2D>();
    auto* animator = GameObject::Find("StreetLamp/Post")->GetComponent<Animator>();
    EXPECT_FALSE(light->enabled());
    for (int hour : {18, 19, 23, 0, 0}) EventHandler::CallAdvanceGameHourEvent(At(hour));
    EXPECT_EQ(animator->triggerHistory(),
              (std::vector<int>{Constants::stopedWorking, Constants::stopedWorking, Constants::working,
                                Constants::working, Constants::stopedWorking, Constants::stopedWorking}));
    EXPECT_EQ(Animator::StringToHash("working"), Constants::working);
    EXPECT_FALSE(light->enabled());
}

TEST_F(LightWorksAtCertainPeriodsTest, ALampLeftDisabledStopsListening) {
    GameObject* o = GameObject::Create("Lamp");
    auto* light = o->AddComponent<Light2D>();
    auto* lamp = o->AddComponent<LightWorksAtCertainPeriods>();
    lamp->hourStartLight = 18;
    lamp->SetEnabled(false);
    light->SetEnabled(true);
    EventHandler::CallAdvanceGameHourEvent(At(3));
    EXPECT_TRUE(light->enabled());
}
