#include "core/quests/Quest.h"

#include "core/quests/QuestObjective.h"

namespace BrindleMark::Quest {

void Quest::ResetInfo() {
    for (const std::shared_ptr<QuestObjective>& objective : objectives)
        objective->ResetInfo();
}

}  // namespace BrindleMark::Quest
