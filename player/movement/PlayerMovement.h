#pragma once

#include <string>

#include "core/audio/SoundName.h"
#include "core/types/Direction.h"
#include "core/types/Sex.h"
#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/engine/Object.h"
#include "platform/engine/Routine.h"
#include "platform/render/Sprite.h"

struct MovementInfo;
class PlayerInput;
namespace engine {
class GameObject;
class Rigidbody2D;
class SpriteRenderer;
}  // namespace engine

// Moves the player's body in physics steps from the shared movement record, and performs the
// dash: an impulse, a dash phase counted in physics steps with trail effects, then a cooldown
// shown by a shrinking indicator that the Combat skill shortens. A dash pressed during the
// cooldown plays a short failure feedback instead.
//
// Content fields: "dashForceMultiplier", "dashCooldown", "dashTime" (seconds);
// "effectOnStartDash", "effectOnDashing" (pooled template names; no trail without the second);
// "dashingRight" .. "dashingDown", "dashStartRight" .. "dashStartDown" (sprite paths);
// "dashUIsprite" (the indicator object), "dashUIspriteRenderer" (its renderer).
class PlayerMovement : public engine::Component {
public:
    static constexpr engine::Vector3 DASH_UI_SPRITE_START_SCALE{1, 1, 1};
    static constexpr engine::Vector3 DASH_UI_SPRITE_END_SCALE{0.25f, 1, 1};
    // The failure feedback runs at most once per this many seconds.
    static constexpr float kDashFailingSeconds = 0.5f;
    // Each Combat level takes this much from the cooldown.
    static constexpr float kCooldownPerCombatLevel = 0.2f;

    float dashForceMultiplier = 0;
    float dashCooldown = 0;
    float dashTime = 0;
    std::string effectOnStartDash;
    engine::SpriteRef dashingRight, dashingLeft, dashingUp, dashingDown;
    engine::SpriteRef dashStartRight, dashStartLeft, dashStartUp, dashStartDown;
    engine::Ref<engine::GameObject> dashUIsprite;
    engine::Ref<engine::SpriteRenderer> dashUIspriteRenderer;

    void Configure(const engine::ConfigNode& fields) override;

    // Once, by the player when it is created.
    void Init(engine::Rigidbody2D* rigidbody, MovementInfo* movementInfo, PlayerInput* playerInput);
    // Every physics step, with the step's length and the input's speed.
    void UpdateMovement(float stepTime, float speed);
    void Dash(float stepTime);

    bool InDash() const { return inDash; }
    bool InAfterDash() const { return inAfterDash; }
    bool CanUseDash() const { return canUseDash; }
    bool InDashFailing() const { return inDashFailing; }
    const std::string& EffectOnDashing() const { return effectOnDashing; }
    void SetEffectOnDashing(std::string templateName) { effectOnDashing = std::move(templateName); }
    // The cooldown after a dash phase, in seconds, for the player's Combat level; 0 or less
    // ends it at once.
    float CooldownSeconds() const;
    // The voice of a failed dash for the character's sex; None (silent) while no sex is chosen.
    static SoundName DashFailSound(Sex sex);

private:
    engine::Routine DashCooldown(Direction facing);
    engine::Routine DashWasInvokedButFailed();
    void SpawnStartDashEffect(const engine::SpriteRef& sprite);
    void SpawnIntermediateDashEffect(const engine::SpriteRef& sprite);
    void SpawnEffect(const std::string& templateName, const engine::SpriteRef& sprite);
    void ShowIndicator(bool shown);

    std::string effectOnDashing;
    MovementInfo* movementInfo = nullptr;
    PlayerInput* playerInput = nullptr;
    engine::Ref<engine::Rigidbody2D> playerRigidbody;
    bool inDash = false;
    bool inAfterDash = false;
    bool canUseDash = true;
    bool inDashFailing = false;
    float currentDashTime = 0;
    engine::Color dashInitialScaleColor = engine::Color::white();
};
