#include "platform/tween/Tweener.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <string>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Random.h"
#include "platform/engine/Time.h"
#include "platform/tween/TweenState.h"

namespace engine {
namespace {

// Frame times are sums of float-sized steps; 0.1 s ten times must count as 1 s.
constexpr double kSlack = 1e-6;

struct Registry {
    std::vector<std::shared_ptr<detail::TweenState>> tweens;
    // Expires when the engine drops the frame hook, which Engine::Reset does.
    std::weak_ptr<const int> hookAlive;
    unsigned epoch = 0;
    double lastScaled = 0;
    double lastReal = 0;
    bool stepping = false;
};

Registry& Tweens() {
    static Registry registry;
    return registry;
}

float LerpUnclamped(float a, float b, float t) {
    return a + (b - a) * t;
}
Vector3 LerpUnclamped(const Vector3& a, const Vector3& b, float t) {
    return a + (b - a) * t;
}
Color LerpUnclamped(const Color& a, const Color& b, float t) {
    return {LerpUnclamped(a.r, b.r, t), LerpUnclamped(a.g, b.g, t), LerpUnclamped(a.b, b.b, t),
            LerpUnclamped(a.a, b.a, t)};
}

template <class T>
std::shared_ptr<detail::TweenState> ValueTween(std::function<T()> getter, std::function<void(T)> setter, T endValue) {
    auto state = std::make_shared<detail::TweenState>();
    auto start = std::make_shared<T>();
    state->begin = [getter = std::move(getter), start] { *start = getter(); };
    state->apply = [setter = std::move(setter), start, endValue](float eased, bool atEnd) {
        setter(atEnd ? endValue : LerpUnclamped(*start, endValue, eased));
    };
    return state;
}

// A failing callback ends its tween with a logged error; the other tweens go on.
template <class F>
bool Guarded(const char* what, F&& f) {
    try {
        f();
        return true;
    } catch (const std::exception& e) {
        Log::Error(std::string("Tween ") + what + " failed: " + e.what());
    } catch (...) {
        Log::Error(std::string("Tween ") + what + " failed");
    }
    return false;
}

bool TargetGone(const detail::TweenState& t) {
    return t.hasTarget && !t.target;
}

}  // namespace

TweenHandle Tweener::Float(Object* target, std::function<float()> getter, std::function<void(float)> setter,
                           float endValue, float duration, TweenOptions options) {
    return Start(ValueTween<float>(std::move(getter), std::move(setter), endValue), target, duration,
                 std::move(options));
}

TweenHandle Tweener::Move(Transform& transform, const Vector3& endValue, float duration, TweenOptions options) {
    auto state = ValueTween<Vector3>([&transform] { return transform.position(); },
                                     [&transform](Vector3 v) { transform.SetPosition(v); }, endValue);
    return Start(std::move(state), &transform.gameObject(), duration, std::move(options));
}

TweenHandle Tweener::Scale(Transform& transform, const Vector3& endValue, float duration, TweenOptions options) {
    auto state = ValueTween<Vector3>([&transform] { return transform.localScale(); },
                                     [&transform](Vector3 v) { transform.SetLocalScale(v); }, endValue);
    return Start(std::move(state), &transform.gameObject(), duration, std::move(options));
}

TweenHandle Tweener::ShakePosition(Transform& transform, float duration, const Vector3& strength, int vibrato,
                                   float randomness, bool snapping, bool fadeOut, TweenOptions options) {
    struct Shake {
        Vector3 origin;
        int segment = -1;
        float angle = 0;
        Vector3 from, to;
    };
    auto shake = std::make_shared<Shake>();
    const int segments = std::max(1, static_cast<int>(std::lround(std::max(0.0f, duration) * std::max(1, vibrato))));
    auto state = std::make_shared<detail::TweenState>();
    state->begin = [&transform, shake] {
        shake->origin = transform.localPosition();
        shake->angle = Random::Range(0.0f, 360.0f);
    };
    state->apply = [&transform, shake, strength, segments, randomness, snapping, fadeOut](float t, bool atEnd) {
        if (atEnd) {
            transform.SetLocalPosition(shake->origin);
            return;
        }
        const float scaled = std::clamp(t, 0.0f, 1.0f) * static_cast<float>(segments);
        const int segment = std::min(segments - 1, static_cast<int>(scaled));
        while (shake->segment < segment) {
            ++shake->segment;
            shake->from = shake->to;
            shake->angle += 180.0f + Random::Range(-randomness, randomness);
            const float fade =
                fadeOut ? 1.0f - static_cast<float>(shake->segment + 1) / static_cast<float>(segments) : 1.0f;
            const float radians = shake->angle * Mathf::Deg2Rad;
            Vector3 offset{std::cos(radians) * strength.x, std::sin(radians) * strength.y,
                           std::sin(radians) * strength.z};
            offset = offset * fade;
            if (snapping) offset = {std::round(offset.x), std::round(offset.y), std::round(offset.z)};
            shake->to = offset;
        }
        const float within = scaled - static_cast<float>(segment);
        transform.SetLocalPosition(shake->origin + LerpUnclamped(shake->from, shake->to, within));
    };
    return Start(std::move(state), &transform.gameObject(), duration, std::move(options));
}

TweenHandle Tweener::AnchorPosY(Object& target, std::function<Vector2()> getter, std::function<void(Vector2)> setter,
                                float endValue, float duration, TweenOptions options) {
    auto y = [getter] { return getter().y; };
    auto setY = [getter, setter = std::move(setter)](float value) {
        Vector2 v = getter();
        v.y = value;
        setter(v);
    };
    return Float(&target, std::move(y), std::move(setY), endValue, duration, std::move(options));
}

TweenHandle Tweener::Colour(Object& target, std::function<Color()> getter, std::function<void(Color)> setter,
                            const Color& endValue, float duration, TweenOptions options) {
    return Start(ValueTween<Color>(std::move(getter), std::move(setter), endValue), &target, duration,
                 std::move(options));
}

TweenHandle Tweener::Start(std::shared_ptr<detail::TweenState> state, Object* target, float duration,
                           TweenOptions options) {
    EnsureHook();
    Registry& r = Tweens();
    state->target = target;
    state->hasTarget = target != nullptr;
    state->id = options.id.value_or(target ? target->GetInstanceID() : 0);
    state->duration = std::max(0.0f, duration);
    state->delay = std::max(0.0f, options.delay);
    state->ease = options.ease;
    state->realTime = options.realTime;
    state->onComplete = std::move(options.onComplete);
    state->epoch = r.epoch;
    r.tweens.push_back(state);
    return TweenHandle(state);
}

void Tweener::ForgetIfReset() {
    Registry& r = Tweens();
    if (!r.hookAlive.expired()) return;
    // The engine was reset: what the old tweens point at is gone.
    for (const auto& t : r.tweens) t->finished = true;
    r.tweens.clear();
}

void Tweener::EnsureHook() {
    ForgetIfReset();
    Registry& r = Tweens();
    if (!r.hookAlive.expired()) return;
    auto token = std::make_shared<const int>(0);
    r.hookAlive = token;
    ++r.epoch;
    r.lastScaled = Time::timeAsDouble();
    r.lastReal = Time::realtimeSinceStartupAsDouble();
    Engine::Get().AddFrameStartHook([token] { Step(); });
}

void Tweener::Step() {
    Registry& r = Tweens();
    const double scaled = Time::timeAsDouble();
    const double real = Time::realtimeSinceStartupAsDouble();
    const double scaledStep = std::max(0.0, scaled - r.lastScaled);
    const double realStep = std::max(0.0, real - r.lastReal);
    r.lastScaled = scaled;
    r.lastReal = real;
    r.stepping = true;
    // Tweens started by callbacks during this pass begin with the next frame.
    const size_t count = r.tweens.size();
    for (size_t i = 0; i < count && i < r.tweens.size(); ++i) {
        const std::shared_ptr<detail::TweenState> t = r.tweens[i];
        if (!t->finished) Advance(*t, t->realTime ? realStep : scaledStep);
    }
    r.stepping = false;
    DropFinished();
}

void Tweener::Advance(detail::TweenState& t, double step) {
    if (TargetGone(t)) {
        t.finished = true;
        return;
    }
    if (t.delayElapsed < t.delay) {
        t.delayElapsed += step;
        if (t.delayElapsed + kSlack < t.delay) return;
        step = std::max(0.0, t.delayElapsed - t.delay);
        t.delayElapsed = t.delay;
    }
    if (!t.started) {
        t.started = true;
        if (!Guarded("start", t.begin)) {
            t.finished = true;
            return;
        }
    }
    t.elapsed += step;
    const bool done = t.elapsed + kSlack >= t.duration;
    if (done) {
        Finish(t, true);
        return;
    }
    const float eased = EaseValue(t.ease, static_cast<float>(t.elapsed / t.duration));
    if (!Guarded("update", [&] { t.apply(eased, false); })) t.finished = true;
}

bool Tweener::Finish(detail::TweenState& t, bool complete) {
    if (t.finished) return false;
    t.finished = true;
    if (!complete || TargetGone(t)) return true;
    if (!t.started) {
        t.started = true;
        if (!Guarded("start", t.begin)) return true;
    }
    if (!Guarded("update", [&] { t.apply(1.0f, true); })) return true;
    if (t.onComplete) Guarded("completion callback", t.onComplete);
    return true;
}

void Tweener::DropFinished() {
    Registry& r = Tweens();
    if (r.stepping) return;
    std::erase_if(r.tweens, [](const auto& t) { return t->finished; });
}

bool Tweener::Kill(const TweenHandle& tween, bool complete) {
    ForgetIfReset();
    const std::shared_ptr<detail::TweenState> t = tween.state().lock();
    if (!t || t->finished) return false;
    Finish(*t, complete);
    DropFinished();
    return true;
}

int Tweener::KillAll(int id, bool complete) {
    ForgetIfReset();
    std::vector<std::shared_ptr<detail::TweenState>> matching;
    for (const auto& t : Tweens().tweens)
        if (!t->finished && t->id == id) matching.push_back(t);
    for (const auto& t : matching) Finish(*t, complete);
    DropFinished();
    return static_cast<int>(matching.size());
}

int Tweener::KillAll(const Object& target, bool complete) {
    ForgetIfReset();
    std::vector<std::shared_ptr<detail::TweenState>> matching;
    for (const auto& t : Tweens().tweens)
        if (!t->finished && t->target.get() == &target) matching.push_back(t);
    for (const auto& t : matching) Finish(*t, complete);
    DropFinished();
    return static_cast<int>(matching.size());
}

bool Tweener::IsActive(const TweenHandle& tween) {
    ForgetIfReset();
    const std::shared_ptr<detail::TweenState> t = tween.state().lock();
    return t && !t->finished && t->epoch == Tweens().epoch;
}

int Tweener::ActiveCount() {
    ForgetIfReset();
    const auto& tweens = Tweens().tweens;
    return static_cast<int>(std::count_if(tweens.begin(), tweens.end(), [](const auto& t) { return !t->finished; }));
}

}  // namespace engine
