#pragma once

#include "core/text/WordIDs.h"
#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/engine/Object.h"
#include "platform/engine/Routine.h"
#include "platform/tween/TweenOptions.h"

namespace engine::ui {
class RectTransform;
}
namespace BrindleMark::TextCatalog {
class LocalizedTextLabel;
}

namespace BrindleMark::NPC::Enemies {

class Enemy;

// A boss's health bar: the filled part's width follows the boss's health, and a drop below a
// quarter flashes it in the warning colour, at most once in each 0.7 s of real time.
class BossHealthBar : public engine::Component {
public:
    static constexpr float kFramePadding = 4;
    static constexpr float kWarningFraction = 0.25f;
    static constexpr float kFlashBlockSeconds = 0.7f;
    static constexpr float kFlashSeconds = 0.5f;

    // "boss", "hpParentObject", "healthImageRectTr", "localizationComponentBossName": object
    // paths; "healthColor", "healthChangedColor"; "bossNameLocalizationKey": a text key's name;
    // "hideBeforeFirstHit" (true).
    void Configure(const engine::ConfigNode& fields) override;
    void Start() override;
    void OnDestroy() override;

    // Redraws the bar from the boss's health; nothing before the boss has a machine.
    void SetUIBars();

    engine::Ref<Enemy> boss;
    engine::Ref<engine::ui::RectTransform> hpParentObject;
    engine::Ref<engine::ui::RectTransform> healthImageRectTr;
    engine::Color healthColor = engine::Color::white();
    engine::Color healthChangedColor = engine::Color::white();
    WordIDs bossNameLocalizationKey{};
    engine::Ref<TextCatalog::LocalizedTextLabel> localizationComponentBossName;
    bool hideBeforeFirstHit = true;

    engine::TweenOptions hpTween;
    float oldHealth = 1;
    bool healthbarIndicatorBlock = false;
    float healthSizeMaxWidth = 0;
    bool hiddenHealthBar = false;

private:
    engine::Routine BlockIndicator();
    void SetFirstChildShown(bool shown) const;

    engine::Ref<Enemy> subscribedTo_;
};

}  // namespace BrindleMark::NPC::Enemies
