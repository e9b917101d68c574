#include "core/quests/QuestManager.h"

namespace BrindleMark::Quest {

QuestStatus* QuestManager::GetQuestStatus(const Quest* quest) const {
    for (const std::unique_ptr<QuestStatus>& status : statuses)
        if (status->quest == quest) return status.get();
    return nullptr;
}

}  // namespace BrindleMark::Quest
