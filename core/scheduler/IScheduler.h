#pragma once

#include "core/scheduler/ScheduleBehaviorRecord.h"

namespace BrindleMark::Scheduler {

class IScheduler {
public:
    virtual ~IScheduler() = default;
    virtual void AddUpdatableBehavior(const ScheduleRecordPtr& record) = 0;
    virtual void RemoveUpdatableBehavior(const ScheduleRecordPtr& record) = 0;
};

}  // namespace BrindleMark::Scheduler
