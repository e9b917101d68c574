/*
 * Fills the full view of one quest from its status: the label texts, then the objective rows, then
 * the reward rows, and last a layout pass over the result. Configure has to supply the template
 * names and parents first. Init adds rows without removing earlier ones, so each view is filled
 * once.
 */
#include "menus/quests/QuestFullItemUI.h"

#include "core/quests/Quest.h"
#include "core/quests/QuestObjective.h"
#include "core/quests/QuestReward.h"
#include "core/quests/QuestStatus.h"
#include "core/text/TextCatalogManager.h"
#include "menus/quests/QuestUIObjective.h"
#include "menus/quests/QuestUIReward.h"
#include "platform/engine/ConfigNode.h"
#include "platform/engine/Content.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/ObjectBuilder.h"
#include "platform/ui/TextLabel.h"
#include "platform/ui/VerticalLayoutGroup.h"

namespace BrindleMark::Quest::UI {

void QuestFullItemUI::Configure(const engine::ConfigNode& fields) {
    fields.Reference("title", title);
    fields.Reference("description", description);
    fields.Reference("objectiveTitle", objectiveTitle);
    fields.Reference("rewardTitle", rewardTitle);
    objectivePrefab = fields.String("objectivePrefab");
    questRewardPrefab = fields.String("questRewardPrefab");
    fields.Reference("objectivesTransform", objectivesTransform);
    fields.Reference("rewardsTransform", rewardsTransform);
}

// Callers test the result, so a broken template costs its own rows while the rest of the view is
// still filled.
template <class Row>
Row* QuestFullItemUI::MakeRow(const std::string& prefab, engine::GameObject* parent) {
    engine::GameObject* object = engine::Instantiate(prefab, {}, parent);
    Row* row = object ? object->GetComponent<Row>() : nullptr;
    // Covers both failures, no object at all and an object without the component; the second is
    // destroyed so that no blank row stays behind.
    if (!row) {
        engine::Log::Error("QuestFullItemUI: the row template \"" + prefab + "\" lacks its row component");
        if (object) engine::Destroy(object);
        return nullptr;
    }
    object->transform().SetLocalScale({1, 1, 1});
    return row;
}

void QuestFullItemUI::Init(const QuestStatus& status) {
    const Quest* quest = status.quest;
    // A status without a quest leaves the view as it was.
    if (!quest) return;
    auto set = [](const engine::Ref<engine::ui::TextLabel>& label, const std::string& text) {
        if (label) label->SetText(text);
    };
    set(objectiveTitle, TextCatalog::Manager::GetText(WordIDs::QuestEntry_Objectives));
    set(rewardTitle, TextCatalog::Manager::GetText(WordIDs::QuestEntry_Rewards));
    set(title, TextCatalog::Manager::GetText(quest->title));
    set(description, TextCatalog::Manager::GetText(quest->description));

    for (size_t i = 0; i < quest->objectives.size(); ++i) {
        const QuestObjective& objective = *quest->objectives[i];
        // A finished quest shows every objective at its full count, whatever was stored. With
        // needCount 5 and a stored 3, the row gets 5 when the quest is finished and 3 while it
        // runs.
        int32_t progress = objective.needCount;
        if (!status.isFinished) {
            // An objective that waits for the one before it stays out of the view until it becomes
            // active.
            if (objective.addObjectiveAfterPreviousFinished && !objective.active) continue;
            // Counts are matched by index, and i also advances past skipped objectives, so the two
            // lists stay in step. An objective with no stored count starts at 0.
            progress = i < status.objectiveStatuses.size() ? status.objectiveStatuses[i] : 0;
        }
        if (auto* row = MakeRow<QuestUIObjective>(objectivePrefab, objectivesTransform.get()))
            row->Init(objective, progress);
    }
    for (const std::shared_ptr<QuestReward>& reward : quest->rewards)
        if (auto* row = MakeRow<QuestUIReward>(questRewardPrefab, rewardsTransform.get())) row->Init(*reward);
    // Decided by the quest's rewards and not by the rows made, so the title stays visible even if
    // the row template fails.
    if (rewardsTransform) rewardsTransform->SetActive(!quest->rewards.empty());
    // Inner lists first: the view stacks them at their new heights.
    for (engine::GameObject* part : {objectivesTransform.get(), rewardsTransform.get(), &gameObject()})
        if (auto* layout = part ? part->GetComponent<engine::ui::VerticalLayoutGroup>() : nullptr)
            layout->ArrangeChildren();
}

HOLLOWMERE_REGISTER_COMPONENT(QuestFullItemUI)

}  // namespace BrindleMark::Quest::UI
