#include "core/quests/QuestObjective.h"

#include "platform/engine/ConfigNode.h"

namespace BrindleMark::Quest {

void QuestObjective::Read(const engine::ConfigNode& node) {
    addObjectiveAfterPreviousFinished = node.Bool("addObjectiveAfterPreviousFinished");
    description = node.String("description");
    needCount = node.Int("needCount");
    ReadFields(node);
}

}  // namespace BrindleMark::Quest
