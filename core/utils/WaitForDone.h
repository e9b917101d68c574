#pragma once

#include <functional>
#include <memory>
#include <type_traits>

#include "platform/engine/Routine.h"

namespace BrindleMark::Utils {

// A routine wait that ends when the condition holds or the timeout (game seconds) runs out:
// `co_await WaitForDone(5, [&] { return ready; });`. Copies share one countdown.
class WaitForDone {
public:
    template <class F>
    requires std::is_invocable_r_v<bool, F&> WaitForDone(float timeout, F&& predicate)
        : WaitForDone(timeout, Checked{}, std::function<bool()>(std::forward<F>(predicate))) {
        engine::detail::RefuseOwningTemporary<F>();
    }

    // Asked once per frame: takes the frame's game time off the timeout; true while neither the
    // time is up nor the condition holds.
    bool keepWaiting() const;
    bool Timeout() const { return state_->m_timeout <= 0; }
    // Takes the frame's game time off the timeout; true when the time is up or the condition holds.
    bool WaitForDoneProcess() const;
    float timeLeft() const { return state_->m_timeout; }

    // The routine runner asks a condition wait once per frame, as keepWaiting expects. A
    // temporary hands its countdown over (see engine::ConditionAwaiter).
    engine::ConditionAwaiter operator co_await() &&;
    engine::ConditionAwaiter operator co_await() const&;

private:
    struct State {
        std::function<bool()> m_Predicate;
        float m_timeout;
    };
    struct Checked {};
    WaitForDone(float timeout, Checked, std::function<bool()> predicate);
    static engine::ConditionAwaiter AwaitState(std::shared_ptr<State> state);
    static bool KeepWaiting(State& state);
    std::shared_ptr<State> state_;
};

}  // namespace BrindleMark::Utils
