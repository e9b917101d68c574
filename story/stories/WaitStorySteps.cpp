/*
 * Holds a story back until something has happened, such as time passing, a dialogue being talked
 * through, a scene fading in or the player sitting down. The plain waits run a routine of their
 * own and report at its end. The others derive from StoryStepWaitUntil and supply a predicate,
 * which the base tests until it holds. Where the condition comes from an event, a handler turns it
 * into a bool member that the predicate reads, so the order of setting that flag, subscribing and
 * starting the base wait matters.
 */
#include "story/stories/WaitStorySteps.h"

#include "core/events/EventHandler.h"
#include "core/types/GameMode.h"
#include "platform/engine/ConfigNode.h"
#include "platform/engine/Content.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneManager.h"
#include "platform/physics/Collider2D.h"
#include "player/Player.h"
#include "player/customisation/PlayerCustomisationSaver.h"
#include "player/input/InputCategories.h"
#include "player/input/PlayerInput.h"
#include "player/sitting/PlayerSittingBehaviour.h"
#include "story/dialogue/Dialogue.h"
#include "story/dialogue/PlayerConversant.h"
#include "world/seats/PlayerSittingOnChairInteractable.h"

namespace BrindleMark::Story {

using NPC::Dialogue::PlayerConversant;

void StoryStepWait::Configure(const engine::ConfigNode& fields) {
    waitTime = fields.Float("waitTime", waitTime);
}

void StoryStepWait::StartStep() {
    StartRoutine(Wait());
}

engine::Routine StoryStepWait::Wait() {
    co_await engine::WaitForSeconds(waitTime);
    CallStepFinished();
}

void StoryStepSkipFrames::Configure(const engine::ConfigNode& fields) {
    framesToSkip = fields.Int("framesToSkip", framesToSkip);
}

void StoryStepSkipFrames::StartStep() {
    // Counting starts afresh, so the step can be run more than once.
    currentFrame = 0;
    // Here the finish is reported from inside StartStep itself, without a routine or a frame in
    // between.
    if (framesToSkip <= 0) {
        CallStepFinished();
        return;
    }
    StartRoutine(Skip());
}

// The count goes up after each yield: with framesToSkip 2 the routine yields twice and reports on
// the second frame after the start.
engine::Routine StoryStepSkipFrames::Skip() {
    while (currentFrame < framesToSkip) {
        co_await engine::NextFrame{};
        ++currentFrame;
    }
    CallStepFinished();
}

void StoryStepWaitUntilDialogueEnded::Configure(const engine::ConfigNode& fields) {
    dialogue = fields.String("dialogue");
}

void StoryStepWaitUntilDialogueEnded::StartStep() {
    StoryStepWaitUntil::StartStep();
    dialogueStarted = false;
    dialogueEnded = false;
    Player* player = Player::Instance();
    // The conversant under the player is preferred; a search of all objects follows only if there
    // is none.
    playerConversant = player ? player->gameObject().GetComponentInChildren<PlayerConversant>(true) : nullptr;
    if (!playerConversant) playerConversant = engine::FindObjectOfType<PlayerConversant>(true);
    // With no conversant nothing sets dialogueEnded, so the wait goes on and the story stays at
    // this step.
    if (!playerConversant) {
        engine::Log::Error("StoryStepWaitUntilDialogueEnded on " + gameObject().name() + ": no player conversant");
        return;
    }
    playerConversant->OnConversationStarted.Subscribe(
        this, &StoryStepWaitUntilDialogueEnded::PlayerConversant_OnConversationStarted);
}

// The predicate reads the member through this at every test, so it sees what the event handlers
// write later.
std::function<bool()> StoryStepWaitUntilDialogueEnded::WaitUntilPredicate() {
    return [this] { return dialogueEnded; };
}

// The end event is subscribed only once the named dialogue has begun, so the end of another
// conversation does not count. If the step waits for B and the player first talks through A, the
// names differ and the start subscription stays for the next conversation.
void StoryStepWaitUntilDialogueEnded::PlayerConversant_OnConversationStarted() {
    const NPC::Dialogue::Dialogue* current = playerConversant ? playerConversant->CurrentDialogue() : nullptr;
    if (!current || current->name() != dialogue) return;
    dialogueStarted = true;
    // Dropped at the first match, or a repeat of the same dialogue would subscribe to the end
    // event a second time.
    playerConversant->OnConversationStarted.Unsubscribe(
        this, &StoryStepWaitUntilDialogueEnded::PlayerConversant_OnConversationStarted);
    playerConversant->OnConversationEnded.Subscribe(
        this, &StoryStepWaitUntilDialogueEnded::PlayerConversant_OnConversationEnded);
}

void StoryStepWaitUntilDialogueEnded::PlayerConversant_OnConversationEnded(const NPC::Dialogue::Dialogue* /*ended*/) {
    if (dialogueStarted) dialogueEnded = true;
}

// Both events are covered because the step may be destroyed before or after the named dialogue has
// begun.
void StoryStepWaitUntilDialogueEnded::Unsubscribe() {
    if (!playerConversant) return;
    playerConversant->OnConversationStarted.Unsubscribe(
        this, &StoryStepWaitUntilDialogueEnded::PlayerConversant_OnConversationStarted);
    playerConversant->OnConversationEnded.Unsubscribe(
        this, &StoryStepWaitUntilDialogueEnded::PlayerConversant_OnConversationEnded);
}

// The conversant can outlive this step, and its events must not call into a destroyed object.
void StoryStepWaitUntilDialogueEnded::OnDestroy() {
    Unsubscribe();
    StoryStepWaitUntil::OnDestroy();
}

// The player is looked up at each test, so one that appears later is noticed; until then a missing
// player or input counts as not able to move.
std::function<bool()> StoryStepWaitUntilPlayerCanMove::WaitUntilPredicate() {
    return [] {
        Player* player = Player::Instance();
        PlayerInput* input = player ? player->GetPlayerInput() : nullptr;
        return input && !input->PlayerInputIsDisabled();
    };
}

// Subscribing on enable rather than in StartStep lets a fade-in count that completes while earlier
// steps are still running; the predicate then holds from its first test.
void StoryStepWaitUntilSceneLoaded::OnEnable() {
    if (subscribed_) return;
    EventHandler::AfterSceneLoadFadeInEvent.Subscribe(
        this, &StoryStepWaitUntilSceneLoaded::EventHandler_AfterSceneLoadFadeInEvent);
    subscribed_ = true;
}

void StoryStepWaitUntilSceneLoaded::OnDisable() {
    if (subscribed_) EventHandler_AfterSceneLoadFadeInEvent();
}

// OnDisable comes through here too, so sceneLoaded is set by the event or by disabling, whichever
// is first. The subscribed_ test keeps the unsubscribing to a subscription that exists.
void StoryStepWaitUntilSceneLoaded::EventHandler_AfterSceneLoadFadeInEvent() {
    if (subscribed_)
        EventHandler::AfterSceneLoadFadeInEvent.Unsubscribe(
            this, &StoryStepWaitUntilSceneLoaded::EventHandler_AfterSceneLoadFadeInEvent);
    subscribed_ = false;
    sceneLoaded = true;
}

std::function<bool()> StoryStepWaitUntilSceneLoaded::WaitUntilPredicate() {
    return [this] { return sceneLoaded; };
}

// Entries before the step starts are ignored through waiting_. Both flags are set before the base
// wait begins, so its first test cannot see an entry from an earlier run.
void StoryStepWaitUntilTriggerEnter::StartStep() {
    entered = false;
    waiting_ = true;
    StoryStepWaitUntil::StartStep();
}

void StoryStepWaitUntilTriggerEnter::OnTriggerEnter2D(engine::Collider2D& other) {
    if (waiting_ && other.CompareTag("Player")) entered = true;
}

std::function<bool()> StoryStepWaitUntilTriggerEnter::WaitUntilPredicate() {
    return [this] { return entered; };
}

// A name that is already set passes at the first test; a missing saver counts as no name yet.
std::function<bool()> StoryStepWaitUntilCharacterHasName::WaitUntilPredicate() {
    return [] {
        const PlayerCustomisationSaver* saver = PlayerCustomisationSaver::Instance();
        return saver && !saver->GetSaveCustomisation().name.empty();
    };
}

void StoryStepWaitUntilSitOnChair::Configure(const engine::ConfigNode& fields) {
    fields.Reference("sittingInteractable", sittingInteractable);
}

void StoryStepWaitUntilSitOnChair::StartStep() {
    satOnChair = false;
    if (sittingInteractable) {
        sittingInteractable->SatOnChair.Subscribe(this, &StoryStepWaitUntilSitOnChair::SittingInteractable_SatOnChair);
        subscribed_ = true;
    } else {
        // Without a chair the step still starts waiting, and no event comes to set satOnChair.
        engine::Log::Error("StoryStepWaitUntilSitOnChair on " + gameObject().name() + ": no chair to wait for");
    }
    StoryStepWaitUntil::StartStep();
}

void StoryStepWaitUntilSitOnChair::SittingInteractable_SatOnChair() {
    StartRoutine(CheckSeated());
}

// The event alone is not enough: the game mode must also be PlayerSitOnChair. It is read a frame
// later, so a mode that changes just after the event is still seen. If it does not match, the flag
// stays false and the next SatOnChair tries again.
engine::Routine StoryStepWaitUntilSitOnChair::CheckSeated() {
    co_await engine::NextFrame{};
    Player* player = Player::Instance();
    const InputCategories* categories = player ? player->GetInputCategories() : nullptr;
    if (categories && categories->CurrentGameMode() == GameMode::PlayerSitOnChair) satOnChair = true;
}

std::function<bool()> StoryStepWaitUntilSitOnChair::WaitUntilPredicate() {
    return [this] { return satOnChair; };
}

void StoryStepWaitUntilSitOnChair::OnDestroy() {
    // The chair may have been destroyed before this step, so the Ref is tested as well as the
    // flag.
    if (subscribed_ && sittingInteractable)
        sittingInteractable->SatOnChair.Unsubscribe(this,
                                                    &StoryStepWaitUntilSitOnChair::SittingInteractable_SatOnChair);
    subscribed_ = false;
    // A pending CheckSeated would write to this step's members after it is gone.
    StopAllRoutines();
    StoryStepWaitUntil::OnDestroy();
}

void StoryStepWaitUntilStandFromChair::StartStep() {
    // Set before the base wait starts: the member's default of false would satisfy the predicate
    // at once. Whether the player is really seated is not checked, so the step ends at the next
    // StopedSitting.
    sitOnChair = true;
    StoryStepWaitUntil::StartStep();
    Player* player = Player::Instance();
    sitting_ = player ? player->sittingBehaviour.get() : nullptr;
    if (sitting_)
        sitting_->StopedSitting.Subscribe(this, &StoryStepWaitUntilStandFromChair::SittingBehaviour_StopedSitting);
}

void StoryStepWaitUntilStandFromChair::SittingBehaviour_StopedSitting() {
    sitOnChair = false;
}

std::function<bool()> StoryStepWaitUntilStandFromChair::WaitUntilPredicate() {
    return [this] { return !sitOnChair; };
}

void StoryStepWaitUntilStandFromChair::OnDestroy() {
    if (sitting_)
        sitting_->StopedSitting.Unsubscribe(this, &StoryStepWaitUntilStandFromChair::SittingBehaviour_StopedSitting);
    // Cleared so that nothing here reaches for the sitting behaviour again once the subscription
    // is dropped.
    sitting_ = nullptr;
    StopAllRoutines();
    StoryStepWaitUntil::OnDestroy();
}

HOLLOWMERE_REGISTER_COMPONENT(StoryStepWait)
HOLLOWMERE_REGISTER_COMPONENT(StoryStepSkipFrames)
HOLLOWMERE_REGISTER_COMPONENT(StoryStepWaitUntilDialogueEnded)
HOLLOWMERE_REGISTER_COMPONENT(StoryStepWaitUntilPlayerCanMove)
HOLLOWMERE_REGISTER_COMPONENT(StoryStepWaitUntilSceneLoaded)
HOLLOWMERE_REGISTER_COMPONENT(StoryStepWaitUntilTriggerEnter)
HOLLOWMERE_REGISTER_COMPONENT(StoryStepWaitUntilCharacterHasName)
HOLLOWMERE_REGISTER_COMPONENT(StoryStepWaitUntilSitOnChair)
HOLLOWMERE_REGISTER_COMPONENT(StoryStepWaitUntilStandFromChair)

}  // namespace BrindleMark::Story
