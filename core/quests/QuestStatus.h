#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct QuestSaveStatus;

namespace BrindleMark::Quest {

class Quest;
class QuestManager;

// The book's run-time record of one quest the player holds. While unfinished it recounts on
// every objective's StatusChanged; a finished quest read from a save listens to nothing.
class QuestStatus {
public:
    // Starts the objectives (unless the record says finished), takes the record's counts and
    // revealed flags, and recounts once. A record shorter than the quest's objective list reads
    // the missing entries as 0 and hidden; surplus entries are ignored.
    QuestStatus(QuestManager* controller, Quest* quest, const QuestSaveStatus* record);
    ~QuestStatus();
    QuestStatus(const QuestStatus&) = delete;
    QuestStatus& operator=(const QuestStatus&) = delete;

    // Counts every objective, reveals the hidden ones whose predecessors are all met (one
    // new-objective line per pass) and tells the controller.
    void RecalculateObjectiveStatuses();

    // Stops hearing the objectives; OnObjectiveClose is the caller's.
    void DetachFromObjectives();
    // Detaches, then closes every objective in order.
    void Teardown();

    QuestManager* controller = nullptr;
    Quest* quest = nullptr;
    bool isFinished = false;
    // One per objective: the count of the last recalculation.
    std::vector<int32_t> objectiveStatuses;
    // One per objective: the revealed flags read from a save, used while the status is built.
    std::vector<bool> active;
    // The new-objective line of the current recalculation; empty when none.
    std::string message;

private:
    bool attached_ = false;
};

}  // namespace BrindleMark::Quest
