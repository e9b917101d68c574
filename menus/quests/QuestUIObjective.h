#pragma once

#include <cstdint>

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"

namespace engine {
class GameObject;
namespace ui {
class TextLabel;
}
}  // namespace engine

namespace BrindleMark::Quest {
class QuestObjective;
}

namespace BrindleMark::Quest::UI {

// One objective row of the diary's full view: what is asked and how far along it is.
// Content: {"type": "QuestUIObjective", "finishedFlag": "<path>", "description": "<path>",
//   "progress": "<path>"}
class QuestUIObjective : public engine::Component {
public:
    void Configure(const engine::ConfigNode& fields) override;

    // The progress reads "progress/need"; the flag shows once the progress reaches the need.
    void Init(const QuestObjective& objective, int32_t progress);

    engine::Ref<engine::GameObject> finishedFlag;
    engine::Ref<engine::ui::TextLabel> description;
    engine::Ref<engine::ui::TextLabel> progress;
};

}  // namespace BrindleMark::Quest::UI
