#pragma once

#include <functional>
#include <optional>
#include <utility>

#include "platform/tween/Ease.h"

namespace engine {

// How a tween runs; one set may be shared by several tweens.
// Built by chaining: TweenOptions().SetRealTime().OnComplete([] { ... }).
struct TweenOptions {
    Ease ease = Ease::Linear;
    // Counts real time, so the tween goes on while the game is paused.
    bool realTime = false;
    // Seconds, in the tween's own time, before it starts and reads its start value.
    float delay = 0;
    // Called once, after the end value was set; never for a killed tween or a destroyed target.
    std::function<void()> onComplete;
    // What KillAll(id) matches; the target's instance id unless given.
    std::optional<int> id;

    TweenOptions& SetEase(Ease value) {
        ease = value;
        return *this;
    }
    TweenOptions& SetRealTime(bool value = true) {
        realTime = value;
        return *this;
    }
    TweenOptions& SetDelay(float seconds) {
        delay = seconds;
        return *this;
    }
    TweenOptions& OnComplete(std::function<void()> callback) {
        onComplete = std::move(callback);
        return *this;
    }
    TweenOptions& SetId(int value) {
        id = value;
        return *this;
    }
};

}  // namespace engine
