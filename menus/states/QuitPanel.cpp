/*
 * Saves the game on demand and quits it after a confirmation. Start wires the two buttons; the
 * quit button leads to RequestQuit, which creates the dialog and attaches its answers. Both
 * answers go through CloseDialog, whose cleared reference is what allows the next request.
 */
#include "menus/states/QuitPanel.h"

#include "core/save/SaveLoadManager.h"
#include "core/text/TextCatalogManager.h"
#include "core/text/WordIDs.h"
#include "menus/states/AreUsureMenu.h"
#include "platform/engine/ApplicationInfo.h"
#include "platform/engine/Content.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/ObjectBuilder.h"
#include "platform/ui/EventSystem.h"

namespace BrindleMark::Menu {

void QuitPanel::Configure(const engine::ConfigNode& fields) {
    fields.Reference("quitGameButton", quitGameButton);
    fields.Reference("manualSaveButton", manualSaveButton);
    areUsurePrefab = fields.String("areUsurePrefab");
    fields.Reference("areUsureQuitParent", areUsureQuitParent);
}

void QuitPanel::Start() {
    // A second run would add the listeners again, and one click would then save twice.
    if (wired_) return;
    wired_ = true;
    const engine::Ref<QuitPanel> self(this);
    if (quitGameButton)
        quitGameButton->onClick.AddListener([self] {
            if (self) self->RequestQuit();
        });
    if (manualSaveButton)
        manualSaveButton->onClick.AddListener([] {
            if (SaveLoadManager* saves = SaveLoadManager::Instance())
                saves->SaveDataToFile(true, false);
            else
                engine::Log::Error("No save manager: the game was not saved");
        });
}

void QuitPanel::RequestQuit() {
    // While a dialog is up, further quit presses do not stack another on top.
    if (areUsureQuitInstance_) return;
    engine::GameObject* instance = engine::Instantiate(areUsurePrefab, {}, areUsureQuitParent.get());
    auto* dialog = instance ? instance->GetComponent<AreUsureMenu>() : nullptr;
    // Both buttons must exist, one to confirm and one to go back, whereas the labels are optional.
    // A dialog that falls short is destroyed and leaves no reference, so quitting can be requested
    // again.
    if (!dialog || !dialog->greenButton || !dialog->redButton) {
        engine::Log::Error("The quit confirmation '" + areUsurePrefab + "' could not be shown");
        if (instance) engine::Destroy(instance);
        return;
    }
    areUsureQuitInstance_ = instance;
    instance->transform().SetLocalScale({1, 1, 1});
    using BrindleMark::WordIDs;
    using BrindleMark::TextCatalog::Manager;
    if (dialog->greenButtonText) dialog->greenButtonText->SetText(Manager::GetText(WordIDs::Button_OK));
    if (dialog->redButtonText) dialog->redButtonText->SetText(Manager::GetText(WordIDs::Button_Cancel));
    if (dialog->text) dialog->text->SetText(Manager::GetText(WordIDs::Message_AUSureQuit));
    auto& events = engine::ui::EventSystem::current();
    // Read before the selection moves to the red button; cancelling gives it back.
    selectedBeforeDialog_ = events.currentSelectedGameObject();
    // A stray confirm press lands on cancel.
    events.SetSelectedGameObject(&dialog->redButton->gameObject());
    const engine::Ref<QuitPanel> self(this);
    dialog->greenButton->onClick.AddListener([self] {
        if (!self) return;
        // Closed before the quit request, so the panel holds no dialog if the program keeps
        // running for a while after it.
        self->CloseDialog();
        engine::ApplicationInfo::Quit();
    });
    dialog->redButton->onClick.AddListener([self] {
        if (!self) return;
        self->CloseDialog();
        engine::ui::EventSystem::current().SetSelectedGameObject(self->selectedBeforeDialog_.get());
    });
}

void QuitPanel::CloseDialog() {
    if (areUsureQuitInstance_) engine::Destroy(areUsureQuitInstance_.get());
    areUsureQuitInstance_.reset();
}

HOLLOWMERE_REGISTER_COMPONENT(QuitPanel)

}  // namespace BrindleMark::Menu
