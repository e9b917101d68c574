#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"

namespace engine::ui {
class TextLabel;
}

namespace BrindleMark::Quest {
class QuestReward;
}

namespace BrindleMark::Quest::UI {

// One reward row of the diary's full view: the reward's name and amount.
// Content: {"type": "QuestUIReward", "rewardName": "<path>", "rewardCount": "<path>"}
class QuestUIReward : public engine::Component {
public:
    void Configure(const engine::ConfigNode& fields) override;

    void Init(QuestReward& reward);

    engine::Ref<engine::ui::TextLabel> rewardName;
    engine::Ref<engine::ui::TextLabel> rewardCount;
};

}  // namespace BrindleMark::Quest::UI
