#include <gtest/gtest.h>

#include "ClockScene.h"
#include "platform/render/Light2D.h"
#include "world/light/DayNightCycle.h"
#include "world/weather/WeatherSettings.h"

using namespace engine;

namespace {

class DayNightCycleTest : public lighttest::ClockTest {
protected:
    void SetUp() override {
        ClockTest::SetUp();
        HoldClock();
        // The default pair ramps from black at midnight to white at the day's end, and its curve
        // from 0 to 1, so the light shows the fraction it was sampled at.
        ASSERT_TRUE(LoadScene("Sky", R"({"name": "Sun", "components": [{"type": "Light2D", "lightType": "Global"},
            {"type": "DayNightCycle",
             "defaultLightColor": {"colorKeys": [{"time": 0, "color": [0, 0, 0]}, {"time": 1, "color": [1, 1, 1]}]},
             "defaultIntencityCurve": {"tangents": "linear", "keys": [[0, 0], [1, 1]]},
             "rainDefaultLightColor": {"colorKeys": [{"time": 0, "color": [0, 0, 1]}]},
             "heavySnowDefaultLightColor": {"colorKeys": [{"time": 0, "color": [0, 1, 1]}]},
             "heavySnowDefaultIntencityCurve": {"keys": [[0, 0.3]]}}]})"));
        Tick();
        cycle = GameObject::Find("Sun")->GetComponent<DayNightCycle>();
        light = GameObject::Find("Sun")->GetComponent<Light2D>();
    }
    DayNightCycle* cycle = nullptr;
    Light2D* light = nullptr;
};

}  // namespace

TEST(DayNightFractionTest, TheTimeOfDayAsAFractionInSinglePrecision) {
    EXPECT_EQ(DayNightCycle::DayFraction(0, 0, 0), 0.0f);
    EXPECT_EQ(DayNightCycle::DayFraction(6, 0, 0), 0.25f);
    EXPECT_EQ(DayNightCycle::DayFraction(12, 0, 0), 0.5f);
    EXPECT_EQ(DayNightCycle::DayFraction(18, 30, 0), 66600.0f / 86400.0f);
    EXPECT_LT(DayNightCycle::DayFraction(23, 59, 59), 1.0f);
    EXPECT_GT(DayNightCycle::DayFraction(23, 59, 59), 0.9999f);
}

TEST_F(DayNightCycleTest, TheLightFollowsTheHourThroughTheGradientAndCurve) {
    struct Case {
        int h, m, s;
        float fraction;
    } cases[] = {{0, 0, 0, 0}, {6, 0, 0, 0.25f}, {12, 0, 0, 0.5f}, {18, 0, 0, 0.75f}, {21, 36, 0, 0.9f}};
    for (const Case& c : cases) {
        SetTime(c.h, c.m, c.s);
        Tick();
        SCOPED_TRACE(c.fraction);
        EXPECT_NEAR(light->color().r, c.fraction, 1e-5f);
        EXPECT_NEAR(light->color().b, c.fraction, 1e-5f);
        EXPECT_NEAR(light->intensity(), c.fraction, 1e-5f);
    }
}

TEST_F(DayNightCycleTest, EachWeatherHasItsPairAndAnInteriorItsOwn) {
    SetTime(12);
    cycle->SetLight(Weather::LightRain, nullptr);
    Tick();
    EXPECT_EQ(light->color(), Color(0, 0, 1));
    EXPECT_NEAR(light->intensity(), 0.5f, 1e-5f) << "an unset curve falls back to the default one";

    GameObject* tent = GameObject::Create("Tent");
    auto* inside = tent->AddComponent<WeatherSettings>();
    inside->useGlobalLightSettings = false;
    inside->lightGradient = Gradient({{Color(1, 0.5f, 0), 0}}, {});
    inside->lightIntensityCurve = AnimationCurve::Constant(0, 1, 0.7f);
    cycle->SetLight(Weather::HeavySnow, inside);
    Tick();
    EXPECT_EQ(light->color(), Color(1, 0.5f, 0));
    EXPECT_FLOAT_EQ(light->intensity(), 0.7f);
    EXPECT_EQ(cycle->currentWeatherSettings.get(), inside);

    inside->useGlobalLightSettings = true;
    cycle->SetLight(Weather::HeavySnow);
    Tick();
    EXPECT_EQ(light->color(), Color(0, 1, 1)) << "the remembered set-up now uses the global light";
    EXPECT_FLOAT_EQ(light->intensity(), 0.3f);

    cycle->SetLight(Weather::None, nullptr);
    Tick();
    EXPECT_NEAR(light->color().g, 0.5f, 1e-5f);
}
