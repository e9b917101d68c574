/*
 * Keeps a bar's width in step with a boss's health. Start measures the full width, prepares the
 * flash and subscribes SetUIBars to HealthChanged, then draws once; later redraws come from that
 * event. oldHealth keeps the last fraction so that a drop can be told from a gain, and
 * BlockIndicator spaces out the flashes.
 */
#include "dungeon/bosses/BossHealthBar.h"

#include <algorithm>
#include <string>

#include "core/text/LocalizedTextLabel.h"
#include "core/text/TextCatalogManager.h"
#include "dungeon/enemies/Enemy.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/ConfigNode.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/tween/Tweener.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

namespace BrindleMark::NPC::Enemies {

HOLLOWMERE_REGISTER_COMPONENT(BossHealthBar)

void BossHealthBar::Configure(const engine::ConfigNode& fields) {
    fields.Reference("boss", boss);
    fields.Reference("hpParentObject", hpParentObject);
    fields.Reference("healthImageRectTr", healthImageRectTr);
    fields.Reference("localizationComponentBossName", localizationComponentBossName);
    healthColor = fields.Colour("healthColor", healthColor);
    healthChangedColor = fields.Colour("healthChangedColor", healthChangedColor);
    const std::string key = fields.String("bossNameLocalizationKey");
    // An empty key is passed over silently and an unknown one is logged; both leave the word id as
    // it was.
    if (!key.empty()) {
        if (const auto found = TextCatalog::Manager::ToWordID(key))
            bossNameLocalizationKey = *found;
        else
            engine::Log::Error("BossHealthBar on " + gameObject().name() + ": no text key \"" + key + "\"");
    }
    hideBeforeFirstHit = fields.Bool("hideBeforeFirstHit", hideBeforeFirstHit);
}

void BossHealthBar::Start() {
    engine::ui::Image* image = healthImageRectTr ? healthImageRectTr->GetComponent<engine::ui::Image>() : nullptr;
    // The callback holds a Ref and tests it, because the image may be gone when the tween
    // completes.
    engine::Ref<engine::ui::Image> tinted = image;
    const engine::Color normal = healthColor;
    hpTween = engine::TweenOptions().SetEase(engine::Ease::OutElastic).SetRealTime().OnComplete([tinted, normal] {
        if (tinted) tinted->SetColor(normal);
    });
    // A parent 104 wide gives 100 for full health. SetUIBars multiplies by this width, so it must
    // be set before the first draw.
    healthSizeMaxWidth = hpParentObject ? hpParentObject->width() - kFramePadding : 0;
    if (subscribedTo_) subscribedTo_->HealthChanged.Unsubscribe(this, &BossHealthBar::SetUIBars);
    subscribedTo_ = boss;
    if (subscribedTo_) subscribedTo_->HealthChanged.Subscribe(this, &BossHealthBar::SetUIBars);
    SetUIBars();
    if (localizationComponentBossName) {
        localizationComponentBossName->SetWordID(bossNameLocalizationKey);
        localizationComponentBossName->Refresh();
    }
    // This follows SetUIBars because a redraw with hiddenHealthBar set shows the child again; here
    // that is left to the next HealthChanged.
    if (hideBeforeFirstHit) {
        hiddenHealthBar = true;
        SetFirstChildShown(false);
    }
}

void BossHealthBar::OnDestroy() {
    if (subscribedTo_) subscribedTo_->HealthChanged.Unsubscribe(this, &BossHealthBar::SetUIBars);
    subscribedTo_ = nullptr;
}

void BossHealthBar::SetFirstChildShown(bool shown) const {
    if (gameObject().childCount() > 0) gameObject().GetChild(0)->SetActive(shown);
}

void BossHealthBar::SetUIBars() {
    const Enemy* shown = boss.get();
    if (!shown || !shown->IsStateMachineInitialized()) return;
    if (hiddenHealthBar) {
        hiddenHealthBar = false;
        SetFirstChildShown(true);
    }
    // A killing blow takes the health below 0; the bar empties rather than growing backwards.
    const float fraction =
        shown->MaxHealth() > 0
            ? std::clamp(static_cast<float>(shown->CurrentHealth()) / static_cast<float>(shown->MaxHealth()), 0.0f,
                         1.0f)
            : 0.0f;
    // With a full width of 100, 30 health out of 120 gives a fraction of 0.25 and a width of 25.
    if (healthImageRectTr) healthImageRectTr->SetWidth(fraction * healthSizeMaxWidth);
    // A drop from 0.30 to 0.20 flashes; a gain from 0.10 to 0.20 does not. A drop during the block
    // is not flashed later, since oldHealth moves on regardless.
    if (fraction < kWarningFraction && fraction < oldHealth && !healthbarIndicatorBlock) {
        StartRoutine(BlockIndicator());
        if (engine::ui::Image* image =
                healthImageRectTr ? healthImageRectTr->GetComponent<engine::ui::Image>() : nullptr)
            engine::Tweener::Colour(*image, healthChangedColor, kFlashSeconds, hpTween);
    }
    oldHealth = fraction;
}

// The flash takes 0.5 s, so it is over before this 0.7 s block lifts and the next one can start.
engine::Routine BossHealthBar::BlockIndicator() {
    healthbarIndicatorBlock = true;
    co_await engine::WaitForSecondsRealtime(kFlashBlockSeconds);
    healthbarIndicatorBlock = false;
}

}  // namespace BrindleMark::NPC::Enemies
