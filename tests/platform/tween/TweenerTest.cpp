#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "platform/engine/Log.h"
#include "platform/tween/Tweener.h"
#include "support/EngineFixture.h"

using namespace engine;

namespace {

// Stands in for labels, images and sprite renderers.
class Tinted : public Component {
public:
    Color color() const { return colour; }
    void SetColor(const Color& c) { colour = c; }
    Color colour = Color::white();
};

// Stands in for an interface rectangle.
class Rectangle : public Component {
public:
    Vector2 anchoredPosition() const { return anchored; }
    void SetAnchoredPosition(Vector2 p) { anchored = p; }
    Vector2 anchored{7, 0};
};

class TweenerTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        holder = GameObject::Create("Holder");
    }
    void TearDown() override {
        Time::SetTimeScale(1);
        EngineTest::TearDown();
    }

    TweenHandle FloatTween(float& value, float end, float duration, TweenOptions options = {}) {
        return Tweener::Float(
            holder, [&value] { return value; }, [&value](float v) { value = v; }, end, duration, std::move(options));
    }

    GameObject* holder = nullptr;
};

}  // namespace

TEST_F(TweenerTest, FloatTweensEndExactlyOnTheirEndValue) {
    struct Case {
        float from, to, duration;
        double frame;
    };
    for (const Case& c : {Case{0.1f, 0.7f, 1.0f, 0.1}, Case{0, 1, 0.3f, 0.02}, Case{-3, 12.345f, 2.5f, 1.0 / 60},
                          Case{5, 5, 0.5f, 0.1}, Case{2, -1, 0, 0.02}}) {
        float value = c.from;
        bool completed = false;
        FloatTween(value, c.to, c.duration, TweenOptions().OnComplete([&] { completed = true; }));
        const int frames = static_cast<int>(c.duration / c.frame + 0.5);
        Tick(frames > 0 ? frames - 1 : 0, c.frame);
        if (frames > 0) {
            EXPECT_FALSE(completed) << c.duration;
        }
        Tick(1, c.frame);
        EXPECT_TRUE(completed) << c.duration;
        EXPECT_EQ(value, c.to) << c.duration;
    }
    EXPECT_EQ(Tweener::ActiveCount(), 0);
}

TEST_F(TweenerTest, LinearTweenPassesThroughTheMiddleAtHalfTime) {
    float value = 10;
    FloatTween(value, 20, 1);
    Tick(5, 0.1);
    EXPECT_NEAR(value, 15, 1e-4);
}

TEST_F(TweenerTest, TransformColourAndRectangleTweensReachTheirEnds) {
    holder->transform().SetPosition({1, 1, 0});
    auto* tinted = holder->AddComponent<Tinted>();
    auto* rect = holder->AddComponent<Rectangle>();
    Tweener::Move(holder->transform(), {4, -2, 1}, 0.5f);
    Tweener::Scale(holder->transform(), {2, 3, 1}, 0.5f);
    Tweener::Colour(*tinted, Color(1, 0, 0, 0), 0.5f);
    Tweener::AnchorPosY(*rect, 50, 0.5f);
    Tick(2, 0.125);
    EXPECT_NEAR(holder->transform().position().x, 2.5f, 1e-4);
    EXPECT_NEAR(tinted->colour.a, 0.5f, 1e-4);
    EXPECT_NEAR(rect->anchored.y, 25, 1e-4);
    rect->anchored.x = 9;
    Tick(2, 0.125);
    EXPECT_EQ(holder->transform().position(), Vector3(4, -2, 1));
    EXPECT_EQ(holder->transform().localScale(), Vector3(2, 3, 1));
    EXPECT_EQ(tinted->colour, Color(1, 0, 0, 0));
    EXPECT_EQ(rect->anchored.y, 50.0f);
    EXPECT_EQ(rect->anchored.x, 9.0f) << "the horizontal position is left alone";
}

TEST_F(TweenerTest, ScaledTweensStandStillAtTimeScaleZeroWhileRealTimeOnesGoOn) {
    float scaled = 0, real = 0;
    bool realDone = false;
    FloatTween(scaled, 1, 1);
    FloatTween(real, 1, 1, TweenOptions().SetRealTime().OnComplete([&] { realDone = true; }));
    Tick(2, 0.25);
    Time::SetTimeScale(0);
    Tick(10, 0.25);
    EXPECT_NEAR(scaled, 0.5f, 1e-4);
    EXPECT_TRUE(realDone);
    EXPECT_EQ(real, 1.0f);
    Time::SetTimeScale(0.5f);
    Tick(4, 0.25);
    EXPECT_EQ(scaled, 1.0f);
}

TEST_F(TweenerTest, KillStopsWithoutCompletionUnlessAskedToComplete) {
    float a = 0, b = 0;
    int completions = 0;
    const TweenHandle ta = FloatTween(a, 1, 1, TweenOptions().OnComplete([&] { ++completions; }));
    const TweenHandle tb = FloatTween(b, 1, 1, TweenOptions().OnComplete([&] { ++completions; }));
    Tick(2, 0.25);
    EXPECT_TRUE(Tweener::Kill(ta));
    EXPECT_TRUE(Tweener::Kill(tb, true));
    EXPECT_FALSE(Tweener::Kill(ta)) << "killing twice does nothing";
    EXPECT_FALSE(ta.IsActive());
    Tick(4, 0.25);
    EXPECT_NEAR(a, 0.5f, 1e-4);
    EXPECT_EQ(b, 1.0f);
    EXPECT_EQ(completions, 1);
}

TEST_F(TweenerTest, KillAllEndsEveryTweenOfATargetOrId) {
    GameObject* other = GameObject::Create("Other");
    float a = 0, b = 0, c = 0, d = 0;
    FloatTween(a, 1, 1);
    FloatTween(b, 1, 1);
    Tweener::Float(
        other, [&] { return c; }, [&](float v) { c = v; }, 1, 1);
    Tweener::Float(
        nullptr, [&] { return d; }, [&](float v) { d = v; }, 1, 1, TweenOptions().SetId(42));
    EXPECT_EQ(Tweener::KillAll(holder->GetInstanceID()), 2);
    EXPECT_EQ(Tweener::KillAll(42), 1);
    EXPECT_EQ(Tweener::KillAll(*holder), 0);
    Tick(5, 0.25);
    EXPECT_EQ(a + b + d, 0.0f);
    EXPECT_EQ(c, 1.0f);
}

TEST_F(TweenerTest, CompletionsRunInCreationOrderAfterTheEndValueAndChainedTweensStartNextFrame) {
    std::vector<std::string> calls;
    float a = 0, b = 0, chained = 0;
    FloatTween(a, 1, 0.5f, TweenOptions().OnComplete([&] {
        calls.push_back("a=" + std::to_string(a));
        FloatTween(chained, 1, 0.5f, TweenOptions().OnComplete([&] { calls.push_back("chained"); }));
    }));
    FloatTween(b, 2, 0.5f, TweenOptions().OnComplete([&] { calls.push_back("b=" + std::to_string(b)); }));
    Tick(2, 0.25);
    EXPECT_EQ(calls, (std::vector<std::string>{"a=1.000000", "b=2.000000"}));
    EXPECT_EQ(chained, 0.0f) << "a tween started by a callback is not stepped in the same pass";
    Tick(1, 0.25);
    EXPECT_NEAR(chained, 0.5f, 1e-4);
    Tick(1, 0.25);
    EXPECT_EQ(calls.back(), "chained");
    Tick(3, 0.25);
    EXPECT_EQ(calls.size(), 3u) << "each completion runs once";
}

TEST_F(TweenerTest, ATweenWhoseTargetWasDestroyedEndsSilently) {
    float value = 0;
    int sets = 0;
    bool completed = false;
    Tweener::Float(
        holder, [&] { return value; },
        [&](float v) {
            value = v;
            ++sets;
        },
        1, 1, TweenOptions().OnComplete([&] { completed = true; }));
    Destroy(holder);
    Tick(1, 0.25);  // still alive at this frame's start; gone at its end
    const int setsBefore = sets;
    Tick(8, 0.25);
    EXPECT_EQ(sets, setsBefore);
    EXPECT_FALSE(completed);
    EXPECT_EQ(Tweener::ActiveCount(), 0);
}

TEST_F(TweenerTest, ADelayedTweenReadsItsStartValueWhenTheDelayEnds) {
    float value = 0;
    FloatTween(value, 10, 1, TweenOptions().SetDelay(0.5f));
    Tick(1, 0.25);
    value = 4;
    Tick(1, 0.25);
    EXPECT_EQ(value, 4.0f);
    Tick(2, 0.25);
    EXPECT_NEAR(value, 7, 1e-4);
    Tick(2, 0.25);
    EXPECT_EQ(value, 10.0f);
}

TEST_F(TweenerTest, AFailingSetterEndsOnlyItsOwnTween) {
    float good = 0;
    Tweener::Float(
        holder, [] { return 0.0f; }, [](float) { throw std::runtime_error("broken"); }, 1, 1);
    FloatTween(good, 1, 1);
    LogCapture cap;
    Tick(4, 0.25);
    EXPECT_TRUE(cap.Contains(LogLevel::Error, "Tween update failed: broken"));
    EXPECT_EQ(cap.Count(LogLevel::Error), 1u);
    EXPECT_EQ(good, 1.0f);
}

TEST_F(TweenerTest, AnEngineResetForgetsOldTweensAndNewOnesStillRun) {
    float old = 0, fresh = 0;
    const TweenHandle oldTween = FloatTween(old, 1, 1);
    Engine::Reset();
    EXPECT_FALSE(oldTween.IsActive());
    EXPECT_EQ(Tweener::ActiveCount(), 0);
    holder = GameObject::Create("Holder");
    FloatTween(fresh, 1, 0.5f);
    Tick(2, 0.25);
    EXPECT_EQ(fresh, 1.0f);
    EXPECT_EQ(old, 0.0f);
}

TEST_F(TweenerTest, OutElasticOvershootsAndSettlesOnTheEnd) {
    EXPECT_EQ(EaseValue(Ease::OutElastic, 0), 0.0f);
    EXPECT_EQ(EaseValue(Ease::OutElastic, 1), 1.0f);
    float peak = 0;
    for (int i = 1; i < 100; ++i) peak = std::max(peak, EaseValue(Ease::OutElastic, i / 100.0f));
    EXPECT_GT(peak, 1.0f);
    float value = 0;
    FloatTween(value, 1, 1, TweenOptions().SetEase(Ease::OutElastic));
    Tick(1, 0.1);
    EXPECT_GT(value, 0.5f) << "elastic rushes out early";
    Tick(9, 0.1);
    EXPECT_EQ(value, 1.0f);
}

TEST_F(TweenerTest, APositionShakeStaysWithinItsStrengthFadesOutAndEndsWhereItBegan) {
    const Vector3 origin{2, 3, 0};
    holder->transform().SetLocalPosition(origin);
    bool completed = false;
    Tweener::ShakePosition(holder->transform(), 0.5f, {0, -0.2f, 0}, 10, 90, false, true,
                           TweenOptions().OnComplete([&] { completed = true; }));
    float early = 0, late = 0;
    bool moved = false;
    for (int frame = 0; frame < 25; ++frame) {
        Tick(1, 0.02);
        const Vector3 at = holder->transform().localPosition();
        EXPECT_FLOAT_EQ(at.x, origin.x) << "no strength on x, no shake on x";
        const float offset = std::fabs(at.y - origin.y);
        EXPECT_LE(offset, 0.2f + 1e-5f);
        moved = moved || offset > 1e-4f;
        if (frame < 8) early = std::max(early, offset);
        if (frame >= 18 && frame < 24) late = std::max(late, offset);
    }
    EXPECT_TRUE(moved);
    EXPECT_LT(late, early) << "the shake fades out";
    Tick(2, 0.02);
    EXPECT_TRUE(completed);
    EXPECT_EQ(holder->transform().localPosition(), origin);
}
