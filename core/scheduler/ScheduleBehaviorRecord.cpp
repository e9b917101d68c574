#include "core/scheduler/ScheduleBehaviorRecord.h"

#include "platform/engine/Object.h"

namespace BrindleMark::Scheduler {

ScheduleBehaviorRecord::ScheduleBehaviorRecord(int frequency_, int phase_, IScheduleBehaviour* behaviour_)
    : frequency(frequency_), phase(phase_), behaviour(behaviour_) {
    if (const auto* object = dynamic_cast<const engine::Object*>(behaviour)) alive_ = object->LivenessToken();
}

bool ScheduleBehaviorRecord::BehaviourExists() const {
    return behaviour && (!alive_ || *alive_);
}

void ScheduleBehaviorRecord::Run(float time) const {
    if (BehaviourExists()) behaviour->Run(time);
}

}  // namespace BrindleMark::Scheduler
