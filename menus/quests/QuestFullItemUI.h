#pragma once

#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"

namespace engine {
class GameObject;
namespace ui {
class TextLabel;
}
}  // namespace engine

namespace BrindleMark::Quest {
class QuestStatus;
}

namespace BrindleMark::Quest::UI {

// The diary's full view of one quest: title, description, the objectives the player may see with
// their progress, and the rewards. The rows are made under their parents; the rewards parent
// (which holds the rewards' title) is hidden for a quest without rewards.
// Content: {"type": "QuestFullItemUI", "title", "description", "objectiveTitle", "rewardTitle"
//   (label paths), "objectivePrefab", "questRewardPrefab" (template names), "objectivesTransform",
//   "rewardsTransform" (paths)}
class QuestFullItemUI : public engine::Component {
public:
    void Configure(const engine::ConfigNode& fields) override;

    void Init(const QuestStatus& status);

    engine::Ref<engine::ui::TextLabel> title;
    engine::Ref<engine::ui::TextLabel> description;
    engine::Ref<engine::ui::TextLabel> objectiveTitle;
    engine::Ref<engine::ui::TextLabel> rewardTitle;
    std::string objectivePrefab;
    std::string questRewardPrefab;
    engine::Ref<engine::GameObject> objectivesTransform;
    engine::Ref<engine::GameObject> rewardsTransform;

private:
    // A row from the template under the parent, at scale 1; none (logged) when the template
    // lacks the row component.
    template <class Row>
    Row* MakeRow(const std::string& prefab, engine::GameObject* parent);
};

}  // namespace BrindleMark::Quest::UI
