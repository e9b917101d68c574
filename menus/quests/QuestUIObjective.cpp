/*
 * Fills one objective row. Configure binds three references, and Init writes the description, the
 * count and the flag through those that are set, skipping the rest.
 */
#include "menus/quests/QuestUIObjective.h"

#include <string>

#include "core/quests/QuestObjective.h"
#include "core/text/TextCatalogManager.h"
#include "platform/engine/ConfigNode.h"
#include "platform/engine/Content.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/TextLabel.h"

namespace BrindleMark::Quest::UI {

void QuestUIObjective::Configure(const engine::ConfigNode& fields) {
    fields.Reference("finishedFlag", finishedFlag);
    fields.Reference("description", description);
    fields.Reference("progress", progress);
}

void QuestUIObjective::Init(const QuestObjective& objective, int32_t progressCount) {
    if (description) description->SetText(TextCatalog::Manager::GetText(objective.description));
    if (progress) progress->SetText(std::to_string(progressCount) + "/" + std::to_string(objective.needCount));
    // Sets the flag either way, so calling Init again on the same row also clears an earlier mark:
    // 3 of 3 shows it, 2 of 3 hides it.
    if (finishedFlag) finishedFlag->SetActive(progressCount >= objective.needCount);
}

HOLLOWMERE_REGISTER_COMPONENT(QuestUIObjective)

}  // namespace BrindleMark::Quest::UI
