#pragma once

#include "menus/states/MenuState.h"
#include "platform/inventory/InvActionButton.h"

namespace BrindleMark::NPC::Dialogue {
class Dialogue;
class PlayerConversant;
}  // namespace BrindleMark::NPC::Dialogue

namespace BrindleMark::Menu {

// A conversation's screen as a menu. The opener starts the dialogue first and requests the menu
// after; the conversation's end closes the menu.
class DialogueMenuState : public MenuState {
public:
    // "dialogueMenu" (the screen object), "playerConversant" (else the player's own),
    // "closeButton".
    void Configure(const engine::ConfigNode& fields) override;
    void Init(MenuStateMachine* menuStateMachine, Menu menu) override;
    void Open() override;
    void Close() override;
    void OnDestroy() override;
    Menu OwnMenu() const override { return Menu::Dialogue; }

    void SetDialogue(const NPC::Dialogue::Dialogue* dialogue);
    void QuitDialogue(const NPC::Dialogue::Dialogue* dialogue);

    engine::Ref<engine::GameObject> dialogueMenu;
    engine::Ref<NPC::Dialogue::PlayerConversant> playerConversant;
    engine::Ref<engine::InvActionButton> closeButton;

private:
    NPC::Dialogue::PlayerConversant* Conversant();

    engine::Ref<NPC::Dialogue::PlayerConversant> listenedTo_;
};

}  // namespace BrindleMark::Menu
