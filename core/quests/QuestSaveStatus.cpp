#include "core/quests/QuestSaveStatus.h"

#include "core/quests/Quest.h"
#include "core/quests/QuestObjective.h"
#include "core/quests/QuestStatus.h"

QuestSaveStatus::QuestSaveStatus(const BrindleMark::Quest::QuestStatus& status)
    : id(status.quest->id), isFinished(status.isFinished), objectiveStatuses(status.objectiveStatuses) {
    for (const auto& objective : status.quest->objectives) active.push_back(objective->active);
}
