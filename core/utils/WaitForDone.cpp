#include "core/utils/WaitForDone.h"

#include "platform/engine/Time.h"

namespace BrindleMark::Utils {
WaitForDone::WaitForDone(float timeout, Checked, std::function<bool()> predicate)
    : state_(std::make_shared<State>(State{std::move(predicate), timeout})) {}

bool WaitForDone::KeepWaiting(State& state) {
    state.m_timeout -= engine::Time::deltaTime();
    if (state.m_timeout <= 0) return false;
    return !(state.m_Predicate && state.m_Predicate());
}

bool WaitForDone::keepWaiting() const {
    return KeepWaiting(*state_);
}

bool WaitForDone::WaitForDoneProcess() const {
    state_->m_timeout -= engine::Time::deltaTime();
    return state_->m_timeout <= 0 || (state_->m_Predicate && state_->m_Predicate());
}

engine::ConditionAwaiter WaitForDone::AwaitState(std::shared_ptr<State> state) {
    return {{}, [state = std::move(state)] { return !KeepWaiting(*state); }};
}

engine::ConditionAwaiter WaitForDone::operator co_await() && {
    return AwaitState(std::move(state_));
}
engine::ConditionAwaiter WaitForDone::operator co_await() const& {
    return AwaitState(state_);
}

}  // namespace BrindleMark::Utils
