#pragma once

#include "menus/states/MenuState.h"
#include "platform/inventory/InvActionButton.h"
#include "platform/ui/Image.h"
#include "platform/ui/TextLabel.h"

namespace BrindleMark::Tutorial {
class TutorialMessage;
}

namespace BrindleMark::Menu {

// A tutorial message's screen as a menu. The messages manager hands the message first and
// requests the menu after.
class TutorialMenuState : public MenuState {
public:
    // "text", "imgage", "tutorialMenu" (the screen object), "closeButton".
    void Configure(const engine::ConfigNode& fields) override;
    void Init(MenuStateMachine* menuStateMachine, Menu menu) override;
    void Open() override;
    void Close() override;
    Menu OwnMenu() const override { return Menu::Tutorial; }

    // Fills the screen and selects its close button.
    void SetTutorial(const Tutorial::TutorialMessage& tutorialMessage);
    // The player's confirm and cancel presses in this menu.
    void ConfirmInputButton() { QuitTutorial(); }
    void CancelInputButton() { QuitTutorial(); }
    void QuitTutorial() { RequestClose(); }

    engine::Ref<engine::ui::TextLabel> text;
    engine::Ref<engine::ui::Image> imgage;
    engine::Ref<engine::GameObject> tutorialMenu;
    engine::Ref<engine::InvActionButton> closeButton;
};

}  // namespace BrindleMark::Menu
