/*
 * Shows story text in two ways: captions played in turn on their own screen, and control hints
 * that fade in and change with the player's device. The captions run as a loop through routines:
 * MakeStep shows one and starts ShowCaption, which fades it and calls MakeStep with the next
 * index, until the index passes the end of the list and DisableUIScreen fades the screen and
 * reports the step finished. The hints report finished as soon as they are started, yet Update
 * goes on watching the last active controller afterwards.
 */
#include "story/stories/TextStorySteps.h"

#include <algorithm>

#include "core/audio/AudioManager.h"
#include "core/text/TextCatalogManager.h"
#include "core/types/Sex.h"
#include "platform/engine/Application.h"
#include "platform/engine/ConfigNode.h"
#include "platform/engine/Content.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Time.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/TextLabel.h"
#include "player/customisation/PlayerCustomisationSaver.h"
#include "story/dialogue/Dialogue.h"

namespace BrindleMark::Story {

namespace {

// Below this a fading caption or screen counts as gone.
constexpr float kFadedOut = 0.01f;

// The colour is read and written back whole, so red, green and blue stay as they were set on the
// label.
void SetLabelAlpha(engine::ui::TextLabel& label, float alpha) {
    engine::Color colour = label.color();
    colour.a = alpha;
    label.SetColor(colour);
}

// Without a customisation saver the answer is Sex::Any, so a caption can still be chosen and
// shown.
Sex PlayerSex() {
    const PlayerCustomisationSaver* saver = PlayerCustomisationSaver::Instance();
    return saver ? saver->GetSaveCustomisation().sex : Sex::Any;
}

// Keyboard and mouse count as one device here, since both are served by the same set of hints.
bool IsKeyboardOrMouse(engine::ControllerType type) {
    return type == engine::ControllerType::Keyboard || type == engine::ControllerType::Mouse;
}

}  // namespace

void StoryStepUITextSequence::Configure(const engine::ConfigNode& fields) {
    fields.Reference("enableGameObjectWithUIWhenStart", enableGameObjectWithUIWhenStart);
    fields.Reference("uiCanvasGroup", uiCanvasGroup);
    fields.Reference("text", text);
    // Cleared first, so configuring again replaces the captions instead of adding to them.
    textSteps.clear();
    for (const engine::ConfigNode& node : fields.List("textSteps")) {
        TextStep step;
        step.localizationKey = node.String("localizationKey");
        if (node.Has("soundItem")) step.soundItem = ReadSoundItem(node.Child("soundItem"));
        // A caption that gives no time keeps the 2 seconds of a fresh TextStep.
        step.timeToShow = node.Float("timeToShow", step.timeToShow);
        textSteps.push_back(std::move(step));
    }
}

// The group's alpha goes back to 1 because DisableUIScreen leaves it at 0 at the end of a run.
void StoryStepUITextSequence::StartStep() {
    if (enableGameObjectWithUIWhenStart) enableGameObjectWithUIWhenStart->SetActive(true);
    if (uiCanvasGroup) uiCanvasGroup->SetAlpha(1);
    textStepIndex = 0;
    MakeStep(0);
}

// An index outside the list ends the sequence. With three captions, 0 to 2 are shown and 3 starts
// the closing fade; with none, index 0 already does, so an empty list still finishes the step.
void StoryStepUITextSequence::MakeStep(int32_t index) {
    if (index < 0 || index >= static_cast<int32_t>(textSteps.size())) {
        StartRoutine(DisableUIScreen());
        return;
    }
    const TextStep& step = textSteps[static_cast<size_t>(index)];
    const std::string shown = NPC::Dialogue::Dialogue::GetGenderDependentText(
        TextCatalog::Manager::GetText(step.localizationKey), PlayerSex());
    if (text) {
        // The fade of the caption before left this same label almost transparent, so it must be
        // made opaque again for the new text.
        SetLabelAlpha(*text, 1);
        text->SetText(shown);
    }
    engine::Log::Info("Story caption: " + shown);
    if (step.soundItem && step.soundItem->soundClip)
        if (AudioManager* audio = AudioManager::Instance()) audio->PlaySound(*step.soundItem);
    StartRoutine(ShowCaption(step.timeToShow));
}

// The caption stays for timeToShow, then loses alpha at 1 per real second: one of 2 seconds takes
// about 3 in all. Without a label the fade is skipped and the next caption follows straight after
// the wait.
engine::Routine StoryStepUITextSequence::ShowCaption(float timeToShow) {
    co_await engine::WaitForSecondsRealtime(timeToShow);
    while (text && text->color().a > kFadedOut) {
        // A long frame can take off more than is left, as 0.05 from 0.02, so the result is held at
        // 0.
        SetLabelAlpha(*text, std::max(0.0f, text->color().a - engine::Time::unscaledDeltaTime()));
        co_await engine::NextFrame{};
    }
    ++textStepIndex;
    MakeStep(textStepIndex);
}

engine::Routine StoryStepUITextSequence::DisableUIScreen() {
    while (uiCanvasGroup && uiCanvasGroup->alpha() > kFadedOut) {
        uiCanvasGroup->SetAlpha(uiCanvasGroup->alpha() - engine::Time::unscaledDeltaTime());
        co_await engine::NextFrame{};
    }
    // The loop stops near 0 or may step below it, so the exact value is set here. The finish is
    // reported last, when the screen is already hidden.
    if (uiCanvasGroup) uiCanvasGroup->SetAlpha(0);
    if (enableGameObjectWithUIWhenStart) enableGameObjectWithUIWhenStart->SetActive(false);
    CallStepFinished();
}

void StoryStepTutorialButtonsSpritesFadeIn::Configure(const engine::ConfigNode& fields) {
    fields.Reference("keyboardParentOfSprites", keyboardParentOfSprites);
    fields.Reference("joystickParentOfSprites", joystickParentOfSprites);
    fadeInSpeed = fields.Float("fadeInSpeed", fadeInSpeed);
}

void StoryStepTutorialButtonsSpritesFadeIn::StartStep() {
    // Set once and not cleared by finishing the step, which lets Update swap the hints later on.
    started_ = true;
    SetTutorialButtons();
    CallStepFinished();
}

void StoryStepTutorialButtonsSpritesFadeIn::SetTutorialButtons() {
    if (keyboardParentOfSprites) keyboardParentOfSprites->SetActive(false);
    if (joystickParentOfSprites) joystickParentOfSprites->SetActive(false);
    const std::optional<engine::InputController> controller = engine::InputMapper::Get().GetLastActiveController();
    if (!controller) return;
    engine::GameObject* chosen = nullptr;
    if (IsKeyboardOrMouse(controller->type) && !engine::Application::isMobilePlatform()) {
        chosen = keyboardParentOfSprites.get();
        // A mouse is recorded as Keyboard too; Update treats the pair as equal, so moving between
        // them does not restart the fade.
        lastControllerType = engine::ControllerType::Keyboard;
    } else if (controller->type == engine::ControllerType::Joystick) {
        chosen = joystickParentOfSprites.get();
        lastControllerType = engine::ControllerType::Joystick;
    }
    if (!chosen) return;
    chosen->SetActive(true);
    // The fade lasts many frames and an object may be destroyed meanwhile, so it holds Refs that
    // SetAlpha can test each time.
    std::vector<engine::Ref<engine::SpriteRenderer>> sprites;
    for (engine::SpriteRenderer* sprite : chosen->GetComponentsInChildren<engine::SpriteRenderer>())
        sprites.emplace_back(sprite);
    std::vector<engine::Ref<engine::ui::TextLabel>> labels;
    for (engine::ui::TextLabel* label : chosen->GetComponentsInChildren<engine::ui::TextLabel>())
        labels.emplace_back(label);
    // A quick change of device and back would otherwise leave two fades writing different alphas
    // to the same sprites.
    if (fade_) StopRoutine(fade_);
    fade_ = StartRoutine(FadeInTextAndSprites(std::move(sprites), std::move(labels)));
}

void StoryStepTutorialButtonsSpritesFadeIn::Update() {
    if (!started_) return;
    const std::optional<engine::InputController> controller = engine::InputMapper::Get().GetLastActiveController();
    if (!controller) {
        if (engine::Application::isMobilePlatform()) {
            if (keyboardParentOfSprites) keyboardParentOfSprites->SetActive(false);
            if (joystickParentOfSprites) joystickParentOfSprites->SetActive(false);
        }
        return;
    }
    const engine::ControllerType kind = controller->type;
    // While no device has been recorded this comparison is false, so the first one to appear after
    // the start brings up its hints.
    if (lastControllerType == kind) return;
    if (lastControllerType && IsKeyboardOrMouse(*lastControllerType) && IsKeyboardOrMouse(kind)) return;
    SetTutorialButtons();
}

// The step is per frame, not per second: 0.05 takes about 20 frames, whatever the frame rate.
// fadeInSpeed must be above 0, as the loop ends only once alpha reaches 1. The lists are taken by
// value because the routine outlives the call that started it.
engine::Routine StoryStepTutorialButtonsSpritesFadeIn::FadeInTextAndSprites(
    std::vector<engine::Ref<engine::SpriteRenderer>> sprites, std::vector<engine::Ref<engine::ui::TextLabel>> labels) {
    float alpha = 0;
    SetAlpha(sprites, labels, alpha);
    while (alpha < 1) {
        alpha += fadeInSpeed;
        SetAlpha(sprites, labels, std::min(alpha, 1.0f));
        co_await engine::NextFrame{};
    }
    SetAlpha(sprites, labels, 1);
}

void StoryStepTutorialButtonsSpritesFadeIn::SetAlpha(std::span<const engine::Ref<engine::SpriteRenderer>> sprites,
                                                     std::span<const engine::Ref<engine::ui::TextLabel>> labels,
                                                     float alpha) {
    for (const engine::Ref<engine::SpriteRenderer>& sprite : sprites) {
        if (!sprite) continue;
        engine::Color colour = sprite->color();
        colour.a = alpha;
        sprite->SetColor(colour);
    }
    for (const engine::Ref<engine::ui::TextLabel>& label : labels)
        if (label) SetLabelAlpha(*label, alpha);
}

HOLLOWMERE_REGISTER_COMPONENT(StoryStepUITextSequence)
HOLLOWMERE_REGISTER_COMPONENT(StoryStepTutorialButtonsSpritesFadeIn)

}  // namespace BrindleMark::Story
