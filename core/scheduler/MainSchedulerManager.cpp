#include "core/scheduler/MainSchedulerManager.h"

#include <algorithm>

#include "platform/engine/Content.h"
#include "platform/engine/Log.h"
#include "platform/engine/Time.h"

namespace BrindleMark::Scheduler {
namespace {

// Summed wide: authored values near the int limits must not overflow.
long long Period(const ScheduleBehaviorRecord& record) {
    return static_cast<long long>(record.frequency) + record.phase;
}

bool HasPositivePeriod(const ScheduleBehaviorRecord& record) {
    return Period(record) > 0;
}

}  // namespace

void MainSchedulerManager::Awake() {
    Singleton::Awake();
}

void MainSchedulerManager::AddUpdatableBehavior(const ScheduleRecordPtr& record) {
    if (!record) return;
    if (!HasPositivePeriod(*record))
        engine::Log::Error("Scheduler record with frequency " + std::to_string(record->frequency) + " and phase " +
                           std::to_string(record->phase) + " has no positive period; it will never run");
    allBehaviorsForUpdate.push_back(record);
}

void MainSchedulerManager::RemoveUpdatableBehavior(const ScheduleRecordPtr& record) {
    const auto it = std::find(allBehaviorsForUpdate.begin(), allBehaviorsForUpdate.end(), record);
    if (it != allBehaviorsForUpdate.end()) allBehaviorsForUpdate.erase(it);
}

void MainSchedulerManager::Update() {
    frame = engine::Time::frameCount();
    runTheseInUpdate.clear();
    for (const ScheduleRecordPtr& record : allBehaviorsForUpdate)
        if (HasPositivePeriod(*record) && frame % Period(*record) == 0) runTheseInUpdate.push_back(record);

    const size_t n = runTheseInUpdate.size();
    float budget = TIME_BUDGET_PER_UPDATE;
    for (size_t i = 0; i < n; ++i) {
        stopwatch = std::chrono::steady_clock::now();
        const auto elapsed = std::chrono::steady_clock::now() - stopwatch;
        // Whole milliseconds taken from a budget in seconds: nothing runs between the two
        // reads, so nothing is taken and the i-th due record gets 0.01 / (n - i).
        budget -= static_cast<float>(std::chrono::duration_cast<std::chrono::milliseconds>(elapsed).count());
        // A destroyed behaviour keeps its record but is not called.
        runTheseInUpdate[i]->Run(budget / static_cast<float>(n - i));
    }
}

HOLLOWMERE_REGISTER_COMPONENT(MainSchedulerManager)

}  // namespace BrindleMark::Scheduler
