#pragma once

#include <memory>

#include "core/scheduler/IScheduleBehaviour.h"

namespace BrindleMark::Scheduler {

// One registration with the scheduler: the behaviour runs on every frame whose frame count is
// a multiple of frequency + phase. Records are compared by identity.
class ScheduleBehaviorRecord {
public:
    ScheduleBehaviorRecord(int frequency, int phase, IScheduleBehaviour* behaviour);

    const int frequency;
    const int phase;
    IScheduleBehaviour* const behaviour;

    // False once a behaviour that is an engine object was destroyed.
    bool BehaviourExists() const;
    void Run(float time) const;

private:
    std::shared_ptr<const bool> alive_;
};

using ScheduleRecordPtr = std::shared_ptr<ScheduleBehaviorRecord>;

}  // namespace BrindleMark::Scheduler
