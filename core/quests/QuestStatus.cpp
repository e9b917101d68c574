#include "core/quests/QuestStatus.h"

#include "core/quests/Quest.h"
#include "core/quests/QuestManager.h"
#include "core/quests/QuestObjective.h"
#include "core/quests/QuestSaveStatus.h"
#include "core/text/TextCatalogManager.h"

namespace BrindleMark::Quest {

QuestStatus::QuestStatus(QuestManager* controller, Quest* quest, const QuestSaveStatus* record)
    : controller(controller), quest(quest) {
    const size_t n = quest->objectives.size();
    active.assign(n, false);
    objectiveStatuses.assign(n, 0);
    if (record && record->isFinished) {
        isFinished = true;
        for (size_t i = 0; i < n; ++i) {
            QuestObjective& objective = *quest->objectives[i];
            objectiveStatuses[i] = objective.needCount;
            objective.currentCount = objective.needCount;
            objective.active = false;
        }
        return;
    }
    for (const auto& objective : quest->objectives) objective->OnObjectiveStart();
    if (record) {
        for (size_t i = 0; i < n; ++i) {
            active[i] = i < record->active.size() && record->active[i];
            objectiveStatuses[i] = i < record->objectiveStatuses.size() ? record->objectiveStatuses[i] : 0;
            quest->objectives[i]->SetCurrentCount(objectiveStatuses[i]);
        }
    }
    for (size_t i = 0; i < n; ++i) quest->objectives[i]->active = active[i];
    RecalculateObjectiveStatuses();
    for (const auto& objective : quest->objectives)
        objective->StatusChanged.Subscribe(this, &QuestStatus::RecalculateObjectiveStatuses);
    attached_ = true;
}

QuestStatus::~QuestStatus() {
    DetachFromObjectives();
}

void QuestStatus::RecalculateObjectiveStatuses() {
    const auto& objectives = quest->objectives;
    const size_t n = objectives.size();
    for (size_t i = 0; i < n; ++i) objectiveStatuses[i] = objectives[i]->GetCurrentCount();
    if (n >= 2) {
        message.clear();
        for (size_t i = 1; i < n; ++i) {
            QuestObjective& objective = *objectives[i];
            if (!objective.addObjectiveAfterPreviousFinished || objective.active) continue;
            bool earlierMet = true;
            for (size_t j = 0; j < i && earlierMet; ++j) earlierMet = objectiveStatuses[j] >= objectives[j]->needCount;
            if (!earlierMet) continue;
            objective.active = true;
            if (message.empty())
                message = TextCatalog::Manager::GetText(WordIDs::Message_Quest_NewObjective) + " " +
                          TextCatalog::Manager::GetText(quest->title);
        }
    }
    if (!message.empty() && controller) controller->WriteMessage(message);
    if (controller) controller->RequestQuestStatusUpdate(*this);
}

void QuestStatus::DetachFromObjectives() {
    if (!attached_) return;
    attached_ = false;
    for (const auto& objective : quest->objectives)
        objective->StatusChanged.Unsubscribe(this, &QuestStatus::RecalculateObjectiveStatuses);
}

void QuestStatus::Teardown() {
    DetachFromObjectives();
    for (const auto& objective : quest->objectives) objective->OnObjectiveClose();
}

}  // namespace BrindleMark::Quest
