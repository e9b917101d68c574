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

bool WaitFor::await_ready() const noexcept { return !operation || operation->isDone(); }

bool Routine::await_suspend(Handle awaiting) {
    return Engine::Get().StartChildRoutine(Release(), awaiting);
}

bool RoutineHandle::IsRunning() const {
    auto s = state_.lock();
    return s && !s->finished;
}

void RoutineHandle::await_suspend(Routine::Handle awaiting) const {
    if (auto s = state_.lock()) Engine::Get().AddWaiter(*s, awaiting);
}

}  // namespace engine
