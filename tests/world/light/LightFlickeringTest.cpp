#include <gtest/gtest.h>

#include "ClockScene.h"
#include "core/scheduler/MainSchedulerManager.h"
#include "platform/engine/Random.h"
#include "platform/render/Light2D.h"
#include "world/light/LightFlickering.h"
#include "world/light/LightIntensityTimeSettings.h"

using namespace engine;

namespace {

class LightFlickeringTest : public lighttest::ClockTest {
protected:
    // A light of radius 3 and colour (0.5, 0.4, 0.3) timed at intensity 0.8, flickering.
    LightFlickering* Flicker(float intensitySpeed, float variation) {
        HoldClock();
        SetTime(12);
        GameObject* o = GameObject::Create("Torch");
        o->SetActive(false);
        light = o->AddComponent<Light2D>();
        light->SetPointLightOuterRadius(3);
        light->SetColor({0.5f, 0.4f, 0.3f});
        auto* timing = o->AddComponent<LightIntensityTimeSettings>();
        timing->lightCurve = AnimationCurve::Constant(0, 1, 0.8f);
        auto* flicker = o->AddComponent<LightFlickering>();
        flicker->intensityVariation = variation;
        flicker->intensitySpeedOfChanging = intensitySpeed;
        flicker->outerRadiusVariation = variation;
        flicker->outerRadiusSpeedOfChanging = 50;
        flicker->colorVariationR = flicker->colorVariationG = flicker->colorVariationB = 0.1f;
        flicker->colorSpeedOfChanging = 50;
        o->SetActive(true);
        return flicker;
    }
    Light2D* light = nullptr;
};

}  // namespace

TEST_F(LightFlickeringTest, AtSpeedZeroTheIntensityStaysExactlyAtTheTimedValue) {
    Flicker(0, 0.5f);
    Tick(40);
    EXPECT_EQ(light->intensity(), 0.8f);
}

TEST_F(LightFlickeringTest, ItJittersAroundTheBaseValuesEveryTenthFrameAndNeverDrifts) {
    Random::InitState(3);
    LightFlickering* flicker = Flicker(50, 0.2f);
    EXPECT_EQ(flicker->GetFrequencyAndPhase(), std::make_pair(3, 7));
    EXPECT_FALSE(flicker->schedulerActive) << "it joins the scheduler before its first frame";
    Tick();
    EXPECT_TRUE(flicker->schedulerActive);
    int changes = 0;
    float last = light->intensity();
    for (int frame = 0; frame < 400; ++frame) {
        Tick();
        const bool due = Time::frameCount() % 10 == 0;
        if (light->intensity() != last) {
            ++changes;
            EXPECT_TRUE(due) << "changed on frame " << Time::frameCount();
        }
        last = light->intensity();
        EXPECT_GE(light->intensity(), 0.6f - 1e-6f);
        EXPECT_LE(light->intensity(), 1.0f + 1e-6f);
        EXPECT_GE(light->pointLightOuterRadius(), 2.8f - 1e-5f);
        EXPECT_LE(light->pointLightOuterRadius(), 3.2f + 1e-5f);
        EXPECT_NEAR(light->color().r, 0.5f, 0.1f + 1e-6f);
        EXPECT_NEAR(light->color().b, 0.3f, 0.1f + 1e-6f);
        EXPECT_EQ(light->color().a, 1);
    }
    EXPECT_GT(changes, 30);
}

TEST_F(LightFlickeringTest, DisablingLeavesTheSchedulerAndEnablingJoinsItOnce) {
    LightFlickering* flicker = Flicker(50, 0.2f);
    Tick();
    flicker->SetEnabled(false);
    EXPECT_FALSE(flicker->schedulerActive);
    light->SetIntensity(0.1f);
    Tick(30);
    EXPECT_EQ(light->intensity(), 0.1f);
    flicker->SetEnabled(true);
    flicker->SetEnabled(true);
    const auto* scheduler = BrindleMark::Scheduler::MainSchedulerManager::Instance();
    ASSERT_TRUE(scheduler);
    EXPECT_EQ(scheduler->registeredRecords().size(), 1u);
}
