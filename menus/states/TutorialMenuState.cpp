/*
 * Shows one tutorial message and gives back the earlier game mode when it closes. SetTutorial
 * fills the screen, then Open makes it visible; the close button, confirm and cancel all end in
 * the same close request. Open and Close work as a pair, since the mode remembered by one is
 * restored by the other.
 */
#include "menus/states/TutorialMenuState.h"

#include "core/text/TextCatalogManager.h"
#include "menus/tutorial/TutorialMessage.h"
#include "platform/engine/Content.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/ui/EventSystem.h"

namespace BrindleMark::Menu {

void TutorialMenuState::Configure(const engine::ConfigNode& fields) {
    fields.Reference("text", text);
    fields.Reference("imgage", imgage);
    fields.Reference("tutorialMenu", tutorialMenu);
    fields.Reference("closeButton", closeButton);
}

void TutorialMenuState::Init(MenuStateMachine* menuStateMachine, Menu menu) {
    MenuState::Init(menuStateMachine, menu);
    const engine::Ref<TutorialMenuState> self(this);
    if (closeButton)
        closeButton->onSubmit().AddListener([self] {
            if (self) self->QuitTutorial();
        });
}

void TutorialMenuState::Open() {
    RememberModeAndChangeTo(GameMode::MenuTutorial);
    if (tutorialMenu) tutorialMenu->SetActive(true);
}

void TutorialMenuState::Close() {
    engine::Log::Info("Tutorial closed");
    RestoreMode();
    if (tutorialMenu) tutorialMenu->SetActive(false);
}

void TutorialMenuState::SetTutorial(const Tutorial::TutorialMessage& tutorialMessage) {
    // The message carries only a key; the words are looked up at the moment the screen is filled.
    if (text) text->SetText(TextCatalog::Manager::GetText(tutorialMessage.TutorialTextKey()));
    if (imgage) imgage->SetSprite(tutorialMessage.Sprite());
    if (closeButton) engine::ui::EventSystem::current().SetSelectedGameObject(&closeButton->gameObject());
}

HOLLOWMERE_REGISTER_COMPONENT(TutorialMenuState)

}  // namespace BrindleMark::Menu
