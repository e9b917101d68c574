#pragma once

#include <deque>
#include <functional>
#include <future>
#include <mutex>

#include "core/utils/Singleton.h"
#include "platform/engine/Routine.h"

namespace BrindleMark::Utils {

// The one hand-over from another thread to the main thread. Every queued action starts a
// routine in the next drain, in queue order. The drain takes the queue out under the lock and
// runs it outside, again until the queue is empty: an action that queues another sees it run in
// the same drain, and an action that waits on a thread that queues meanwhile does not deadlock.
class MainThreadDispatcher : public Singleton<MainThreadDispatcher> {
public:
    using RoutineFactory = std::function<engine::Routine()>;

    void Enqueue(RoutineFactory routine);
    void Enqueue(std::function<void()> action);
    std::future<bool> EnqueueAsync(std::function<void()> action);

    void Update() override;

private:
    static engine::Routine ActionWrapper(std::function<void()> action);
    static engine::Routine Owning(RoutineFactory factory);

    static inline std::mutex lock_;
    static inline std::deque<std::function<void()>> _executionQueue;
};

}  // namespace BrindleMark::Utils
