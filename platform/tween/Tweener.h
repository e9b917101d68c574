#pragma once

#include <concepts>
#include <functional>
#include <memory>

#include "platform/engine/Math.h"
#include "platform/engine/Object.h"
#include "platform/engine/Transform.h"
#include "platform/tween/TweenHandle.h"
#include "platform/tween/TweenOptions.h"

namespace engine {

namespace detail {
struct TweenState;
}

// Moves values towards an end value over a duration, stepped once per frame at the frame's
// start. A tween reads its start value when it starts (after its delay), sets the end value
// exactly when it ends, and ends silently once its target is destroyed.
class Tweener {
public:
    // A target of none never counts as destroyed; the callbacks must then stay valid.
    static TweenHandle Float(Object* target, std::function<float()> getter, std::function<void(float)> setter,
                             float endValue, float duration, TweenOptions options = {});
    // World position.
    static TweenHandle Move(Transform& transform, const Vector3& endValue, float duration, TweenOptions options = {});
    static TweenHandle Scale(Transform& transform, const Vector3& endValue, float duration, TweenOptions options = {});
    // Shakes the local position around where it stood when the tween began and puts it back there
    // at the end: vibrato changes of direction per second, each turned from the opposite of the
    // last by up to randomness degrees, offsets up to strength on each axis (whole units with
    // snapping), shrinking towards the end with fadeOut.
    static TweenHandle ShakePosition(Transform& transform, float duration, const Vector3& strength, int vibrato = 10,
                                     float randomness = 90, bool snapping = false, bool fadeOut = true,
                                     TweenOptions options = {});
    // The vertical anchored position of an interface rectangle; x is left to others.
    static TweenHandle AnchorPosY(Object& target, std::function<Vector2()> getter, std::function<void(Vector2)> setter,
                                  float endValue, float duration, TweenOptions options = {});
    static TweenHandle Colour(Object& target, std::function<Color()> getter, std::function<void(Color)> setter,
                              const Color& endValue, float duration, TweenOptions options = {});

    template <class Rect>
    requires std::derived_from<Rect, Object> && requires(Rect& r) {
        { r.anchoredPosition() } -> std::convertible_to<Vector2>;
        r.SetAnchoredPosition(Vector2{});
    }
    static TweenHandle AnchorPosY(Rect& rect, float endValue, float duration, TweenOptions options = {}) {
        return AnchorPosY(
            rect, [&rect] { return Vector2(rect.anchoredPosition()); },
            [&rect](Vector2 v) { rect.SetAnchoredPosition(v); }, endValue, duration, std::move(options));
    }

    // Labels, images, sprite renderers: anything with color() and SetColor().
    template <class Tinted>
    requires std::derived_from<Tinted, Object> && requires(Tinted& t) {
        { t.color() } -> std::convertible_to<Color>;
        t.SetColor(Color{});
    }
    static TweenHandle Colour(Tinted& tinted, const Color& endValue, float duration, TweenOptions options = {}) {
        return Colour(
            tinted, [&tinted] { return Color(tinted.color()); }, [&tinted](Color c) { tinted.SetColor(c); }, endValue,
            duration, std::move(options));
    }

    // Stops the tween; with complete, it first takes its end value and calls its completion.
    static bool Kill(const TweenHandle& tween, bool complete = false);
    // Every active tween with that id (by default its target's instance id); returns how many.
    static int KillAll(int id, bool complete = false);
    static int KillAll(const Object& target, bool complete = false);

    static bool IsActive(const TweenHandle& tween);
    static int ActiveCount();

private:
    static TweenHandle Start(std::shared_ptr<detail::TweenState> state, Object* target, float duration,
                             TweenOptions options);
    static void EnsureHook();
    static void ForgetIfReset();
    static void Step();
    static void Advance(detail::TweenState& tween, double step);
    static bool Finish(detail::TweenState& tween, bool complete);
    static void DropFinished();
};

}  // namespace engine
