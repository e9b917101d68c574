/*
 * Draws the health and energy bars from the player's stats and redraws them when those stats raise
 * an event. Start resolves the stats, reads colours and widths, subscribes, draws once and then
 * attaches the pointer triggers; OnDestroy undoes the subscriptions and stops what still runs.
 * Both bars share one drawing routine, with a separate last fraction and flash block for each.
 * Flashes, blocks and text fades run on unscaled time, over several frames, so their handles are
 * kept in the bar they belong to.
 */
#include "player/stats/CharacterStatsUI.h"

#include <algorithm>
#include <string>

#include "core/events/EventHandler.h"
#include "platform/engine/Content.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Time.h"
#include "platform/tween/Tweener.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/TextLabel.h"
#include "player/stats/CharacterStats.h"

namespace BrindleMark::Stats {

void CharacterStatsUI::Configure(const engine::ConfigNode& fields) {
    fields.Reference("hpParentObject", health.parent);
    fields.Reference("energyParentObject", energy.parent);
    fields.Reference("healthImageRectTr", health.fill);
    fields.Reference("energyImageRectTr", energy.fill);
    fields.Reference("healthCursorTrigger", health.trigger);
    fields.Reference("energyCursorTrigger", energy.trigger);
    fields.Reference("healthTextGO", health.textHolder);
    fields.Reference("energyTextGO", energy.textHolder);
    fields.Reference("healthText", health.text);
    fields.Reference("energyText", energy.text);
    fields.Reference("player", player);
}

CharacterStats* CharacterStatsUI::Stats() {
    if (!player) player = CharacterStats::OfPlayer();
    return player.get();
}

void CharacterStatsUI::Start() {
    CharacterStats* stats = Stats();
    if (!stats) {
        engine::Log::Error("CharacterStatsUI on " + gameObject().name() + ": no player stats to show");
        return;
    }
    if (const SO_CharacterStat* stat = stats->GetStatByName(CharacterStatName::Health)) {
        health.colour = stat->StatColor();
        health.changedColour = stat->StatChangedColor();
    }
    if (const SO_CharacterStat* stat = stats->GetStatByName(CharacterStatName::Energy)) {
        energy.colour = stat->StatColor();
        energy.changedColour = stat->StatChangedColor();
    }
    // Measured once, before the first draw, because DrawBar scales the fill by fullWidth: a frame
    // 204 wide gives 200, so half health draws a fill 100 wide. A bar without a frame gets width
    // 0.
    for (Bar* bar : {&health, &energy}) {
        bar->fullWidth = bar->parent ? bar->parent->width() - kFrameBorder : 0;
        if (bar->fill)
            if (auto* image = bar->fill->GetComponent<engine::ui::Image>()) image->SetColor(bar->colour);
    }
    Subscribe();
    SetUIBars();
    if (health.trigger) health.trigger->Init(this);
    if (energy.trigger) energy.trigger->Init(this);
}

void CharacterStatsUI::OnDestroy() {
    Unsubscribe();
    // The tween and the fade can still be running here and would go on touching the bar. A trigger
    // is detached only while it still points at this object, so one that was given another handler
    // keeps it.
    for (Bar* bar : {&health, &energy}) {
        engine::Tweener::Kill(bar->flash);
        if (bar->textFade) StopRoutine(bar->textFade);
        if (bar->trigger && bar->trigger->Controller() == this) bar->trigger->Init(nullptr);
    }
}

// Needs player to be resolved already, as it is used without a check; Start makes sure of that
// through Stats.
void CharacterStatsUI::Subscribe() {
    if (subscribed_) return;
    subscribed_ = true;
    // Stats may fill player anew later, so the object subscribed to is remembered for Unsubscribe.
    subscribedTo_ = player;
    player->HealthChanged.Subscribe(this, &CharacterStatsUI::ChangeHealthBar);
    player->EnergyChanged.Subscribe(this, &CharacterStatsUI::ChangeEnergyBar);
    if (player->HasSkill(SkillName::EnergyReserve))
        player->GetSkill(SkillName::EnergyReserve)
            .NewLevel.Subscribe(this, &CharacterStatsUI::ChangeEnergyBarOnEnergyReserveNewLevel);
    // Loading sets skill levels without raising NewLevel, so both bars are drawn again at its end
    // to show the restored maximum.
    EventHandler::LoadingDataFinished.Subscribe(this, &CharacterStatsUI::SetUIBars);
}

void CharacterStatsUI::Unsubscribe() {
    if (!subscribed_) return;
    subscribed_ = false;
    // Released before the stats are checked, since this event does not depend on them and must go
    // even when they are gone.
    EventHandler::LoadingDataFinished.Unsubscribe(this, &CharacterStatsUI::SetUIBars);
    CharacterStats* stats = subscribedTo_.get();
    if (!stats) return;
    stats->HealthChanged.Unsubscribe(this, &CharacterStatsUI::ChangeHealthBar);
    stats->EnergyChanged.Unsubscribe(this, &CharacterStatsUI::ChangeEnergyBar);
    if (stats->HasSkill(SkillName::EnergyReserve))
        stats->GetSkill(SkillName::EnergyReserve)
            .NewLevel.Unsubscribe(this, &CharacterStatsUI::ChangeEnergyBarOnEnergyReserveNewLevel);
}

void CharacterStatsUI::SetUIBars() {
    ChangeHealthBar();
    ChangeEnergyBar();
}

void CharacterStatsUI::ChangeHealthBar() {
    if (CharacterStats* stats = Stats())
        DrawBar(health, stats->CurrentHealth(), stats->MaxHealth(), oldHealth, healthbarIndicatorBlock, true);
}

void CharacterStatsUI::ChangeEnergyBar() {
    if (CharacterStats* stats = Stats())
        DrawBar(energy, stats->CurrentEnergy(), stats->MaxEnergy(), oldEnergy, energyBlock, false);
}

// A new level raises the maximum by 15 but not the current energy: 50/100 becomes 50/115, so the
// bar shrinks without any EnergyChanged.
void CharacterStatsUI::ChangeEnergyBarOnEnergyReserveNewLevel(const Skill&) {
    ChangeEnergyBar();
}

void CharacterStatsUI::DrawBar(Bar& bar, int32_t current, int32_t maximum, float& oldFraction, bool& block,
                               bool isHealth) {
    // A maximum of zero or less counts as an empty bar, which avoids the division.
    const float f = maximum > 0 ? static_cast<float>(current) / static_cast<float>(maximum) : 0.0f;
    if (bar.fill) {
        // Health below zero draws an empty bar, never a negative one.
        bar.fill->SetWidth(std::max(f, 0.0f) * bar.fullWidth);
        auto* image = bar.fill->GetComponent<engine::ui::Image>();
        // Flashes only on a fall into or within the low range: 0.30 to 0.20 flashes, 0.10 to 0.20
        // does not, and neither does another fall while the block is up.
        if (f < kLowStatFraction && f < oldFraction && !block && image) {
            StartRoutine(isHealth ? TweenBlockHealth() : TweenBlockEnergy());
            const engine::Color normal = bar.colour;
            // The callback runs after this call has returned, so it holds a Ref and tests it
            // before putting the normal colour back.
            engine::Ref<engine::ui::Image> flashed = image;
            bar.flash = engine::Tweener::Colour(
                *image, bar.changedColour, kFlashSeconds,
                engine::TweenOptions{}.SetEase(engine::Ease::OutElastic).SetRealTime().OnComplete([flashed, normal] {
                    if (flashed) flashed->SetColor(normal);
                }));
        }
        // At 4 of 100 the fill is hidden altogether, while the text below still reads 4/100.
        bar.fill->gameObject().SetActive(f >= HIDE_STAT_RATION_VALUES_LESS_THEN);
    }
    // Stored on every draw, flashing or not, so the next call compares with the value last shown.
    oldFraction = f;
    if (bar.text) bar.text->SetText(std::to_string(current) + "/" + std::to_string(maximum));
}

// The block lasts 0.7 s and the flash 0.5 s, both in real time, so the colour is back to normal
// before the next flash may start.
engine::Routine CharacterStatsUI::TweenBlockHealth() {
    healthbarIndicatorBlock = true;
    const engine::WaitForSecondsRealtime wait{kFlashBlockSeconds};
    co_await wait;
    healthbarIndicatorBlock = false;
}

// Uses its own flag, so a flash of the health bar does not hold back one of the energy bar.
engine::Routine CharacterStatsUI::TweenBlockEnergy() {
    energyBlock = true;
    const engine::WaitForSecondsRealtime wait{kFlashBlockSeconds};
    co_await wait;
    energyBlock = false;
}

// The trigger's address tells which bar is meant; a trigger that belongs to neither is ignored.
void CharacterStatsUI::CursorEnter(UI::CursorEnterExitTrigger& trigger) {
    Bar* bar = &trigger == energy.trigger.get() ? &energy : &trigger == health.trigger.get() ? &health : nullptr;
    if (!bar) return;
    if (bar->textHolder) bar->textHolder->SetActive(true);
    if (bar->text) {
        // An earlier fade may have left the label nearly transparent, so full opacity is restored.
        engine::Color c = bar->text->color();
        c.a = 1;
        bar->text->SetColor(c);
    }
    // A fade left running would keep lowering the opacity and then hide the holder under the
    // pointer.
    if (bar->textFade) StopRoutine(bar->textFade);
    bar->textFade = {};
}

void CharacterStatsUI::CursorExit(UI::CursorEnterExitTrigger& trigger) {
    Bar* bar = &trigger == energy.trigger.get() ? &energy : &trigger == health.trigger.get() ? &health : nullptr;
    if (!bar) return;
    // Stops the previous fade first, so that at most one works on a bar's text.
    if (bar->textFade) StopRoutine(bar->textFade);
    bar->textFade = StartRoutine(FadeText(bar->text, bar->textHolder));
}

// Takes the Refs by value, so the coroutine keeps its own copies across its suspensions.
engine::Routine CharacterStatsUI::FadeText(engine::Ref<engine::ui::TextLabel> text,
                                           engine::Ref<engine::GameObject> holder) {
    float a = 1;
    if (text) {
        engine::Color c = text->color();
        c.a = a;
        text->SetColor(c);
    }
    // Falls by about 2.86 per unscaled second, so the text is gone after roughly 0.35 s, or about
    // 21 frames at 60 frames per second, even when game time stands still.
    while (a > 0.01f) {
        co_await engine::NextFrame{};
        a -= engine::Time::unscaledDeltaTime() * kTextFadePerSecond;
        if (text) {
            engine::Color c = text->color();
            c.a = a;
            text->SetColor(c);
        }
    }
    if (holder) holder->SetActive(false);
}

HOLLOWMERE_REGISTER_COMPONENT(CharacterStatsUI)

}  // namespace BrindleMark::Stats
