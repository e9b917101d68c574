/*
 * Changes the player's input, dash effect, look and customisation, and stops or restarts game time
 * with its clocks, on behalf of a story. Every StartStep reports its finish before it returns, so
 * none of these steps holds the story up; what has to last goes on in a routine or until another
 * step's StepFinished event. GiveBack and OnDestroy undo what a step still holds. The player, its
 * input and the clocks are looked up at each use and may be absent, in which case the step still
 * finishes.
 */
#include "story/stories/PlayerStorySteps.h"

#include <deque>
#include <nlohmann/json.hpp>
#include <vector>

#include "platform/engine/ConfigNode.h"
#include "platform/engine/Content.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/SceneManager.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/TextLabel.h"
#include "player/Player.h"
#include "player/customisation/PlayerCustomisationSaver.h"
#include "player/input/PlayerInput.h"
#include "player/movement/PlayerMovement.h"
#include "world/time/GameClock.h"
#include "world/time/TimeManager.h"

namespace BrindleMark::Story {

namespace {

PlayerInput* Input() {
    Player* player = Player::Instance();
    return player ? player->GetPlayerInput() : nullptr;
}

void SetInputDisabled(bool disabled) {
    if (PlayerInput* input = Input())
        input->SetPlayerInputIsDisabled(disabled);
    else
        engine::Log::Error("A story step found no player input");
}

void SetStoryPause(bool paused) {
    TimeManager* clock = TimeManager::Instance();
    if (!clock) return;
    if (paused)
        clock->StopTimeFromStoryScript();
    else
        clock->StartTimeFromStoryScript();
}

// Every clock on the screen, the one of the closed main menu included.
std::vector<GameClock*> AllClocks() {
    return engine::FindObjectsOfType<GameClock>(true);
}

void ShowClockTexts(std::span<GameClock* const> clocks, bool shown, float panelWidth) {
    for (GameClock* clock : clocks) {
        if (!clock) continue;
        // Each of the four labels may be null, and so may the panel. A panel that is switched off
        // keeps its width.
        for (engine::ui::TextLabel* text :
             {clock->DateText(), clock->TimeText(), clock->SeasonText(), clock->YearText()})
            if (text) text->SetEnabled(shown);
        engine::ui::RectTransform* panel = clock->BackPanel();
        if (panel && panel->gameObject().activeSelf()) panel->SetWidth(panelWidth);
    }
}

// The body sprite's object: the nearest "Base" under the player, level by level, so a direct
// child wins over deeper ones and the shipped player's "Character/Base" is found.
engine::GameObject* FindBody(const engine::GameObject& player) {
    const std::vector<engine::GameObject*> top = player.children();
    // The search starts with the children, so the player's own object is not matched even if it is
    // called "Base". Taking from the front and adding at the back finishes one level before the
    // next.
    std::deque<engine::GameObject*> waiting(top.begin(), top.end());
    while (!waiting.empty()) {
        engine::GameObject* object = waiting.front();
        waiting.pop_front();
        if (object->name() == "Base") return object;
        for (engine::GameObject* child : object->children()) waiting.push_back(child);
    }
    return nullptr;
}

}  // namespace

void StoryStepDisableMovement::StartStep() {
    SetInputDisabled(true);
    CallStepFinished();
}

void StoryStepDisableMovement::GiveBack() {
    // Goes to the input directly and not through SetInputDisabled, so a player that is already
    // gone causes no error in the log.
    if (PlayerInput* input = Input()) input->SetPlayerInputIsDisabled(false);
}

void StoryStepEnableMovement::StartStep() {
    SetInputDisabled(false);
    CallStepFinished();
}

void StoryStepDisableMovementUntilOtherStoryStepFinished::Configure(const engine::ConfigNode& fields) {
    fields.Reference("waitStoryStep", waitStoryStep);
}

void StoryStepDisableMovementUntilOtherStoryStepFinished::StartStep() {
    StartRoutine(Hold());
    // Subscribing comes before the finish is reported: the report may start the watched step,
    // which may finish at once, and its event would be missed. Without a watched step the hold
    // goes on until this component is destroyed.
    if (StoryStep* watched = waitStoryStep.get()) {
        watched->StepFinished.Subscribe(
            this, &StoryStepDisableMovementUntilOtherStoryStepFinished::WaitStoryStep_StepFinished);
        subscribed_ = true;
    }
    CallStepFinished();
}

engine::Routine StoryStepDisableMovementUntilOtherStoryStepFinished::Hold() {
    if (PlayerInput* input = Input()) input->SetDirecton(input->PlayerDirection());
    // Checked each frame because another step may enable the input meanwhile; the hold then takes
    // it away again. The step has long been reported as finished while this loop runs.
    while (!stopWaiting) {
        PlayerInput* input = Input();
        if (input && !input->PlayerInputIsDisabled()) input->SetPlayerInputIsDisabled(true);
        co_await engine::NextFrame{};
    }
}

// Ends the hold but leaves the input disabled; enabling it is up to another step or to GiveBack.
void StoryStepDisableMovementUntilOtherStoryStepFinished::WaitStoryStep_StepFinished() {
    stopWaiting = true;
    // This runs for the event and again from OnDestroy; subscribed_ keeps the second call from
    // unsubscribing twice.
    if (subscribed_ && waitStoryStep)
        waitStoryStep->StepFinished.Unsubscribe(
            this, &StoryStepDisableMovementUntilOtherStoryStepFinished::WaitStoryStep_StepFinished);
    subscribed_ = false;
}

void StoryStepDisableMovementUntilOtherStoryStepFinished::OnDestroy() {
    // Otherwise the watched step's event would keep a handler into a destroyed component.
    WaitStoryStep_StepFinished();
    StoryStep::OnDestroy();
}

void StoryStepDisableMovementUntilOtherStoryStepFinished::GiveBack() {
    if (PlayerInput* input = Input()) input->SetPlayerInputIsDisabled(false);
}

void StoryStepHideDashEffect::Configure(const engine::ConfigNode& fields) {
    fields.Reference("waitStoryStep", waitStoryStep);
}

void StoryStepHideDashEffect::StartStep() {
    if (StoryStep* watched = waitStoryStep.get()) {
        watched->StepFinished.Subscribe(this, &StoryStepHideDashEffect::WaitStoryStep_StepFinished);
        subscribed_ = true;
    }
    Player* player = Player::Instance();
    if (PlayerMovement* movement = player ? player->playerMovement.get() : nullptr) {
        // The effect must be saved before it is emptied. taken_ notes that there is something to
        // put back, which is not so when no player movement was found.
        dashEffectSaved = movement->EffectOnDashing();
        movement->SetEffectOnDashing({});
        taken_ = true;
    }
    CallStepFinished();
}

void StoryStepHideDashEffect::WaitStoryStep_StepFinished() {
    // An effect that was empty from the start needs no return. Clearing taken_ afterwards keeps a
    // second call, such as GiveBack after the event, from overwriting an effect set in the
    // meantime.
    if (taken_ && !dashEffectSaved.empty()) {
        Player* player = Player::Instance();
        if (PlayerMovement* movement = player ? player->playerMovement.get() : nullptr)
            movement->SetEffectOnDashing(dashEffectSaved);
    }
    taken_ = false;
    Unsubscribe();
}

void StoryStepHideDashEffect::Unsubscribe() {
    if (subscribed_ && waitStoryStep)
        waitStoryStep->StepFinished.Unsubscribe(this, &StoryStepHideDashEffect::WaitStoryStep_StepFinished);
    subscribed_ = false;
}

void StoryStepHideDashEffect::OnDestroy() {
    StoryStep::OnDestroy();
    // Drops the subscription only; putting the effect back belongs to the watched step's event and
    // to GiveBack.
    Unsubscribe();
}

void StoryStepHideDashEffect::GiveBack() {
    // Cut short before the watched step: the trail comes back all the same.
    WaitStoryStep_StepFinished();
}

void StoryStepSetLookDirection::Configure(const engine::ConfigNode& fields) {
    const std::string name = fields.String("direction", "Down");
    // A word that is no direction leaves the field as it was. The field is read only in StartStep,
    // so another step may still replace it before then.
    if (const auto parsed = TryParseDirection(name))
        direction = *parsed;
    else
        engine::Log::Error("StoryStepSetLookDirection on " + gameObject().name() + ": '" + name +
                           "' is not a direction");
}

void StoryStepSetLookDirection::StartStep() {
    if (PlayerInput* input = Input()) input->SetDirecton(direction);
    CallStepFinished();
}

void StoryStepMakeChangeCharacterMaterial::Configure(const engine::ConfigNode& fields) {
    if (!fields.Has("newMaterial")) return;
    const engine::ConfigNode floats = fields.Child("newMaterial");
    // items() also walks arrays and single values, with keys that are no property names, so
    // anything but an object is turned away first.
    if (!floats.Raw().is_object()) {
        engine::Log::Error("StoryStepMakeChangeCharacterMaterial on " + gameObject().name() +
                           ": \"newMaterial\" is not an object of name: number");
        return;
    }
    for (const auto& entry : floats.Raw().items()) newMaterial.SetFloat(entry.key(), floats.Float(entry.key()));
}

void StoryStepMakeChangeCharacterMaterial::StartStep() {
    Player* player = Player::Instance();
    engine::GameObject* base = player ? FindBody(player->gameObject()) : nullptr;
    if (!base) {
        engine::Log::Error("StoryStepMakeCharacterToShadow: Base gameObject not found");
    } else if (auto* body = base->GetComponent<engine::SpriteRenderer>()) {
        // A "Base" without a SpriteRenderer is passed over silently; only a missing "Base" is
        // logged. The step finishes in each case.
        body->material() = newMaterial;
    }
    CallStepFinished();
}

void StoryStepResetCustomization::StartStep() {
    if (PlayerCustomisationSaver* saver = PlayerCustomisationSaver::Instance()) saver->DefaultCustomisation();
    CallStepFinished();
}

void StoryStepFreezeTime::StartStep() {
    SetStoryPause(true);
    CallStepFinished();
}

void StoryStepFreezeTime::OnDestroy() {
    StoryStep::OnDestroy();
    // A step that never started must not lift a pause that another one has set.
    if (StepStarted()) SetStoryPause(false);
}

void StoryStepUnfreezeTime::StartStep() {
    SetStoryPause(false);
    CallStepFinished();
}

void StoryStepFreezeTimeAndAdjustTimeUI::DisableClocks(std::span<GameClock* const> clocks) {
    // The widths here and in EnableClocks are fixed values and not remembered ones: clocks come
    // back at 240, whatever they had before.
    ShowClockTexts(clocks, false, 89);
}

void StoryStepUnfreezeTimeAndAdjustTimeUI::EnableClocks(std::span<GameClock* const> clocks) {
    ShowClockTexts(clocks, true, 240);
}

void StoryStepFreezeTimeAndAdjustTimeUI::StartStep() {
    SetStoryPause(true);
    DisableClocks(AllClocks());
    CallStepFinished();
}

// Undoes both halves of StartStep. The clocks are collected afresh, so one created since then is
// set as well.
void StoryStepFreezeTimeAndAdjustTimeUI::GiveBack() {
    SetStoryPause(false);
    StoryStepUnfreezeTimeAndAdjustTimeUI::EnableClocks(AllClocks());
}

void StoryStepUnfreezeTimeAndAdjustTimeUI::StartStep() {
    SetStoryPause(false);
    EnableClocks(AllClocks());
    CallStepFinished();
}

HOLLOWMERE_REGISTER_COMPONENT(StoryStepDisableMovement)
HOLLOWMERE_REGISTER_COMPONENT(StoryStepEnableMovement)
HOLLOWMERE_REGISTER_COMPONENT(StoryStepDisableMovementUntilOtherStoryStepFinished)
HOLLOWMERE_REGISTER_COMPONENT(StoryStepHideDashEffect)
HOLLOWMERE_REGISTER_COMPONENT(StoryStepSetLookDirection)
HOLLOWMERE_REGISTER_COMPONENT(StoryStepMakeChangeCharacterMaterial)
HOLLOWMERE_REGISTER_COMPONENT(StoryStepResetCustomization)
HOLLOWMERE_REGISTER_COMPONENT(StoryStepFreezeTime)
HOLLOWMERE_REGISTER_COMPONENT(StoryStepUnfreezeTime)
HOLLOWMERE_REGISTER_COMPONENT(StoryStepFreezeTimeAndAdjustTimeUI)
HOLLOWMERE_REGISTER_COMPONENT(StoryStepUnfreezeTimeAndAdjustTimeUI)

}  // namespace BrindleMark::Story
