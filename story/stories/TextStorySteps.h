#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "core/audio/SoundItem.h"
#include "platform/input/InputMapper.h"
#include "story/stories/StorySteps.h"

namespace engine {
class SpriteRenderer;
namespace ui {
class CanvasGroup;
class TextLabel;
}  // namespace ui
}  // namespace engine

namespace BrindleMark::Story {

// One caption: a text of the text table, an optional sound, and how long it stays.
struct TextStep {
    std::string localizationKey;
    std::optional<SoundItem> soundItem;
    float timeToShow = 2;
};

// Full-screen captions one after another, each fading out, then the screen fades. Runs on real
// time, so menus that pause the game do not hold it.
class StoryStepUITextSequence : public StoryStep {
public:
    // "enableGameObjectWithUIWhenStart", "uiCanvasGroup", "text": paths; "textSteps":
    // [{"localizationKey": WordIDs name, "soundItem": {...}, "timeToShow": seconds}].
    void Configure(const engine::ConfigNode& fields) override;
    void StartStep() override;
    void MakeStep(int32_t index);

    engine::Ref<engine::GameObject> enableGameObjectWithUIWhenStart;
    engine::Ref<engine::ui::CanvasGroup> uiCanvasGroup;
    engine::Ref<engine::ui::TextLabel> text;
    std::vector<TextStep> textSteps;
    int32_t textStepIndex = 0;

private:
    engine::Routine ShowCaption(float timeToShow);
    engine::Routine DisableUIScreen();
};

// Control hints in the world for the controls the player last used, keyboard or gamepad, fading
// in; they follow a change of controls for as long as the story object lives.
class StoryStepTutorialButtonsSpritesFadeIn : public StoryStep {
public:
    // "keyboardParentOfSprites", "joystickParentOfSprites": paths; "fadeInSpeed": alpha per frame.
    void Configure(const engine::ConfigNode& fields) override;
    void StartStep() override;
    void Update() override;
    void SetTutorialButtons();

    // Only the alpha of each colour changes.
    static void SetAlpha(std::span<const engine::Ref<engine::SpriteRenderer>> sprites,
                         std::span<const engine::Ref<engine::ui::TextLabel>> labels, float alpha);

    engine::Ref<engine::GameObject> keyboardParentOfSprites;
    engine::Ref<engine::GameObject> joystickParentOfSprites;
    float fadeInSpeed = 0.05f;
    std::optional<engine::ControllerType> lastControllerType;

private:
    engine::Routine FadeInTextAndSprites(std::vector<engine::Ref<engine::SpriteRenderer>> sprites,
                                         std::vector<engine::Ref<engine::ui::TextLabel>> labels);

    engine::RoutineHandle fade_;
    bool started_ = false;
};

}  // namespace BrindleMark::Story
