#pragma once

#include <functional>

#include "platform/engine/Object.h"
#include "platform/tween/Ease.h"

namespace engine::detail {

// One running tween, owned by the Tweener; handles watch it.
struct TweenState {
    Ref<Object> target;
    bool hasTarget = false;
    int id = 0;
    double duration = 0;
    double delay = 0;
    double delayElapsed = 0;
    double elapsed = 0;
    Ease ease = Ease::Linear;
    bool realTime = false;
    bool started = false;
    bool finished = false;
    unsigned epoch = 0;
    std::function<void()> begin;                         // reads the start value
    std::function<void(float eased, bool atEnd)> apply;  // sets the value for a progress
    std::function<void()> onComplete;
};

}  // namespace engine::detail
