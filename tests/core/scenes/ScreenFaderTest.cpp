#include <gtest/gtest.h>

#include <cmath>

#include "core/scenes/ScreenFader.h"
#include "platform/engine/Log.h"
#include "platform/engine/Time.h"
#include "support/EngineFixture.h"

using namespace engine;

namespace {

class ScreenFaderTest : public testsupport::EngineTest {
protected:
    ScreenFader* fader = nullptr;
    ui::CanvasGroup* group = nullptr;
    ui::Image* image = nullptr;

    void SetUp() override {
        EngineTest::SetUp();
        GameObject* o = GameObject::Create("Fader");
        group = o->AddComponent<ui::CanvasGroup>();
        image = o->AddComponent<ui::Image>();
        fader = o->AddComponent<ScreenFader>();
        Tick();  // a frame time to fade by
    }

    RoutineHandle StartFade(float to, bool realTime = false) {
        return fader->StartRoutine(realTime ? fader->FadeTimeIndependent(to) : fader->Fade(to));
    }

    // Game (or real) seconds from the start of the fade to its end.
    double TimeToFinish(const RoutineHandle& fade, bool realTime = false, int maxFrames = 500) {
        const double start = realTime ? Time::realtimeSinceStartupAsDouble() : Time::timeAsDouble();
        for (int i = 0; i < maxFrames && fade.IsRunning(); ++i) Tick();
        EXPECT_FALSE(fade.IsRunning());
        return (realTime ? Time::realtimeSinceStartupAsDouble() : Time::timeAsDouble()) - start;
    }
};

}  // namespace

TEST_F(ScreenFaderTest, CreationMakesTheOverlayClearAndItsImageTheConfiguredColour) {
    EXPECT_FLOAT_EQ(group->alpha(), 0);
    EXPECT_FALSE(group->blocksRaycasts());
    EXPECT_EQ(image->color().a, 1);
    EXPECT_EQ(image->color().r, 0);
}

TEST_F(ScreenFaderTest, EveryFadeLastsTheFadeDurationWhateverItsDistance) {
    struct Case {
        float from, to, duration;
    };
    const Case cases[] = {{0, 1, 0.5f}, {0.5f, 1, 0.5f}, {1, 0, 0.5f}, {0.9f, 0.1f, 1.0f}, {0, 1, 0.2f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.from) + " -> " + std::to_string(c.to));
        fader->SetFadeDuration(c.duration);
        fader->SetAlpha(c.from);
        bool blockedDuringFade = false;
        const RoutineHandle fade = StartFade(c.to);
        blockedDuringFade = group->blocksRaycasts();
        // Within one frame of the duration.
        EXPECT_NEAR(TimeToFinish(fade), c.duration, Time::fixedDeltaTime() + 1e-4);
        EXPECT_TRUE(blockedDuringFade);
        EXPECT_FALSE(group->blocksRaycasts());
        EXPECT_FLOAT_EQ(group->alpha(), c.to);
        EXPECT_FALSE(fader->InFade());
    }
}

TEST_F(ScreenFaderTest, TheScaledFadeStandsStillAtTimeScaleZeroAndTheRealTimeFadeDoesNot) {
    Time::SetTimeScale(0);
    Tick();
    const RoutineHandle scaled = StartFade(1);
    Tick(60);
    EXPECT_TRUE(scaled.IsRunning());
    EXPECT_FLOAT_EQ(group->alpha(), 0);
    fader->StopRoutine(scaled);
    fader->OnDisable();  // what stopping with the object does; the fader is free again

    const RoutineHandle real = StartFade(1, true);
    EXPECT_NEAR(TimeToFinish(real, true), 0.5, 0.02 + 1e-4);
    EXPECT_FLOAT_EQ(group->alpha(), 1);
    Time::SetTimeScale(1);
}

TEST_F(ScreenFaderTest, AFadeAskedForDuringAFadeWaitsAFrameAndChangesNothing) {
    const RoutineHandle first = StartFade(1);
    Tick(5);
    const float before = group->alpha();
    const RoutineHandle second = StartFade(0);
    EXPECT_TRUE(second.IsRunning());
    Tick();
    EXPECT_FALSE(second.IsRunning());
    EXPECT_GT(group->alpha(), before);  // still on its way to 1
    TimeToFinish(first);
    EXPECT_FLOAT_EQ(group->alpha(), 1);
}

TEST_F(ScreenFaderTest, TargetsOutsideTheAlphaRangeEndAtItsLimit) {
    const struct { float to, expected; } cases[] = {{3, 1}, {-2, 0}};
    for (const auto& c : cases) {
        fader->SetAlpha(0.5f);
        const RoutineHandle fade = StartFade(c.to);
        TimeToFinish(fade);
        EXPECT_FLOAT_EQ(group->alpha(), c.expected);
    }
    LogCapture log;
    const RoutineHandle nan = StartFade(std::nanf(""));
    EXPECT_FALSE(nan.IsRunning());
    EXPECT_TRUE(log.Contains(LogLevel::Error, "not a number"));
}

TEST_F(ScreenFaderTest, ANonPositiveDurationFadesAtOnceEvenWithTimeStopped) {
    Time::SetTimeScale(0);
    for (float duration : {0.0f, -1.0f, NAN}) {
        fader->SetFadeDuration(duration);
        fader->SetAlpha(0);
        const RoutineHandle fade = StartFade(1);
        EXPECT_FALSE(fade.IsRunning());
        EXPECT_FLOAT_EQ(group->alpha(), 1);
    }
    Time::SetTimeScale(1);
}
