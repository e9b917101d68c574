#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"

namespace engine {
class GameObject;
class InvActionButton;
namespace ui {
class TextLabel;
}
}  // namespace engine

namespace BrindleMark::Quest {
class QuestStatus;
}

namespace BrindleMark::Quest::UI {

class QuestUIController;

// One quest of the diary's list. Submitting or selecting its button opens the quest's full view,
// so a gamepad walking the list shows each quest in turn; selecting also scrolls it into view.
// Content: {"type": "QuestItemUI", "title": "<label path>", "isFinished": "<path>",
//   "button": "<path>"}
class QuestItemUI : public engine::Component {
public:
    void Configure(const engine::ConfigNode& fields) override;
    void OnDestroy() override;

    void Init(QuestUIController* owner, QuestStatus* status);

    engine::Ref<engine::ui::TextLabel> title;
    engine::Ref<engine::GameObject> isFinished;
    engine::Ref<engine::InvActionButton> button;
    engine::Ref<QuestUIController> controller;
    // The book's status; the list is rebuilt before the book can drop one.
    QuestStatus* questStatus = nullptr;

private:
    void RemoveCallbacks();

    int submitListener_ = 0;
    int selectListener_ = 0;
};

}  // namespace BrindleMark::Quest::UI
