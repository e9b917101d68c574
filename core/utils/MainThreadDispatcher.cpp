#include "core/utils/MainThreadDispatcher.h"

#include <exception>
#include <memory>

#include "platform/engine/Content.h"

namespace BrindleMark::Utils {

void MainThreadDispatcher::Enqueue(RoutineFactory routine) {
    std::lock_guard guard(lock_);
    _executionQueue.push_back([this, routine = std::move(routine)] { StartRoutine(Owning(routine)); });
}

void MainThreadDispatcher::Enqueue(std::function<void()> action) {
    Enqueue(RoutineFactory([action = std::move(action)] { return ActionWrapper(action); }));
}

std::future<bool> MainThreadDispatcher::EnqueueAsync(std::function<void()> action) {
    auto promise = std::make_shared<std::promise<bool>>();
    std::future<bool> result = promise->get_future();
    Enqueue(std::function<void()>([promise, action = std::move(action)] {
        try {
            action();
            promise->set_value(true);
        } catch (...) {
            promise->set_exception(std::current_exception());
        }
    }));
    return result;
}

// A coroutine lambda reads its captures through the closure, so the closure must live as
// long as the routine does.
engine::Routine MainThreadDispatcher::Owning(RoutineFactory factory) {
    co_await factory();
}

engine::Routine MainThreadDispatcher::ActionWrapper(std::function<void()> action) {
    action();
    co_await engine::NextFrame{};
}

void MainThreadDispatcher::Update() {
    for (;;) {
        std::deque<std::function<void()>> taken;
        {
            std::lock_guard guard(lock_);
            taken.swap(_executionQueue);
        }
        if (taken.empty()) return;
        for (std::function<void()>& next : taken) next();
    }
}

HOLLOWMERE_REGISTER_COMPONENT(MainThreadDispatcher)

}  // namespace BrindleMark::Utils
