/*
 * Shows one quest's title and finished mark, and turns the submit and select events of its button
 * into calls on the controller. The callbacks capture this object, so they are removed in
 * OnDestroy, and also at the start of Init so that an entry can be filled again.
 */
#include "menus/quests/QuestItemUI.h"

#include "core/quests/Quest.h"
#include "core/quests/QuestStatus.h"
#include "core/text/TextCatalogManager.h"
#include "menus/quests/QuestUIController.h"
#include "platform/engine/ConfigNode.h"
#include "platform/engine/Content.h"
#include "platform/engine/GameObject.h"
#include "platform/inventory/InvActionButton.h"
#include "platform/ui/TextLabel.h"

namespace BrindleMark::Quest::UI {

void QuestItemUI::Configure(const engine::ConfigNode& fields) {
    fields.Reference("title", title);
    fields.Reference("isFinished", isFinished);
    fields.Reference("button", button);
}

void QuestItemUI::Init(QuestUIController* owner, QuestStatus* status) {
    // Has to come before the new listeners are added, since their ids overwrite the old ones
    // needed for removal.
    RemoveCallbacks();
    controller = owner;
    questStatus = status;
    if (title && status && status->quest) title->SetText(TextCatalog::Manager::GetText(status->quest->title));
    if (isFinished) isFinished->SetActive(status && status->isFinished);
    engine::InvActionButton* own = button.get();
    if (!own) return;
    // Reads the controller and status when the event fires, not when it is registered; if either
    // is empty, nothing opens.
    auto open = [this] {
        if (QuestUIController* shown = controller.get(); shown && questStatus)
            shown->OpenFullQuestEntry(button.get(), questStatus);
    };
    submitListener_ = own->onSubmit().AddListener(open);
    selectListener_ = own->onSelect.AddListener([this, open] {
        open();
        if (QuestUIController* shown = controller.get()) shown->SnapToScrollView(button.get());
    });
}

void QuestItemUI::OnDestroy() {
    RemoveCallbacks();
}

void QuestItemUI::RemoveCallbacks() {
    if (engine::InvActionButton* own = button.get()) {
        if (submitListener_ != 0) own->onSubmit().RemoveListener(submitListener_);
        if (selectListener_ != 0) own->onSelect.RemoveListener(selectListener_);
    }
    // 0 stands for no listener, so a second call does nothing.
    submitListener_ = selectListener_ = 0;
}

HOLLOWMERE_REGISTER_COMPONENT(QuestItemUI)

}  // namespace BrindleMark::Quest::UI
