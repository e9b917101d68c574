#pragma once

#include <functional>
#include <memory>

#include "platform/engine/Routine.h"

namespace BrindleMark::Utils {

// A routine wait that ends when the condition holds or the timeout (game seconds) runs out:
// `co_await WaitForDone(5, [&] { return ready; });`. Copies share one countdown.
class WaitForDone {
public:
    WaitForDone(float timeout, std::function<bool()> predicate);

    // Asked once per frame: takes the frame's game time off the timeout; true while neither the
    // time is up nor the condition holds.
    bool keepWaiting() const;
    bool Timeout() const { return state_->m_timeout <= 0; }
    // Takes the frame's game time off the timeout; true when the time is up or the condition holds.
    bool WaitForDoneProcess() const;
    float timeLeft() const { return state_->m_timeout; }

    bool await_ready() const noexcept { return false; }
    void await_suspend(engine::Routine::Handle handle) const;
    void await_resume() const noexcept {}

private:
    struct State {
        std::function<bool()> m_Predicate;
        float m_timeout;
    };
    std::shared_ptr<State> state_;
};

}  // namespace BrindleMark::Utils
