#pragma once

#include <list>
#include <memory>

#include "core/quests/Quest.h"
#include "core/quests/QuestStatus.h"
#include "core/utils/Singleton.h"

namespace BrindleMark::Quest {

// The player's quest book: one status per quest given, in the order given or loaded.
class QuestManager : public Utils::Singleton<QuestManager> {
public:
    // The first status whose quest is that asset; none when the player does not hold it.
    QuestStatus* GetQuestStatus(const Quest* quest) const;

    const std::list<std::unique_ptr<QuestStatus>>& Statuses() const { return statuses; }

protected:
    std::list<std::unique_ptr<QuestStatus>> statuses;
};

}  // namespace BrindleMark::Quest
