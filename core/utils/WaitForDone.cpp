#include "core/utils/WaitForDone.h"

#include "platform/engine/Time.h"

namespace BrindleMark::Utils {
WaitForDone::WaitForDone(float timeout, std::function<bool()> predicate)
    : state_(std::make_shared<State>(State{std::move(predicate), timeout})) {}

bool WaitForDone::keepWaiting() const {
    state_->m_timeout -= engine::Time::deltaTime();
    if (state_->m_timeout <= 0) return false;
    return !(state_->m_Predicate && state_->m_Predicate());
}

bool WaitForDone::WaitForDoneProcess() const {
    state_->m_timeout -= engine::Time::deltaTime();
    return state_->m_timeout <= 0 || (state_->m_Predicate && state_->m_Predicate());
}

void WaitForDone::await_suspend(engine::Routine::Handle handle) const {
    // The routine runner asks a condition wait once per frame, as keepWaiting expects.
    const WaitForDone self = *this;
    engine::WaitUntil([self] { return !self.keepWaiting(); }).await_suspend(handle);
}

}  // namespace BrindleMark::Utils
