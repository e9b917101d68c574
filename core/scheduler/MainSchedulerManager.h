#pragma once

#include <chrono>
#include <vector>

#include "core/scheduler/IScheduler.h"
#include "core/utils/Singleton.h"

namespace BrindleMark::Scheduler {

// Runs the registered records on the frames they are due, collecting the due records before
// any of them runs, so a run may add or remove records safely.
class MainSchedulerManager : public Utils::Singleton<MainSchedulerManager>, public IScheduler {
public:
    static constexpr float TIME_BUDGET_PER_UPDATE = 0.01f;

    void Awake() override;
    void Update() override;

    // Appends; a record added twice runs twice on its frames.
    void AddUpdatableBehavior(const ScheduleRecordPtr& record) override;
    // Removes the first occurrence, if any.
    void RemoveUpdatableBehavior(const ScheduleRecordPtr& record) override;

    const std::vector<ScheduleRecordPtr>& registeredRecords() const { return allBehaviorsForUpdate; }

private:
    std::vector<ScheduleRecordPtr> allBehaviorsForUpdate;
    std::vector<ScheduleRecordPtr> runTheseInUpdate;
    std::chrono::steady_clock::time_point stopwatch;
    int frame = 0;
};

}  // namespace BrindleMark::Scheduler
