#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace BrindleMark::Quest {

class Quest;
class QuestManager;

// The book's run-time record of one quest the player holds.
class QuestStatus {
public:
    QuestStatus(QuestManager* controller, Quest* quest) : controller(controller), quest(quest) {}
    QuestStatus(const QuestStatus&) = delete;
    QuestStatus& operator=(const QuestStatus&) = delete;

    QuestManager* controller = nullptr;
    Quest* quest = nullptr;
    bool isFinished = false;
    // One per objective: the count of the last recalculation.
    std::vector<int32_t> objectiveStatuses;
    // One per objective: the revealed flags read from a save, used while the status is built.
    std::vector<bool> active;
    // The new-objective line of the current recalculation; empty when none.
    std::string message;
};

}  // namespace BrindleMark::Quest
