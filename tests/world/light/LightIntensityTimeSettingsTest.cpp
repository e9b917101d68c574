#include <gtest/gtest.h>

#include "ClockScene.h"
#include "core/events/EventHandler.h"
#include "platform/render/Light2D.h"
#include "world/light/LightIntensityTimeSettings.h"

using namespace engine;

namespace {

class LightIntensityTimeSettingsTest : public lighttest::ClockTest {
protected:
    LightIntensityTimeSettings* Lamp(bool setIntensity) {
        GameObject* o = GameObject::Create("Lamp");
        o->SetActive(false);
        o->AddComponent<Light2D>();
        auto* timing = o->AddComponent<LightIntensityTimeSettings>();
        // 0 at midnight, 1 at noon and back: the hour is readable in the intensity.
        timing->lightCurve = AnimationCurve({{0, 0, 2, 2}, {0.5f, 1, 2, -2}, {1, 0, -2, -2}});
        timing->setLightIntesity = setIntensity;
        o->SetActive(true);
        return timing;
    }
};

}  // namespace

TEST_F(LightIntensityTimeSettingsTest, TheIntensityIsTheCurveAtTheWholeHour) {
    SetTime(6, 30);
    LightIntensityTimeSettings* lamp = Lamp(true);
    EXPECT_FLOAT_EQ(lamp->GetIntensityForTime(), 0.5f) << "06:30 samples 06:00";
    EXPECT_FLOAT_EQ(lamp->light2D->intensity(), 0.5f);

    TimeInfo moment = clock->TimeInfo();
    moment.gameHour = 6;
    moment.gameMinute = 59;
    EventHandler::CallAdvanceGameMinuteEvent(moment);
    EXPECT_FLOAT_EQ(lamp->GetIntensityForTime(), 0.5f);
    moment.gameHour = 12;
    EventHandler::CallAdvanceGameHourEvent(moment);
    EXPECT_FLOAT_EQ(lamp->GetIntensityForTime(), 1.0f);
    moment.gameHour = 18;
    EventHandler::CallAdvanceGameHourEvent(moment);
    EXPECT_FLOAT_EQ(lamp->light2D->intensity(), 0.5f);
}

TEST_F(LightIntensityTimeSettingsTest, WithoutSettingTheLightOnlyTheValueIsKeptAndDisabledItStopsListening) {
    SetTime(12);
    LightIntensityTimeSettings* lamp = Lamp(false);
    EXPECT_FLOAT_EQ(lamp->GetIntensityForTime(), 1.0f);
    EXPECT_FLOAT_EQ(lamp->light2D->intensity(), 1.0f) << "left at its own value";
    lamp->light2D->SetIntensity(0.2f);
    lamp->SetEnabled(false);
    TimeInfo moment = clock->TimeInfo();
    moment.gameHour = 0;
    EventHandler::CallAdvanceGameHourEvent(moment);
    EXPECT_FLOAT_EQ(lamp->GetIntensityForTime(), 1.0f);
}
