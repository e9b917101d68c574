#include "core/quests/QuestWaitForStringKeyObjective.h"

#include "core/constants/Constants.h"
#include "core/events/EventHandler.h"
#include "core/quests/QuestKinds.h"
#include "platform/engine/ConfigNode.h"

namespace BrindleMark::Quest {

HOLLOWMERE_REGISTER_QUEST_OBJECTIVE(QuestWaitForStringKeyObjective)
HOLLOWMERE_REGISTER_QUEST_OBJECTIVE(QuestWaitForFinishKeyObjective)

void QuestWaitForStringKeyObjective::ReadFields(const engine::ConfigNode& node) {
    key = node.String("key");
}

void QuestWaitForStringKeyObjective::OnObjectiveStart() {
    if (listening_) return;
    EventHandler::OnQuestStringKey.Subscribe(this, &QuestWaitForStringKeyObjective::OnQuestStringKey);
    listening_ = true;
}

void QuestWaitForStringKeyObjective::OnObjectiveClose() {
    if (!listening_) return;
    EventHandler::OnQuestStringKey.Unsubscribe(this, &QuestWaitForStringKeyObjective::OnQuestStringKey);
    listening_ = false;
}

void QuestWaitForStringKeyObjective::OnQuestStringKey(Quest* keyQuest, const std::string& raisedKey) {
    if (keyQuest != quest || raisedKey != Key()) return;
    currentCount = 1;
    SignalStatusChanged();
}

std::string QuestWaitForFinishKeyObjective::Key() const {
    return std::string(Constants::QuestWaitForFinishKey);
}

}  // namespace BrindleMark::Quest
