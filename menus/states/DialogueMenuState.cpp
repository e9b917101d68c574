/*
 * Shows a conversation's screen and keeps it in step with the player's conversant. The opener
 * calls SetDialogue, then requests the menu from the machine. Pressing the close button ends the
 * running conversation, the conversant's OnConversationEnded reaches QuitDialogue, and that
 * requests None, which finally runs Close.
 */
#include "menus/states/DialogueMenuState.h"

#include "platform/engine/Content.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "player/Player.h"
#include "story/dialogue/PlayerConversant.h"

namespace BrindleMark::Menu {

void DialogueMenuState::Configure(const engine::ConfigNode& fields) {
    fields.Reference("dialogueMenu", dialogueMenu);
    fields.Reference("playerConversant", playerConversant);
    fields.Reference("closeButton", closeButton);
}

NPC::Dialogue::PlayerConversant* DialogueMenuState::Conversant() {
    // Looks the conversant up on the player only while the reference is empty, then caches it; the
    // result is null as long as there is no player or no such component.
    if (!playerConversant)
        if (Player* player = Player::Instance())
            playerConversant = player->GetComponent<NPC::Dialogue::PlayerConversant>();
    return playerConversant.get();
}

void DialogueMenuState::Init(MenuStateMachine* menuStateMachine, Menu menu) {
    MenuState::Init(menuStateMachine, menu);
    const engine::Ref<DialogueMenuState> self(this);
    // Ends a running conversation, whose end closes the menu; a menu left open without one closes.
    if (closeButton)
        closeButton->onSubmit().AddListener([self] {
            // The listener is not removed from the button, so it checks at each press that the
            // state still exists.
            if (!self) return;
            NPC::Dialogue::PlayerConversant* conversant = self->Conversant();
            if (conversant && conversant->InDialogue())
                conversant->Quit();
            else
                self->RequestClose();
        });
    // listenedTo_ keeps a second Init from subscribing twice and records the exact conversant to
    // unsubscribe from, even if playerConversant is changed later.
    if (NPC::Dialogue::PlayerConversant* conversant = Conversant(); conversant && !listenedTo_) {
        conversant->OnConversationEnded.Subscribe(this, &DialogueMenuState::QuitDialogue);
        listenedTo_ = conversant;
    }
}

void DialogueMenuState::OnDestroy() {
    if (NPC::Dialogue::PlayerConversant* conversant = listenedTo_.get())
        conversant->OnConversationEnded.Unsubscribe(this, &DialogueMenuState::QuitDialogue);
    listenedTo_.reset();
}

void DialogueMenuState::Open() {
    // Does not go through MenuState::Open, which would switch to the main-menu mode instead.
    RememberModeAndChangeTo(GameMode::MenuDialogue);
    if (dialogueMenu) dialogueMenu->SetActive(true);
}

void DialogueMenuState::Close() {
    RestoreMode();
    if (dialogueMenu) dialogueMenu->SetActive(false);
}

void DialogueMenuState::SetDialogue(const NPC::Dialogue::Dialogue* dialogue) {
    if (NPC::Dialogue::PlayerConversant* conversant = Conversant())
        conversant->StartDialogue(dialogue);
    else
        engine::Log::Error("The dialogue menu has no player conversant to start the dialogue");
}

void DialogueMenuState::QuitDialogue(const NPC::Dialogue::Dialogue*) {
    // A conversation that ended before its menu opened (no opening line passed) closes nothing.
    if (opened()) RequestClose();
}

HOLLOWMERE_REGISTER_COMPONENT(DialogueMenuState)

}  // namespace BrindleMark::Menu
