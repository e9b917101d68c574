/*
 * Runs a conversation as one step of a story. StartStep loads the dialogue, hands it to the
 * dialogue menu state, opens the menu and then waits for the player's conversant to report an end.
 * Each way out of StartStep that does not wait reports the step as finished at once, so the story
 * is not held up.
 */
#include "menus/stories/StoryStepDialogue.h"

#include "menus/states/DialogueMenuState.h"
#include "menus/states/MenuLocator.h"
#include "menus/states/MenuStateMachine.h"
#include "platform/engine/ConfigNode.h"
#include "platform/engine/Content.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "player/Player.h"
#include "player/input/PlayerInput.h"
#include "story/dialogue/Dialogue.h"
#include "story/dialogue/PlayerConversant.h"

namespace BrindleMark::Story {

namespace {
constexpr float kVibrationLevel = 0.5f;
constexpr float kVibrationSeconds = 0.1f;
}  // namespace

using NPC::Dialogue::PlayerConversant;

void StoryStepDialogue::Configure(const engine::ConfigNode& fields) {
    dialogue = fields.String("dialogue");
}

void StoryStepDialogue::StartStep() {
    loaded_ = NPC::Dialogue::Dialogue::Load(dialogue);
    Menu::MenuLocator* locator = Menu::MenuLocator::Instance();
    Menu::DialogueMenuState* state = locator ? locator->DialogueMenuState() : nullptr;
    Menu::MenuStateMachine* machine = locator ? locator->MenuStateMachine() : nullptr;
    Player* player = Player::Instance();
    conversant = player ? player->GetComponent<PlayerConversant>() : nullptr;
    if (!loaded_ || !state || !machine || !conversant) {
        // The story goes on rather than waiting for a conversation that cannot start.
        engine::Log::Error("StoryStepDialogue on " + gameObject().name() + ": cannot open the dialogue \"" + dialogue +
                           "\"");
        CallStepFinished();
        return;
    }
    engine::Log::Info("Story dialogue: " + dialogue);
    // The state gets a bare pointer; loaded_ keeps the dialogue alive for as long as this step
    // holds it.
    state->SetDialogue(loaded_.get());
    if (!conversant->InDialogue()) {
        // No opening line passed: the conversation began and ended inside the call, and no
        // end is left to wait for.
        CallStepFinished();
        return;
    }
    machine->HandleInput(Menu::Menu::Dialogue);
    // The player is known to exist here, because the conversant was taken from it; its input may
    // still be missing, and then only the vibration is skipped.
    if (PlayerInput* input = player->GetPlayerInput()) input->SetVibration(kVibrationLevel, kVibrationSeconds);
    // Subscribed only now, so an end reached inside SetDialogue is handled by the check above and
    // cannot finish the step a second time.
    conversant->OnConversationEnded.Subscribe(this, &StoryStepDialogue::FinishStep);
    subscribed_ = true;
}

void StoryStepDialogue::FinishStep(const NPC::Dialogue::Dialogue* /*ended*/) {
    // Dropped before the step is reported finished, so a later conversation cannot finish it
    // again.
    Unsubscribe();
    CallStepFinished();
}

void StoryStepDialogue::Unsubscribe() {
    if (subscribed_ && conversant) conversant->OnConversationEnded.Unsubscribe(this, &StoryStepDialogue::FinishStep);
    subscribed_ = false;
}

void StoryStepDialogue::OnDestroy() {
    // The event would otherwise keep a pointer to a destroyed step when the step goes away in
    // mid-conversation.
    Unsubscribe();
    StoryStep::OnDestroy();
}

HOLLOWMERE_REGISTER_COMPONENT(StoryStepDialogue)

}  // namespace BrindleMark::Story
