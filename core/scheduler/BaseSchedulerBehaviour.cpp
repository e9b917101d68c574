#include "core/scheduler/BaseSchedulerBehaviour.h"

#include "core/scheduler/MainSchedulerManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"

namespace BrindleMark::Scheduler {

void BaseSchedulerBehaviour::Start() {
    const auto [frequency, phase] = GetFrequencyAndPhase();
    ScheduleSubscribe(frequency, phase);
}

void BaseSchedulerBehaviour::OnDestroy() {
    SchedulerUnsubscribe();
}

IScheduler* BaseSchedulerBehaviour::scheduler() const {
    return schedulerAlive_ && *schedulerAlive_ ? scheduler_ : nullptr;
}

void BaseSchedulerBehaviour::ScheduleSubscribe(int frequency, int phase) {
    MainSchedulerManager* manager = MainSchedulerManager::Instance();
    if (!manager) {
        engine::Log::Error(gameObject().name() + ": no MainSchedulerManager to schedule with");
        return;
    }
    scheduler_ = manager;
    schedulerAlive_ = manager->LivenessToken();
    behaviorRecord_ = std::make_shared<ScheduleBehaviorRecord>(frequency, phase, this);
    manager->AddUpdatableBehavior(behaviorRecord_);
}

void BaseSchedulerBehaviour::SchedulerUnsubscribe() {
    if (IScheduler* s = scheduler()) s->RemoveUpdatableBehavior(behaviorRecord_);
}

}  // namespace BrindleMark::Scheduler
