#pragma once

#include <memory>
#include <utility>

#include "core/scheduler/IScheduleBehaviour.h"
#include "core/scheduler/IScheduler.h"
#include "platform/engine/Component.h"

namespace BrindleMark::Scheduler {

// A component run by the scheduler: it registers its record before its first frame and
// removes it when destroyed.
class BaseSchedulerBehaviour : public engine::Component, public IScheduleBehaviour {
public:
    void Start() override;
    void OnDestroy() override;

    virtual std::pair<int, int> GetFrequencyAndPhase() = 0;

    // Removes the record from the scheduler it was registered with, if any.
    void SchedulerUnsubscribe();

    IScheduler* scheduler() const;
    const ScheduleRecordPtr& behaviorRecord() const { return behaviorRecord_; }

protected:
    // Registers a new record with the scheduler manager.
    void ScheduleSubscribe(int frequency, int phase);

    ScheduleRecordPtr behaviorRecord_;

private:
    IScheduler* scheduler_ = nullptr;
    std::shared_ptr<const bool> schedulerAlive_;
};

}  // namespace BrindleMark::Scheduler
