#include "platform/engine/Routine.h"

#include "platform/engine/AsyncOperation.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Time.h"

namespace engine {

void WaitBase::Set(Routine::Handle h, wait::Any w) {
    auto& p = h.promise();
    p.waitFor = std::move(w);
    p.waitSetFrame = Time::frameCount();
    if (p.state) p.state->setFixedStep = Time::fixedStepCount();
}

void WaitForSeconds::await_suspend(Routine::Handle h) const {
    Set(h, wait::ScaledSeconds{Time::timeAsDouble() + seconds});
}

void WaitForSecondsRealtime::await_suspend(Routine::Handle h) const {
    Set(h, wait::RealSeconds{Time::realtimeSinceStartupAsDouble() + seconds});
}

bool AsyncAwaiter::await_ready() noexcept {
    if (operation && !operation->isDone()) return false;
    operation.reset();
    return true;
}

bool Routine::await_suspend(Handle awaiting) {
    return Engine::Get().StartChildRoutine(Release(), awaiting);
}

bool RoutineHandle::IsRunning() const {
    auto s = state_.lock();
    return s && !s->finished;
}

bool RoutineHandle::Awaiter::await_ready() noexcept {
    auto s = state.lock();
    if (s && !s->finished) return false;
    state.reset();
    return true;
}

void RoutineHandle::Awaiter::await_suspend(Routine::Handle awaiting) {
    if (auto s = state.lock()) Engine::Get().AddWaiter(*s, awaiting);
    state.reset();
}

}  // namespace engine
