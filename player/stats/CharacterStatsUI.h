#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/engine/Object.h"
#include "platform/engine/Routine.h"
#include "platform/tween/TweenHandle.h"
#include "player/stats/CursorEnterExitTrigger.h"
#include "player/stats/ICursorEnterExitTriggerHandler.h"

namespace engine {
class GameObject;
namespace ui {
class RectTransform;
class TextLabel;
class Image;
}  // namespace ui
}  // namespace engine
struct Skill;

namespace BrindleMark::Stats {

class CharacterStats;

// The HUD's health and energy bars: kept in step with every change, flashing when a stat runs
// low, with the numbers shown while the pointer rests on a bar and faded out after it leaves.
class CharacterStatsUI : public engine::Component, public UI::ICursorEnterExitTriggerHandler {
public:
    static constexpr float HIDE_STAT_RATION_VALUES_LESS_THEN = 0.05f;
    static constexpr float kLowStatFraction = 0.25f;
    static constexpr float kFlashBlockSeconds = 0.7f;
    static constexpr float kFlashSeconds = 0.5f;
    static constexpr float kTextFadePerSecond = 2.857143f;
    // The bar frames' border, taken off their width for the full bar.
    static constexpr float kFrameBorder = 4;

    // Object paths: "hpParentObject", "energyParentObject" (bar frames), "healthImageRectTr",
    // "energyImageRectTr" (bar fills with an Image), "healthCursorTrigger", "energyCursorTrigger",
    // "healthTextGO", "energyTextGO" (number holders), "healthText", "energyText" (labels),
    // "player" (the object with CharacterStats; the player's when not set).
    void Configure(const engine::ConfigNode& fields) override;
    void Start() override;
    void OnDestroy() override;

    void ChangeHealthBar();
    void ChangeEnergyBar();
    void SetUIBars();
    void ChangeEnergyBarOnEnergyReserveNewLevel(const Skill& skill);

    void CursorEnter(UI::CursorEnterExitTrigger& trigger) override;
    void CursorExit(UI::CursorEnterExitTrigger& trigger) override;

    bool HealthFlashBlocked() const { return healthbarIndicatorBlock; }
    bool EnergyFlashBlocked() const { return energyBlock; }

private:
    struct Bar {
        engine::Ref<engine::ui::RectTransform> parent;
        engine::Ref<engine::ui::RectTransform> fill;
        engine::Ref<UI::CursorEnterExitTrigger> trigger;
        engine::Ref<engine::GameObject> textHolder;
        engine::Ref<engine::ui::TextLabel> text;
        float fullWidth = 0;
        engine::Color colour = engine::Color::white();
        engine::Color changedColour = engine::Color::white();
        engine::RoutineHandle textFade;
        engine::TweenHandle flash;
    };

    CharacterStats* Stats();
    // Draws one bar; a fraction below the low mark and below the last one flashes it.
    void DrawBar(Bar& bar, int32_t current, int32_t maximum, float& oldFraction, bool& block, bool health);
    engine::Routine TweenBlockHealth();
    engine::Routine TweenBlockEnergy();
    engine::Routine FadeText(engine::Ref<engine::ui::TextLabel> text, engine::Ref<engine::GameObject> holder);
    void Subscribe();
    void Unsubscribe();

    engine::Ref<CharacterStats> player;
    Bar health, energy;
    float oldHealth = 1;
    bool healthbarIndicatorBlock = false;
    float oldEnergy = 0;
    bool energyBlock = false;
    bool subscribed_ = false;
    engine::Ref<CharacterStats> subscribedTo_;
};

}  // namespace BrindleMark::Stats
